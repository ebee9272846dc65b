#include "engine/diagrams/IsoLuxLevels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/diagrams/IsoLuxDiagram.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

// The step is the smallest 1, 2 or 5 x 10^n of at least (max - min) / 6; the levels are its
// multiples below the maximum and above the minimum.
TEST(RoundIsoLuxLevels, OneTwoFiveStepsOverTheRange) {
  const struct {
    double max, min;
    std::vector<double> levels;
  } cases[] = {
      {923.6, 21.5, {800, 600, 400, 200}},      // 150.4 -> 200; 0 is below the minimum
      {542.2, 0.0, {500, 400, 300, 200, 100}},  // 90.4 -> 100
      {100.0, 0.0, {80, 60, 40, 20}},           // 16.7 -> 20; 100 itself bounds nothing
      {18.01, 11.09, {18, 16, 14, 12}},         // 1.15 -> 2
      {3.0, 0.0, {2.5, 2, 1.5, 1, 0.5}},        // 0.5
  };
  for (const auto& c : cases) {
    const std::vector<double> got = RoundIsoLuxLevels(c.max, c.min);
    ASSERT_EQ(got.size(), c.levels.size()) << c.max;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.levels[k], 1e-9) << c.max;
  }
  EXPECT_TRUE(RoundIsoLuxLevels(0.0, 0.0).empty());
}

TEST(IsoLuxLevelValues, SixLevelsTheLowestRepeated) {
  IsoLuxLevelChoice choice;
  const auto fractions = IsoLuxLevelValues(choice, 1000.0, 10.0);
  EXPECT_DOUBLE_EQ(fractions[0], 900.0);
  EXPECT_DOUBLE_EQ(fractions[5], 400.0);

  choice.Mode = IsoLuxLevelMode::LuxValues;
  choice.LuxValues = {50, 500, 200};
  const auto given = IsoLuxLevelValues(choice, 1000.0, 10.0);
  const double expected[6] = {500, 200, 50, 50, 50, 50};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(given[static_cast<size_t>(k)], expected[k]) << k;
  // A value just above 50 is in the band between 200 and 50; 50 and below in the last one.
  const ContourLevels levels = ContourLevelsOf(choice, 1000.0, 10.0);
  EXPECT_EQ(levels.Band(51.0), 2);
  EXPECT_EQ(levels.Band(50.0), 6);
  EXPECT_EQ(levels.Band(20.0), 6);
  EXPECT_EQ(levels.Band(600.0), 0);
  EXPECT_DOUBLE_EQ(levels.Fraction(0), 0.5);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(LegendShowsLevel(levels, k), k < 3) << k;

  // Round values where the grid has no range fall back to the fractions.
  choice.Mode = IsoLuxLevelMode::RoundValues;
  EXPECT_DOUBLE_EQ(IsoLuxLevelValues(choice, 0.0, 0.0)[0], 0.0);
}

TEST(ParseIsoLuxValues, OneToSixLevelsAboveZero) {
  const Result<std::vector<double>> ok = ParseIsoLuxValues(" 200 500;100  50 ");
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok.value(), (std::vector<double>{500, 200, 100, 50}));
  EXPECT_EQ(IsoLuxValuesText(ok.value()), "500 200 100 50");
  for (const char* bad : {"", "  ", "500 0", "500 -20", "500 abc", "1 2 3 4 5 6 7"}) {
    const auto r = ParseIsoLuxValues(bad);
    ASSERT_FALSE(r.ok()) << bad;
    EXPECT_EQ(r.message().text, "Please give one to six iso-lux levels in lux, each above 0.");
  }
}

TEST(IsoLuxLevels, KeptWithTheProject) {
  auto m = std::make_unique<ProjectModel>();
  m->IsoLuxLevels.Mode = IsoLuxLevelMode::LuxValues;
  m->IsoLuxLevels.LuxValues = {300, 150, 75.5};
  ProfileFile file;
  WriteProject(*m, file);
  const std::string text = file.Text();
  EXPECT_NE(text.find("[IsoLuxLevels]\nMode=2\nLuxValues=300 150 75.5\n"), std::string::npos)
      << text;
  auto back = std::make_unique<ProjectModel>();
  ASSERT_TRUE(ReadProject(*back, ProfileFile::Parse(text), {}).ok);
  EXPECT_EQ(back->IsoLuxLevels, m->IsoLuxLevels);
  // Older projects, and a list that cannot be read, draw at the fractions.
  for (const char* stored : {"[Project]\nName=Old\n", "[IsoLuxLevels]\nMode=2\nLuxValues=x\n"}) {
    ASSERT_TRUE(ReadProject(*back, ProfileFile::Parse(stored), {}).ok);
    EXPECT_EQ(back->IsoLuxLevels.Mode, IsoLuxLevelMode::Fractions) << stored;
  }
}

// On screen the legend lists the chosen levels once each, with their lux values.
TEST(IsoLuxLevels, TheLegendShowsTheChosenLevels) {
  const auto result = testing::MakeUniformResult(10, 10, 9.0f, 9.0f, 400.0f);
  IsoLuxOptions options;
  options.Levels.Mode = IsoLuxLevelMode::LuxValues;
  options.Levels.LuxValues = {500, 300, 100};
  testing::RecordingCanvas canvas(600, 450);
  ASSERT_TRUE(DrawIsoLux(canvas, result, options));
  EXPECT_NE(canvas.FindText("500 lx"), nullptr);
  EXPECT_NE(canvas.FindText("300 lx"), nullptr);
  EXPECT_NE(canvas.FindText("100 lx"), nullptr);
  // Not the fractions of the 400 lx maximum.
  EXPECT_EQ(canvas.FindText("360 lx"), nullptr);
}

}  // namespace
}  // namespace veltaro
