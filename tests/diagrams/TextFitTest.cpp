// Texts of the diagrams keep clear of each other where the layout alone would let them collide.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/TextRoutines.h"
#include "engine/diagrams/IsoLuxDiagram.h"
#include "engine/diagrams/LuxWeb.h"
#include "engine/diagrams/Tabulation.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/ResultFixture.h"
#include "tests/support/WrittenTexts.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::FirstOverlap;
using testing::MakeResult;
using testing::Overlap;
using testing::Pair;
using testing::RecordingCanvas;
using testing::Written;
using testing::WrittenTexts;

TEST(TextFit, TabulationColumnsOfLargeValuesDoNotRunIntoEachOther) {
  // Six figures and more: in the table's own font each value is wider than a column.
  const CalculationResult result =
      MakeResult(40, 40, 30.0f, 20.0f, [](int r, int c) { return 120000.0f + 900.0f * (r + c); });
  RecordingCanvas canvas(600, 350);
  ASSERT_TRUE(DrawTabulation(canvas, result));
  EXPECT_EQ(FirstOverlap(WrittenTexts(canvas)), "");
  // Only the crowded columns are written smaller; small values keep the table's font.
  const CalculationResult small =
      MakeResult(40, 40, 30.0f, 20.0f, [](int r, int c) { return 120.0f + r + c; });
  RecordingCanvas plain(600, 350);
  ASSERT_TRUE(DrawTabulation(plain, small));
  for (const CanvasCall& call : plain.CallsOf(CanvasCall::Kind::SetFont))
    EXPECT_TRUE(call.font.pixelHeight == 11 || call.font.pixelHeight == 13);
}

TEST(TextFit, LuxWebAxisTitlesKeepClearOfTheScaleLabels) {
  for (const auto& [lx, ly] :
       {std::pair{4.0f, 40.0f}, std::pair{40.0f, 4.0f}, std::pair{6.0f, 4.0f}}) {
    const CalculationResult result =
        MakeResult(30, 30, lx, ly, [](int r, int c) { return 100.0f + r * c; });
    RecordingCanvas canvas(600, 450);
    ASSERT_TRUE(DrawLuxWeb(canvas, result));
    // "Distance" and "(m)" under the two corners may cover none of the scale and level labels.
    const std::vector<Written> boxes = WrittenTexts(canvas);
    int titles = 0;
    for (const Written& title : boxes) {
      if (title.text != "Distance" && title.text != "(m)") continue;
      ++titles;
      for (const Written& other : boxes)
        if (&other != &title && other.text != "Distance" && other.text != "(m)") {
          EXPECT_FALSE(Overlap(title, other)) << Pair(title, other) << ", " << lx << " x " << ly;
        }
    }
    EXPECT_EQ(titles, 4);
  }
}

TEST(TextFit, IsoLuxContourLabelsNeverCoverEachOther) {
  // Steep, crowded contours in both directions: the scans find every level close together.
  const CalculationResult result = MakeResult(60, 60, 20.0f, 20.0f, [](int r, int c) {
    const double d = (r - 30) * (r - 30) + (c - 30) * (c - 30);
    return static_cast<float>(1000.0 / (1.0 + d / 40.0));
  });
  {
    RecordingCanvas canvas(600, 450);
    ASSERT_TRUE(DrawIsoLux(canvas, result, IsoLuxOptions{}));
    std::vector<std::string> levelTexts;
    for (int k = 0; k < 6; ++k)
      levelTexts.push_back(FormatThreeFigures((0.9 - 0.1 * k) * result.Statistics.Max));
    std::vector<Written> labels;
    for (const Written& b : WrittenTexts(canvas))
      if (std::find(levelTexts.begin(), levelTexts.end(), b.text) != levelTexts.end())
        labels.push_back(b);
    EXPECT_GE(labels.size(), 2u);
    EXPECT_EQ(FirstOverlap(labels), "");
  }
}

}  // namespace
}  // namespace veltaro
