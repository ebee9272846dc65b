#include "cli/printing/ReportOptions.h"

#include <charconv>
#include <string_view>

#include "cli/core/CalcKindNames.h"

namespace veltaro::cli {

namespace {

Message Bad(std::string text) {
  return Message::Error(std::move(text));
}

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    items.push_back(
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
    return std::nullopt;
  return value;
}

}  // namespace

Result<ReportOptions> ParseReportOptions(const std::vector<std::string>& args) {
  ReportOptions options;
  bool haveProject = false;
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
    if (option == "--cba" || option == "--no-cba") {
      if (inlineValue) return Bad("option " + option + " takes no value");
      options.cba = option == "--cba";
      continue;
    }
    const bool takesValue =
        option == "--pdf" || option == "--pages" || option == "--diagrams" || option == "--court";
    if (!takesValue) return Bad("unknown option '" + arg + "'");
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return Bad("option " + option + " needs a value");
    }

    if (option == "--pdf") {
      if (value.empty()) return Bad("option --pdf needs a file name");
      options.pdf = value;
    } else if (option == "--court") {
      options.court = WholeNumber(value, 0, 1000);
      if (!options.court) return Bad("--court needs the number of an item, 0 for the first");
    } else if (option == "--pages") {
      std::vector<CalcKind> pages;
      for (const std::string& name : SplitList(value)) {
        const std::optional<CalcKind> kind = KindFromName(name);
        if (!kind) return Bad("unknown page '" + name + "'; KIND is one of " + KindNameList());
        pages.push_back(*kind);
      }
      options.pages = std::move(pages);
    } else {
      ReportOptions::Diagrams diagrams;
      for (const std::string& name : SplitList(value)) {
        if (name == "luxweb") {
          diagrams.luxWeb = true;
        } else if (name == "isolux") {
          diagrams.isoLux = true;
        } else if (name == "tabulation") {
          diagrams.tabulation = true;
        } else {
          return Bad("unknown diagram '" + name + "'; use luxweb, isolux and tabulation");
        }
      }
      options.diagrams = diagrams;
    }
  }
  if (!haveProject || options.project.empty()) return Bad("no project file given");
  if (options.pdf.empty()) return Bad("--pdf FILE is missing: the report goes to a PDF file");
  return options;
}

}  // namespace veltaro::cli
