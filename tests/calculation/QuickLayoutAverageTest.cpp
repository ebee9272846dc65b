#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Progress.h"
#include "engine/indoor/QuickLayout.h"
#include "engine/photometry/PhotometricFile.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

// A room, a luminaire and a required level; the array the count needs in that room.
struct LayoutCase {
  const char* name;
  double width, length, height;
  std::function<bool(SlotPhotometry&)> load;  // false: the file is not on this machine
  double lux;
};

bool CorpusFile(SlotPhotometry& slot, const char* file) {
  const std::filesystem::path path = std::filesystem::path(VELTARO_CORPUS_DIR) / file;
  if (!std::filesystem::is_regular_file(path)) return false;
  return ReadPhotometricFile(slot, path.string()).ok;
}

// The quick layout as the dialog leaves it for a required level, then the calculation of that
// layout: the grid's average reaches the level and stays within 25 % above it, and the count is
// the smallest whose estimate reaches it, rounded up to the room's array. The 25 % hold where the
// array adds little to the count (the cases below); a full array can add more on its own (10
// luminaires in a 10 x 8 m room stand as 4 x 3), and the grid then lies that much higher.
void CheckLayout(const LayoutCase& c) {
  SCOPED_TRACE(c.name);
  auto model = std::make_unique<ProjectModel>();
  model->RoomWidth = static_cast<float>(c.width);
  model->RoomLength = static_cast<float>(c.length);
  model->CeilingHeight = static_cast<float>(c.height);
  model->MaintainanceFactor = 0.8f;
  model->xCalcs = 40;
  model->yCalcs = 40;
  if (!c.load(model->Slots[5])) GTEST_SKIP() << c.name << ": no file at " << VELTARO_CORPUS_DIR;
  model->Slots[5].LumenScale = 1.0f;
  model->Counts[5] = 1;

  const Result<double> unit = QuickEstimate(*model, 5);
  ASSERT_TRUE(unit.ok());
  ASSERT_GT(unit.value(), 0.0);
  QuickLayoutState s;
  s.QuickUnitLux = unit.value();
  s.QuickLux = c.lux;
  s = QuickArrange(s, QuickDirection::LuxGiven, c.width, c.length);
  const int needed = static_cast<int>(std::ceil(c.lux / unit.value()));
  EXPECT_EQ(s.AskedCount, needed);
  EXPECT_LT((needed - 1) * unit.value(), c.lux);
  const QuickArray array = QuickArrayFor(needed, c.width, c.length);
  EXPECT_EQ(s.QuickRows, array.Rows);
  EXPECT_EQ(s.QuickColumns, array.Columns);
  EXPECT_EQ(s.Count, array.Rows * array.Columns);
  EXPECT_GE(s.Count, needed);

  model->List(CalcKind::IndoorQuick) =
      QuickLayoutPlacements(s, c.width, c.length, model->CeilingHeight);
  NoProgress progress;
  const auto r = testing::Calculate(*model, CalcKind::IndoorQuick, progress);
  ASSERT_TRUE(r.ok());
  const double average = r->Statistics.Average;
  EXPECT_GE(average, c.lux) << s.Count << " luminaires, " << s.QuickRows << " x " << s.QuickColumns
                            << ", unit " << unit.value();
  EXPECT_LE(average, 1.25 * c.lux) << s.Count << " luminaires, " << s.QuickRows << " x "
                                   << s.QuickColumns << ", unit " << unit.value();
}

TEST(QuickLayoutAverage, TheGridReachesTheRequiredLevelWithoutOverdoingIt) {
  const auto troffer = [](SlotPhotometry& s) {
    s = testing::AsymmetricLuminaire(1.2f, 0.3f);
    return true;
  };
  const auto downlight = [](SlotPhotometry& s) {
    s = testing::NarrowDownlight();
    return true;
  };
  const LayoutCase cases[] = {
      {"troffer fixture, 10 x 8 x 3 m, 500 lx", 8, 10, 3, troffer, 500},
      {"troffer fixture, 4 x 6 x 2.7 m, 300 lx", 4, 6, 2.7, troffer, 300},
      {"downlight fixture, 12 x 6 x 3.5 m, 200 lx", 12, 6, 3.5, downlight, 200},
      {"prb_WP_2_32.ies, 10 x 8 x 3 m, 500 lx", 8, 10, 3,
       [](SlotPhotometry& s) { return CorpusFile(s, "prb_WP_2_32.ies"); }, 500},
      {"5300 lm downlight, 10 x 8 x 2.5 m, 400 lx", 8, 10, 2.5,
       [](SlotPhotometry& s) { return CorpusFile(s, "eu_Indoor_60W_120G_5300LM_5000K_OVNI.ies"); },
       400},
  };
  for (const LayoutCase& c : cases) CheckLayout(c);
}

}  // namespace
}  // namespace veltaro
