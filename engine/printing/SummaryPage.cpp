#include "engine/printing/SummaryPage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/RequirementCheckText.h"
#include "engine/core/SurfaceFigures.h"
#include "engine/core/TextRoutines.h"
#include "engine/printing/PageTable.h"

namespace veltaro {

namespace {

std::string Ratio(double value) {
  return FixedText(value, 3);
}

std::vector<TableRow> RequirementRows(const RequirementChecks& checks) {
  std::vector<TableRow> rows;
  for (const RequirementCheck& check : checks)
    rows.push_back({{check.Criterion,
                     check.Checked() ? check.CheckedOn : check.CheckedOn + ": " + check.NotChecked,
                     RequirementReachedText(check), RequirementRequiredText(check),
                     RequirementVerdictText(check)}});
  return rows;
}

// One row per quantity: the grid's own, then what the calculation gives beside it.
std::vector<TableRow> StatisticsRows(const CalculationResult& result) {
  std::vector<TableRow> rows;
  const GridStatistics& s = result.Statistics;
  const bool ratios = s.RatiosDefined();
  rows.push_back(
      {{QuantityTitle(result.Quantity, result.PlaneHeight), "lx", FormatThreeFigures(s.Average),
        FormatThreeFigures(s.Min), FormatThreeFigures(s.Max), Ratio(s.MinOverAverage()),
        ratios ? Ratio(s.MaxOverMin()) : "Undefinable"}});
  if (result.Modelling) {
    const GridStatistics& m = *result.Modelling;
    rows.push_back({{"Modelling index Ez / Eh", "", Ratio(m.Average), Ratio(m.Min), Ratio(m.Max),
                     Ratio(m.MinOverAverage()), m.RatiosDefined() ? Ratio(m.MaxOverMin()) : ""}});
  }
  const auto average = [&rows](std::string name, double value) {
    rows.push_back({{std::move(name), "lx", FormatThreeFigures(value), "", "", "", ""}});
  };
  if (result.Surfaces) {
    average("Ceiling illuminance", result.Surfaces->Ceiling);
    average("Walls illuminance", result.Surfaces->Walls);
    average("Floor illuminance", result.Surfaces->Floor);
  } else {
    if (result.WallsIlluminance) average("Walls illuminance", *result.WallsIlluminance);
    if (result.CeilingIlluminance) average("Ceiling illuminance", *result.CeilingIlluminance);
  }
  // Each wall after the averages, by either method.
  if (const std::optional<std::array<double, 4>> wall = SurfaceFiguresOf(result).Wall)
    for (size_t w = 0; w < kWallNames.size(); ++w)
      average(std::string(kWallNames[w]) + " illuminance", (*wall)[w]);
  return rows;
}

std::string Optional(const std::optional<double>& value, int decimals, std::string_view unit) {
  return value ? FixedText(*value, decimals) + " " + std::string(unit) : std::string(kNotGiven);
}

}  // namespace

void DrawSummaryPage(Canvas& canvas, const SummaryContent& content) {
  const std::string title = content.PageTitle + std::string(kSummaryTitleSuffix);
  const int top = DrawPageTop(canvas, content.Header, content.DrawBorder, title);
  if (!content.Result) return;
  const CalculationResult& result = *content.Result;
  const PageContentBox box = ContentBoxOf(canvas, top);
  const int width = box.right - box.left;

  const std::vector<TableRow> requirements = RequirementRows(result.Requirements);
  const std::vector<TableRow> statistics = StatisticsRows(result);
  const InstalledPower& power = content.Power;
  const std::vector<std::pair<std::string, std::string>> powerLines{
      {"Luminaires:", std::to_string(power.Luminaires)},
      {"Installed power:", Optional(power.Watts, 1, "W")},
      {"Calculated area:", FixedText(power.Area, 1) + " m²"},
      {"Power density:", Optional(power.Density(), 2, "W/m²")},
      {"Normalised power density:",
       Optional(power.NormalisedDensity(result.Statistics.Average), 2, "W/m² per 100 lx")}};

  // Three headings, the requirements' table or its line, the area, the statistics' table, the
  // glare line and the power, with a blank line between the parts.
  const int glareLines = result.GlareSummary.empty() ? 0 : 3;
  // A requirement's row takes two lines where what it was checked on wraps.
  const int lines = 3 + 1 + std::max<int>(1, 2 * static_cast<int>(requirements.size()) + 1) + 1 +
                    static_cast<int>(statistics.size()) + 1 + glareLines +
                    static_cast<int>(powerLines.size()) + 3;
  const int fh = FittingFontHeight(canvas.Height() / 80, lines, box.bottom - box.top);
  const int pitch = RowPitch(fh);
  const Font plain = ArialFont(fh, false, colours::kBlack);
  const Font heading = ArialFont(fh, true, colours::kBlue);
  canvas.SetTextBackground(TextBackground::Transparent);
  int y = box.top;
  const auto section = [&](std::string_view text) {
    canvas.SetFont(heading);
    canvas.TextOut(box.left, y, text);
    y += pitch;
    canvas.SetFont(plain);
  };

  section("Requirements");
  if (requirements.empty()) {
    canvas.TextOut(box.left, y, kNoRequirementsSet);
    y += pitch;
  } else {
    y = DrawPageTable(canvas, {box.left, box.right, y, pitch},
                      {{"Criterion"},
                       {"Checked on", false, true},
                       {"Reached", true},
                       {"Required", true},
                       {"Result"}},
                      requirements);
  }
  y += pitch;

  section("Results");
  const std::string area = "Area: " + FormatThreeFigures(result.GridWidth) + " x " +
                           FormatThreeFigures(result.GridHeight) + " m, " +
                           std::to_string(result.xCalcs) + " x " + std::to_string(result.yCalcs) +
                           " points";
  canvas.TextOut(box.left, y, FittedText(canvas, area, width));
  y += pitch;
  y = DrawPageTable(canvas, {box.left, box.right, y, pitch},
                    {{"Quantity"},
                     {"Unit"},
                     {"Average", true},
                     {"Minimum", true},
                     {"Maximum", true},
                     {"Min / Ave", true},
                     {"Max / Min", true}},
                    statistics);
  if (!result.GlareSummary.empty()) {
    std::vector<std::string> glare = WrappedLines(canvas, result.GlareSummary, width);
    glare.resize(std::min<size_t>(glare.size(), static_cast<size_t>(glareLines)));
    for (const std::string& line : glare) {
      canvas.TextOut(box.left, y, line);
      y += pitch;
    }
  }
  y += pitch;

  section("Power");
  int labelWidth = 0;
  for (const auto& [label, value] : powerLines)
    labelWidth = std::max(labelWidth, canvas.TextWidth(label));
  const int valueX = box.left + labelWidth + fh;
  for (const auto& [label, value] : powerLines) {
    canvas.TextOut(box.left, y, label);
    canvas.TextOut(valueX, y, FittedText(canvas, value, box.right - valueX));
    y += pitch;
  }
}

}  // namespace veltaro
