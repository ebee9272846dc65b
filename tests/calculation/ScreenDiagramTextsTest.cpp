// On screen as on paper, no two texts of a diagram overlap and every one stays in the picture:
// every kind of the example project, each diagram, at window sizes from small to wide and tall.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/CalcKind.h"
#include "engine/diagrams/IsoLuxDiagram.h"
#include "engine/diagrams/LuxWeb.h"
#include "engine/diagrams/Tabulation.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/ExampleProject.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/TextRectangles.h"

namespace veltaro {
namespace {

using testing::RecordingCanvas;
using testing::TextRectangle;
using testing::TextRectangles;

void ExpectPlaced(const RecordingCanvas& canvas, const std::string& what) {
  const std::vector<TextRectangle> texts = TextRectangles(canvas);
  EXPECT_FALSE(texts.empty()) << what;
  EXPECT_EQ(testing::FirstOverlap(texts), "") << what;
  for (const TextRectangle& text : texts)
    EXPECT_TRUE(text.Inside({0, 0, canvas.Width(), canvas.Height()}))
        << text.Describe() << " on " << what;
}

TEST(ScreenDiagramTexts, EveryDiagramOfEveryKindAtSeveralWindowSizes) {
  const auto model = testing::LoadExample();
  ASSERT_TRUE(model);
  const std::pair<int, int> sizes[] = {
      {600, 450}, {400, 300}, {1000, 750}, {1200, 400}, {500, 900}};
  const IsoLuxOptions styles[] = {{false, false, {}}, {true, false, {}}, {false, true, {}}};
  NoProgress progress;
  int drawn = 0;
  for (const CalcKindInfo& kind : kCalcKinds) {
    const Result<CalculationResult> result = testing::Calculate(*model, kind.kind, progress, 2, 0);
    ASSERT_TRUE(result) << kind.label << ": " << result.message().text;
    for (const auto& [w, h] : sizes) {
      const std::string at =
          std::string(kind.label) + " at " + std::to_string(w) + " x " + std::to_string(h);
      for (const IsoLuxOptions& style : styles) {
        RecordingCanvas canvas(w, h);
        ASSERT_TRUE(DrawIsoLux(canvas, result.value(), style));
        ExpectPlaced(canvas, "iso-lux of " + at +
                                 (style.IsoLShade  ? " (shading)"
                                  : style.IsoLGrey ? " (grey)"
                                                   : " (lines)"));
        // What gives way is a label that can: the window's own size keeps every figure.
        if (w == 600 && h == 450) {
          int statistics = 0;
          for (const auto& call : canvas.Texts())
            statistics += call.text.starts_with("Maximum ") || call.text.starts_with("Minimum ") ||
                          call.text.starts_with("Average ") || call.text.starts_with("Max / Min") ||
                          call.text.starts_with("Ave / Min");
          EXPECT_EQ(statistics, 5) << at;
        }
      }
      RecordingCanvas web(w, h);
      ASSERT_TRUE(DrawLuxWeb(web, result.value()));
      ExpectPlaced(web, "lux web of " + at);
      RecordingCanvas table(w, h);
      ASSERT_TRUE(DrawTabulation(table, result.value()));
      ExpectPlaced(table, "tabulation of " + at);
      ++drawn;
    }
  }
  EXPECT_EQ(drawn, static_cast<int>(kCalcKinds.size() * std::size(sizes)));
}

}  // namespace
}  // namespace veltaro
