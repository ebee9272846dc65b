#include "cli/core/CalcOptions.h"

#include <string_view>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CalcKindNames.h"
#include "engine/core/DecimalText.h"

namespace veltaro::cli {

namespace {

std::optional<DiagramKind> DiagramFromName(std::string_view name) {
  if (name == "isolux") return DiagramKind::IsoLux;
  if (name == "luxweb") return DiagramKind::LuxWeb;
  if (name == "tabulation") return DiagramKind::Tabulation;
  return std::nullopt;
}

Message Bad(std::string text) {
  return Message::Error(std::move(text));
}

}  // namespace

void DefaultImageSize(DiagramKind diagram, int& width, int& height) {
  width = 600;
  height = diagram == DiagramKind::Tabulation ? 350 : 450;
}

Result<CalcOptions> ParseCalcOptions(const std::vector<std::string>& args) {
  CalcOptions options;
  std::optional<CalcKind> kind;
  std::optional<DiagramKind> diagram;
  std::optional<std::string> size;

  ArgumentScanner scanner(args, {"--cba", "--no-cba", "--direct-only"},
                          {"--kind", "--court", "--threads", "--csv", "--json", "--png",
                           "--diagram", "--size", "--quantity", "--height"});
  while (true) {
    Result<std::optional<Argument>> next = scanner.Next();
    if (!next) return next.message();
    if (!next.value()) break;
    const Argument& a = *next.value();
    if (a.kind == Argument::Kind::Flag) {
      if (a.name == "--direct-only")
        options.directOnly = true;
      else
        options.cba = a.name == "--cba";
      continue;
    }
    const std::string& option = a.name;
    const std::string& value = a.value;
    if (option == "--kind") {
      kind = KindFromName(value);
      if (!kind) return Bad("unknown kind '" + value + "'; KIND is one of " + KindNameList());
    } else if (option == "--court") {
      options.court = WholeNumber(value, 0, 1000);
      if (!options.court) return Bad("--court needs the number of an item, 0 for the first");
    } else if (option == "--threads") {
      const std::optional<int> n = WholeNumber(value, 1, kMaxThreads);
      if (!n) return Bad("--threads needs a number from 1 to " + std::to_string(kMaxThreads));
      options.threads = *n;
    } else if (option == "--quantity") {
      Result<CalculationQuantity> quantity = ParseQuantity(value);
      if (!quantity) return quantity.message();
      options.quantity = quantity.value();
    } else if (option == "--height") {
      const std::optional<double> h = ParseDecimalText(value);
      if (!h || !(*h >= 0.0) || *h > kMaxQuantityHeight)
        return Bad("--height needs the height of the grid in metres, from 0 to " +
                   std::to_string(static_cast<int>(kMaxQuantityHeight)));
      options.planeHeight = *h;
    } else if (option == "--diagram") {
      diagram = DiagramFromName(value);
      if (!diagram) return Bad("unknown diagram '" + value + "'; use isolux, luxweb or tabulation");
    } else if (option == "--size") {
      size = value;
    } else if (value.empty()) {
      return Bad("option " + option + " needs a file name");
    } else if (option == "--csv") {
      options.csv = value;
    } else if (option == "--json") {
      options.json = value;
    } else {
      options.png = value;
    }
  }

  Result<std::string> project = scanner.Project();
  if (!project) return project.message();
  options.project = std::move(project.value());
  if (!kind) return Bad("--kind is missing; KIND is one of " + KindNameList());
  options.kind = *kind;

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
