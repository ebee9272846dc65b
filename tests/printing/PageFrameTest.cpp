#include "engine/printing/PageFrame.h"

#include <gtest/gtest.h>

#include "tests/printing/PrintFixtures.h"

namespace veltaro {
namespace {

using testing::CanvasCall;
using testing::kPageHeight;
using testing::kPageWidth;
using testing::RecordingCanvas;

std::vector<std::pair<Point, Point>> Lines(const RecordingCanvas& canvas) {
  std::vector<std::pair<Point, Point>> lines;
  for (const CanvasCall& call : canvas.CallsOf(CanvasCall::Kind::LineTo))
    lines.emplace_back(call.points[0], call.points[1]);
  return lines;
}

// On an 800 x 1132 page the frame's corners are a = 40, b = 1019, c = 63; the footer is 14 dots
// high, so 7 dots wide a letter on the recording canvas.
TEST(DrawPageFrame, FrameLeavesAGapInItsBottomEdgeForTheFooter) {
  RecordingCanvas page(kPageWidth, kPageHeight);
  DrawPageFrame(page, true);

  const std::string footer = FooterText();
  EXPECT_EQ(footer, " Veltaro v2.06 VLT 2026 ");
  const int footerEnd = 40 + 7 * static_cast<int>(footer.size());
  const std::vector<std::pair<Point, Point>> expected{
      {{40, 1019}, {6, 1019}},
      {{6, 1019}, {6, 63}},
      {{6, 63}, {784, 63}},
      {{784, 63}, {784, 1019}},
      {{784, 1019}, {footerEnd, 1019}},
  };
  EXPECT_EQ(Lines(page), expected);
  for (const CanvasCall& line : page.CallsOf(CanvasCall::Kind::LineTo)) {
    EXPECT_EQ(line.pen.width, 6);
    EXPECT_EQ(line.pen.colour, colours::kBlack);
  }

  const CanvasCall* text = page.FindText(footer);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->points[0], (Point{40, 1012}));  // centred on the bottom edge
  EXPECT_EQ(text->background, TextBackground::Opaque);
  EXPECT_EQ(text->brush.colour, colours::kWhite);
  EXPECT_TRUE(text->font.bold);
  EXPECT_EQ(text->font.pixelHeight, 14);
  EXPECT_TRUE(page.CallsOf(CanvasCall::Kind::SetPixel).empty());
}

TEST(DrawPageFrame, WithoutBorderOnlyTheFooterAndOneDot) {
  RecordingCanvas page(kPageWidth, kPageHeight);
  DrawPageFrame(page, false);

  EXPECT_TRUE(Lines(page).empty());
  const std::vector<CanvasCall> dots = page.CallsOf(CanvasCall::Kind::SetPixel);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].points[0], (Point{40, 1019}));
  EXPECT_EQ(dots[0].colour, colours::kBlack);
  EXPECT_NE(page.FindText(FooterText()), nullptr);
  // Nothing of a frame reaches the page's edges.
  EXPECT_EQ(page.GetPixel(6, 500), colours::kWhite);
  EXPECT_EQ(page.GetPixel(400, 63), colours::kWhite);
}

// The header font is 1132 div 70 = 16 dots; the first line at 1132 div 18 + 8 = 70, the values
// at 80 + the width of "Project Model:  " (16 letters of 8 dots).
TEST(DrawProjectHeader, PrintsOnlyTheLinesThatHaveSomethingToSay) {
  struct Case {
    ReportHeader header;
    std::vector<std::pair<std::string, Point>> texts;
    int next;
  };
  const std::vector<Case> cases{
      {{"Veltaro Example", "Every kind", {"first line", "second line"}},
       {{"Project Name:", {80, 70}},
        {"Veltaro Example", {208, 70}},
        {"Project Model:", {80, 86}},
        {"Every kind", {208, 86}},
        {"Description:", {80, 102}},
        {"first line", {208, 102}},
        {"second line", {208, 118}}},
       150},
      {{"", "Every kind", {}}, {{"Project Model:", {80, 70}}, {"Every kind", {208, 70}}}, 102},
      {{"", "", {"only line"}}, {{"Description:", {80, 70}}, {"only line", {208, 70}}}, 102},
      // An empty header prints nothing; the title goes one line below where it would start.
      {{"", "", {}}, {}, 86},
  };
  for (const Case& c : cases) {
    RecordingCanvas page(kPageWidth, kPageHeight);
    const int next = DrawProjectHeader(page, c.header);
    EXPECT_EQ(next, c.next) << c.header.Name << "/" << c.header.Model;
    std::vector<std::pair<std::string, Point>> texts;
    for (const CanvasCall& call : page.Texts()) texts.emplace_back(call.text, call.points[0]);
    EXPECT_EQ(texts, c.texts) << c.header.Name << "/" << c.header.Model;
  }
}

TEST(DrawPageTitle, CentredBoldAndBlueThenBlackForTheDiagram) {
  RecordingCanvas page(kPageWidth, kPageHeight);
  const std::string title = "Tennis Courts - Iso-Lux Diagram";  // 31 letters of 14 dots
  const int next = DrawPageTitle(page, title, 86);

  const CanvasCall* text = page.FindText(title);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->points[0], (Point{(800 - 31 * 14) / 2, 86}));
  EXPECT_EQ(text->font.pixelHeight, 28);
  EXPECT_EQ(text->font.colour, colours::kBlue);
  EXPECT_TRUE(text->font.bold);
  EXPECT_EQ(next, 86 + 42);
  EXPECT_EQ(page.GetFont().pixelHeight, 14);
  EXPECT_EQ(page.GetFont().colour, colours::kBlack);
}

}  // namespace
}  // namespace veltaro
