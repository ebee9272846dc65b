#include "cli/measurement/DesignSheet.h"

#include "cli/core/CalcKindNames.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/CommandProject.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/TerminalProgress.h"
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/core/DecimalText.h"

namespace veltaro::cli {

std::optional<Status> TakeDesignOption(const Argument& a, DesignOptions& o) {
  const auto bad = [](std::string text) { return Status::Fail(Message::Error(std::move(text))); };
  const std::string& value = a.value;
  if (a.name == "--kind") {
    o.kind = KindFromName(value);
    if (!o.kind) return bad("unknown calculation kind '" + value + "'");
  } else if (a.name == "--points") {
    o.choice.points = WholeNumber(value, 1, 500);
    if (!o.choice.points) return bad("--points needs a whole number from 1 to 500");
  } else if (a.name == "--spacing") {
    o.choice.spacing = ParseDecimalText(value);
    if (!o.choice.spacing || !(*o.choice.spacing > 0.0))
      return bad("--spacing needs a number of metres above 0");
  } else if (a.name == "--court") {
    o.court = WholeNumber(value, 0, 100);
    if (!o.court) return bad("--court needs a whole number");
  } else if (a.name == "--threads") {
    Result<int> n = ThreadCount(value);
    if (!n) return Status::Fail(n.message());
    o.threads = n.value();
  } else {
    return std::nullopt;
  }
  return Status::Ok();
}

std::optional<int> MakeDesignSheet(const std::string& command, const DesignOptions& o,
                                   ProjectModel& model, SiteSheet& sheet) {
  const CalcKind kind = o.kind.value();
  const std::string label(Info(kind).label);
  const auto fail = [&](const std::string& text) { PrintCommandMessage(command, text); };
  PhotometryTrouble trouble;
  if (!OpenCommandProject(command, o.project, model, trouble)) return kExitProject;
  CalculationAnswers answers;
  answers.Court = o.court;
  const Result<CalculationRequest> request =
      BuildCalculationRequest(model, kind, answers, &trouble);
  if (!request) {
    const Message& refusal = request.message();
    if (refusal.reason == Refusal::CourtNotChosen) {
      fail(CourtNotAnswered(label, o.court, CourtsToChooseFrom(model, kind)).text);
      return kExitUsage;
    }
    fail(refusal.reason == Refusal::PhotometryMissing ? refusal.FullText()
                                                      : label + ": " + refusal.FullText());
    return StatusOfRefusal(refusal);
  }
  TerminalProgress progress(stderr);
  Result<SiteSheet> made = MakeSiteSheet(model, request.value(), o.choice, progress, o.threads);
  progress.Clear();
  if (!made) {
    fail(label + ": " + made.message().FullText());
    return StatusOfRefusal(made.message());
  }
  sheet = std::move(made.value());
  return std::nullopt;
}

}  // namespace veltaro::cli
