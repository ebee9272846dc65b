#include "cli/core/CalcOptions.h"

#include <charconv>
#include <string_view>

#include "cli/core/CalcKindNames.h"

namespace veltaro::cli {

namespace {

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
    return std::nullopt;
  return value;
}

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
  bool haveProject = false;
  std::optional<CalcKind> kind;
  std::optional<DiagramKind> diagram;
  std::optional<std::string> size;

  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--" ends the options, so that a project whose name starts with "-" can be named.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      if (haveProject) return Bad("more than one project file: '" + arg + "'");
      options.project = arg;
      haveProject = true;
      continue;
    }

    std::string option = arg;
    std::optional<std::string> inlineValue;
    if (const size_t eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
      option = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }

    if (option == "--cba" || option == "--no-cba" || option == "--direct-only") {
      if (inlineValue) return Bad("option " + option + " takes no value");
      if (option == "--direct-only")
        options.directOnly = true;
      else
        options.cba = option == "--cba";
      continue;
    }

    const bool takesValue = option == "--kind" || option == "--court" || option == "--threads" ||
                            option == "--csv" || option == "--json" || option == "--png" ||
                            option == "--diagram" || option == "--size";
    if (!takesValue) return Bad("unknown option '" + arg + "'");
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return Bad("option " + option + " needs a value");
    }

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

  if (!haveProject || options.project.empty()) return Bad("no project file given");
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
