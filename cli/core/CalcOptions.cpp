#include "cli/core/CalcOptions.h"

#include <string_view>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CalcKindNames.h"
#include "cli/core/CommandOptions.h"

namespace veltaro::cli {

namespace {

Message Bad(std::string text) {
  return Message::Error(std::move(text));
}

}  // namespace

void DefaultImageSize(DiagramKind diagram, int& width, int& height) {
  width = 600;
  height = diagram == DiagramKind::Tabulation ? 350 : 450;
}

Result<CalcOptions> ParseCalcOptions(const std::vector<std::string>& args) {
  Result<CommandOptions> parsed = ParseCommandOptions(args, CalculatingCommand::Calc);
  if (!parsed) return parsed.message();
  const CommandOptions& given = parsed.value();
  CalcOptions options;
  options.project = given.project;
  if (!given.kind) return Bad("--kind is missing; KIND is one of " + KindNameList());
  options.kind = *given.kind;
  options.cba = given.cba;
  options.court = given.court;
  options.directOnly = given.directOnly;
  options.interReflections = given.interReflections;
  options.threads = given.threads;
  options.csv = given.csv;
  options.json = given.json;
  options.png = given.png;
  options.quantity = given.quantity;
  options.planeHeight = given.planeHeight;
  options.requirement = given.requirement;

  const std::optional<DiagramKind>& diagram = given.diagram;
  const std::optional<std::string>& size = given.size;
  if (!options.png && (diagram || size)) return Bad("--diagram and --size go with --png FILE");
  if (options.png) {
    if (!diagram) return Bad("--png needs --diagram isolux, luxweb or tabulation");
    options.diagram = *diagram;
    DefaultImageSize(options.diagram, options.width, options.height);
    if (size) {
      const std::string limit = std::to_string(kMaxImageSide);
      const size_t x = size->find_first_of("xX");
      const std::optional<int> w =
          x == std::string::npos
              ? std::nullopt
              : WholeNumber(std::string_view(*size).substr(0, x), 1, kMaxImageSide);
      const std::optional<int> h =
          x == std::string::npos
              ? std::nullopt
              : WholeNumber(std::string_view(*size).substr(x + 1), 1, kMaxImageSide);
      if (!w || !h)
        return Bad("--size needs WIDTHxHEIGHT in pixels, each from 1 to " + limit +
                   ", e.g. 800x600");
      options.width = *w;
      options.height = *h;
    }
  }
  return options;
}

}  // namespace veltaro::cli
