#include "cli/measurement/DesignSheet.h"

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/TerminalProgress.h"
#include "engine/core/PrepareCalculation.h"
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
  if (const Status prepared = PrepareCalculation(model, o.kind, &trouble); !prepared) {
    fail(label + ": " + prepared.message.FullText());
    return StatusOfRefusal(prepared.message);
  }
  if (const std::vector<std::string> items = CourtQuestion(model, o.kind); !items.empty()) {
    if (!o.court || *o.court >= static_cast<int>(items.size())) {
      fail(CourtNotAnswered(label, o.court, items).text);
      return kExitUsage;
    }
  }
  TerminalProgress progress(stderr);
  Result<SiteSheet> made =
      MakeSiteSheet(model, o.kind, o.court.value_or(0), o.choice, progress, o.threads);
  progress.Clear();
  if (!made) {
    fail(label + ": " + made.message().FullText());
    return StatusOfRefusal(made.message());
  }
  sheet = std::move(made.value());
  return std::nullopt;
}

}  // namespace veltaro::cli
