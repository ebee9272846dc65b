#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/indoor/IndoorGrid.h"
#include "engine/photometry/IESReader.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

// Every real file the reader accepts: the fast grid agrees with the plain evaluation, whatever
// the table's steps, symmetry or photometric type, and the whole sequence gives finite values.
TEST(IndoorCorpus, RealFilesAgreeWithTheLiteralEvaluation) {
  const std::filesystem::path dir = VELTARO_CORPUS_DIR;
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no photometric corpus at " << dir;

  int used = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".ies" && ext != ".IES") continue;
    auto model = std::make_unique<ProjectModel>();
    model->RoomWidth = 6.0f;
    model->RoomLength = 4.0f;
    model->xCalcs = 24;
    model->yCalcs = 16;
    if (!ReadIESFile(model->Slots[1], entry.path().string())) continue;
    model->Slots[1].LumenScale = 1.0f;
    ++used;
    std::vector<LuminairePlacement> lums;
    for (int k = 0; k < 6; ++k)
      lums.push_back(testing::Lum(1.0f + 2.0f * static_cast<float>(k % 3),
                                  1.0f + 2.0f * static_cast<float>(k / 3), 2.6f, 1,
                                  45.0f * static_cast<float>(k)));
    testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);

    const IndoorGridArea area{6.0, 4.0, 24, 16};
    auto fast = std::make_unique<LuxGrid>();
    auto literal = std::make_unique<LuxGrid>();
    NoProgress progress;
    ASSERT_TRUE(CalculateIndoorGrid(
        IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 6, area), *fast,
        progress));
    // Files whose 360 degree plane differs from the 0 degree one included: a point on that seam
    // takes the plane the literal form takes.
    testing::LiteralIndoorGrid(*model, model->List(CalcKind::IndoorPointByPoint), 6, area,
                               *literal);
    EXPECT_LT(testing::MaxRelativeDifference(*fast, *literal, 24, 16), 1e-5) << entry.path();

    const auto r = testing::Calculate(*model, CalcKind::IndoorPointByPoint, progress);
    ASSERT_TRUE(r.ok()) << entry.path();
    EXPECT_TRUE(std::isfinite(r->Statistics.Max) && std::isfinite(r->Statistics.Average))
        << entry.path();
  }
  EXPECT_GT(used, 0);
}

}  // namespace
}  // namespace veltaro
