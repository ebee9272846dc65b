#include "cli/measurement/DesignSheet.h"

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/TerminalProgress.h"
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/persistence/OpenProjectUnattended.h"

namespace veltaro::cli {

std::optional<int> MakeDesignSheet(const std::string& command, const DesignOptions& o,
                                   ProjectModel& model, SiteSheet& sheet) {
  const std::string label(Info(o.kind).label);
  const auto fail = [&](const std::string& text) { PrintCommandMessage(command, text); };
  PhotometryTrouble trouble;
  if (const Status opened = OpenProjectUnattended(model, o.project, trouble); !opened) {
    fail(opened.message.FullText());
    return kExitProject;
  }
  for (const Message& warning : trouble.warnings) fail(warning.FullText());
  CalculationAnswers answers;
  answers.Court = o.court;
  const Result<CalculationRequest> request =
      BuildCalculationRequest(model, o.kind, answers, &trouble);
  if (!request) {
    const Message& refusal = request.message();
    if (refusal.reason == Refusal::CourtNotChosen) {
      fail(CourtNotAnswered(label, o.court, CourtsToChooseFrom(model, o.kind)).text);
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
