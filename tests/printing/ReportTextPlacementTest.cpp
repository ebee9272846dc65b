// No two texts of a printed page overlap, and every one stands inside the page's frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calculation/PrintReport.h"
#include "engine/core/CalcKind.h"
#include "engine/printing/PageFrame.h"
#include "tests/printing/PrintFixtures.h"
#include "tests/support/TextRectangles.h"

namespace veltaro {
namespace {

using testing::FirstOverlap;
using testing::LoadExample;
using testing::RecordingPageOutput;
using testing::RecordingReportProgress;
using testing::TextRectangle;
using testing::TextRectangles;

struct Style {
  const char* name;
  bool shade;
  bool grey;
};

// Every page of the example's report: the design pages, each kind with all three diagrams, the
// road lighting page and the luminaire data, in lines, shading and grey scale, on an A4-shaped page
// and on a larger one, where the fonts and the fixed offsets in dots weigh differently.
TEST(ReportTextPlacement, EveryTextOfEveryPageIsInsideTheFrameAndClearOfTheOthers) {
  const Style styles[] = {{"lines", false, false}, {"shading", true, false}, {"grey", false, true}};
  const std::pair<int, int> sizes[] = {{testing::kPageWidth, testing::kPageHeight}, {1654, 2339}};
  for (const auto& [width, height] : sizes) {
    for (const Style& style : styles) {
      auto model = LoadExample();
      ASSERT_TRUE(model);
      model->IsoLShade = style.shade;
      model->IsoLGrey = style.grey;
      const ReportSelection selection = testing::WholeReport();
      RecordingPageOutput output(width, height);
      RecordingReportProgress progress;
      const ReportRun run = PrintReport(
          *model, selection, output, progress,
          [](CalcKind, const std::vector<std::string>&) -> Result<int> { return 0; }, 2);
      ASSERT_TRUE(run.Outcome.ok) << run.Outcome.message.text;
      ASSERT_EQ(output.pages.size(), run.PrintedJobs.size());
      ASSERT_GE(output.pages.size(), 30u);

      const std::string footer = FooterText();
      for (size_t p = 0; p < output.pages.size(); ++p) {
        // A luminaire's data sheet is printed as its window shows it, on the whole sheet
        // without a frame.
        const bool sheet = run.PrintedJobs[p].starts_with("Luminaire Data - ");
        const TextBox frame = sheet ? TextBox{0, 0, width, height} : PageFrameInside(width, height);
        const std::string page = run.PrintedJobs[p] + " (" + style.name + ", " +
                                 std::to_string(width) + " x " + std::to_string(height) + ")";
        const std::vector<TextRectangle> texts = TextRectangles(*output.pages[p]);
        EXPECT_FALSE(texts.empty()) << page;
        EXPECT_EQ(FirstOverlap(texts), "") << page;
        for (const TextRectangle& text : texts) {
          // The footer and the page's number stand in gaps of the frame's bottom edge, by design.
          if (text.text == footer || text.text.starts_with(" Page ")) continue;
          EXPECT_TRUE(text.Inside(frame)) << text.Describe() << " on " << page;
        }
      }
    }
  }
}

}  // namespace
}  // namespace veltaro
