#include "engine/measurement/ComparisonPage.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/printing/PrintedIsoLux.h"

namespace veltaro {

namespace {

std::string Fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

}  // namespace

Status DrawComparisonPage(Canvas& canvas, const SiteSheet& design, const MeasurementComparison& c) {
  const int w = canvas.Width(), h = canvas.Height();
  const int margin = w / 12;
  Font font;
  font.pixelHeight = std::max(8, w / 60);
  Font heading = font;
  heading.bold = true;
  heading.pixelHeight = font.pixelHeight * 3 / 2;
  canvas.SetTextBackground(TextBackground::Transparent);
  int y = margin;
  canvas.SetFont(heading);
  canvas.TextOut(margin, y, "Measured against Designed");
  y += heading.pixelHeight * 2;
  canvas.SetFont(font);
  const int line = font.pixelHeight * 3 / 2;
  for (const std::string& text :
       {"Project: " + design.projectName, "Calculation: " + design.caption, design.rule}) {
    canvas.TextOut(margin, y, text);
    y += line;
  }
  y += line / 2;
  const int columns[] = {margin, margin + w / 4, margin + w / 2};
  canvas.TextOut(columns[1], y, "Designed");
  canvas.TextOut(columns[2], y, "Measured");
  y += line;
  const auto row = [&](const std::string& name, const std::string& a, const std::string& b) {
    canvas.TextOut(columns[0], y, name);
    canvas.TextOut(columns[1], y, a);
    canvas.TextOut(columns[2], y, b);
    y += line;
  };
  row("Points", std::to_string(c.designed.points), std::to_string(c.measured.points));
  row("Average", Fixed(c.designed.average, 1) + " lx", Fixed(c.measured.average, 1) + " lx");
  row("Minimum", Fixed(c.designed.minimum, 1) + " lx", Fixed(c.measured.minimum, 1) + " lx");
  row("Maximum", Fixed(c.designed.maximum, 1) + " lx", Fixed(c.measured.maximum, 1) + " lx");
  row("Min / Ave", Fixed(c.designed.uniformity, 2), Fixed(c.measured.uniformity, 2));
  y += line / 2;
  canvas.TextOut(margin, y, c.note);
  y += line;
  if (c.verdict) {
    for (size_t i = 0; i < c.verdict->checks.size(); ++i) {
      const ClassCheck& check = c.verdict->checks[i];
      const bool measured = i < c.measuredCriteria.size() && c.measuredCriteria[i];
      canvas.TextOut(margin, y,
                     check.criterion + ": " + Fixed(check.reached, 2) +
                         (check.atMost ? " <= " : " >= ") + Fixed(check.required, 2) + "  " +
                         (check.pass ? "pass" : "FAIL") +
                         (measured ? " (measured)" : " (designed)"));
      y += line;
    }
    canvas.TextOut(
        margin, y,
        "Class " + c.verdict->className + ": " + (c.verdict->Passed() ? "met" : "NOT met"));
    y += line;
  }
  y += line;
  const std::optional<CalculationResult> field = InterpolatedMeasuredField(design, c);
  if (!field) return Status::Ok();
  PrintBox box;
  box.Left = margin;
  box.Right = w - margin;
  box.Width = box.Right - box.Left;
  box.Top = y;
  box.Bottom = h - margin;
  box.Height = box.Bottom - box.Top;
  if (box.Width <= 0 || box.Height <= 0) return Status::Ok();
  IsoLuxPageSettings settings;
  settings.IsoLShowLum = false;
  settings.IsoLDrawSports = false;
  return PrintIsoLux(canvas, *field, box, settings);
}

std::string ComparisonPageTitle(const SiteSheet& design) {
  return "Measured against Designed - " + design.caption;
}

}  // namespace veltaro
