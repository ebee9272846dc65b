#include "cli/core/CommandOptions.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <utility>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CalcKindNames.h"
#include "engine/core/DecimalText.h"

namespace veltaro::cli {

namespace {

// One option of the table: whether it takes a value and which commands take it.
struct OptionRow {
  std::string_view name;
  bool takesValue;
  bool calc;
  bool report;
};

constexpr std::array<OptionRow, 20> kOptions{{
    {"--cba", false, true, true},
    {"--no-cba", false, true, true},
    {"--direct-only", false, true, false},
    {"--kind", true, true, false},
    {"--court", true, true, true},
    {"--threads", true, true, false},
    {"--csv", true, true, false},
    {"--json", true, true, false},
    {"--png", true, true, false},
    {"--diagram", true, true, false},
    {"--size", true, true, false},
    {"--quantity", true, true, false},
    {"--height", true, true, false},
    {"--pdf", true, false, true},
    {"--pages", true, false, true},
    {"--diagrams", true, false, true},
    {"--front", true, false, true},
    {"--luminaires", false, false, true},
    {"--interreflections", true, true, false},
    {"--requirement", true, true, false},
}};

Message Bad(std::string text) {
  return Message::Error(std::move(text));
}

std::optional<DiagramKind> DiagramFromName(std::string_view name) {
  if (name == "isolux") return DiagramKind::IsoLux;
  if (name == "luxweb") return DiagramKind::LuxWeb;
  if (name == "tabulation") return DiagramKind::Tabulation;
  return std::nullopt;
}

std::optional<InterReflectionModel> InterReflectionsFromName(std::string_view name) {
  if (name == "zonal") return InterReflectionModel::ZonalCavity;
  if (name == "radiosity") return InterReflectionModel::Radiosity;
  return std::nullopt;
}

// Sets the flag of every name of a comma-separated list, or refuses the first name that is none
// of them with the names there are ("unknown diagram 'pie'; use summary, plan, luxweb, isolux and
// tabulation"). `none` alone, where it may be given, sets no flag.
Result<bool> ChooseByName(const std::string& list,
                          std::initializer_list<std::pair<std::string_view, bool*>> names,
                          std::string_view what, bool noneAllowed) {
  if (noneAllowed && list == "none") return true;
  for (const std::string& name : SplitList(list)) {
    const auto known = std::find_if(names.begin(), names.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    if (known != names.end()) {
      *known->second = true;
      continue;
    }
    std::string choices;
    for (auto entry = names.begin(); entry != names.end(); ++entry)
      choices += (entry == names.begin()     ? ""
                  : entry + 1 == names.end() ? " and "
                                             : ", ") +
                 std::string(entry->first);
    return Bad("unknown " + std::string(what) + " '" + name + "'; use " + choices +
               (noneAllowed ? ", or none" : ""));
  }
  return true;
}

}  // namespace

Result<CommandOptions> ParseCommandOptions(const std::vector<std::string>& args,
                                           CalculatingCommand command) {
  std::set<std::string_view> flags, valued;
  for (const OptionRow& row : kOptions)
    if (command == CalculatingCommand::Calc ? row.calc : row.report)
      (row.takesValue ? valued : flags).insert(row.name);

  CommandOptions options;
  ArgumentScanner scanner(args, flags, valued);
  const Status scanned = ScanArguments(scanner, [&](const Argument& a) -> Status {
    const auto bad = [](std::string text) { return Status::Fail(Bad(std::move(text))); };
    const std::string& option = a.name;
    const std::string& value = a.value;
    if (option == "--direct-only") {
      options.directOnly = true;
    } else if (option == "--luminaires") {
      options.luminaireData = true;
    } else if (option == "--cba" || option == "--no-cba") {
      options.cba = option == "--cba";
    } else if (option == "--kind") {
      options.kind = KindFromName(value);
      if (!options.kind)
        return bad("unknown kind '" + value + "'; KIND is one of " + KindNameList());
    } else if (option == "--court") {
      options.court = WholeNumber(value, 0, 1000);
      if (!options.court) return bad("--court needs the number of an item, 0 for the first");
    } else if (option == "--threads") {
      Result<int> n = ThreadCount(value);
      if (!n) return Status::Fail(n.message());
      options.threads = n.value();
    } else if (option == "--interreflections") {
      options.interReflections = InterReflectionsFromName(value);
      if (!options.interReflections)
        return bad("unknown inter-reflections '" + value + "'; use zonal or radiosity");
    } else if (option == "--diagram") {
      options.diagram = DiagramFromName(value);
      if (!options.diagram)
        return bad("unknown diagram '" + value + "'; use isolux, luxweb or tabulation");
    } else if (option == "--size") {
      options.size = value;
    } else if (option == "--quantity") {
      Result<CalculationQuantity> quantity = ParseQuantity(value);
      if (!quantity) return Status::Fail(quantity.message());
      options.quantity = quantity.value();
    } else if (option == "--requirement") {
      options.requirement = value;
    } else if (option == "--height") {
      const std::optional<double> h = ParseDecimalText(value);
      if (!h || !(*h >= 0.0) || *h > kMaxQuantityHeight)
        return bad("--height needs the height of the grid in metres, from 0 to " +
                   std::to_string(static_cast<int>(kMaxQuantityHeight)));
      options.planeHeight = *h;
    } else if (option == "--pages") {
      std::vector<CalcKind> pages;
      for (const std::string& name : SplitList(value)) {
        const std::optional<CalcKind> kind = KindFromName(name);
        if (!kind) return bad("unknown page '" + name + "'; KIND is one of " + KindNameList());
        pages.push_back(*kind);
      }
      options.pages = std::move(pages);
    } else if (option == "--diagrams") {
      ReportDiagrams d;
      if (Result<bool> chosen = ChooseByName(value,
                                             {{"summary", &d.summary},
                                              {"plan", &d.plan},
                                              {"luxweb", &d.luxWeb},
                                              {"isolux", &d.isoLux},
                                              {"tabulation", &d.tabulation}},
                                             "diagram", false);
          !chosen)
        return Status::Fail(chosen.message());
      options.diagrams = d;
    } else if (option == "--front") {
      ReportFront f;
      if (Result<bool> chosen = ChooseByName(
              value, {{"cover", &f.cover}, {"contents", &f.contents}, {"schedule", &f.schedule}},
              "front page", true);
          !chosen)
        return Status::Fail(chosen.message());
      options.front = f;
    } else {
      Result<std::string> file = FileNameValue(a);
      if (!file) return Status::Fail(file.message());
      std::optional<std::string>& target = option == "--csv"    ? options.csv
                                           : option == "--json" ? options.json
                                           : option == "--png"  ? options.png
                                                                : options.pdf;
      target = std::move(file.value());
    }
    return Status::Ok();
  });
  if (!scanned) return scanned.message;
  Result<std::string> project = scanner.Project();
  if (!project) return project.message();
  options.project = std::move(project.value());
  return options;
}

}  // namespace veltaro::cli
