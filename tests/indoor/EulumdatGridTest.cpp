// The same luminaire as a EULUMDAT file and as the IES file written from it gives the same grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/indoor/IndoorGrid.h"
#include "engine/photometry/EulumdatReader.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/IESWriter.h"
#include "tests/support/EulumdatText.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

TEST(EulumdatGrid, EverySymmetryGivesTheGridOfItsIesFile) {
  for (int isym = 0; isym <= 4; ++isym) {
    SCOPED_TRACE("Isym " + std::to_string(isym));
    testing::LdtContent s;
    s.isym = isym;
    s.mc = 24;
    s.ng = 37;
    s.dg = 5.0;
    // Whole candelas for 1000 lm, so that the IES reader's rounding changes nothing; a luminous
    // area long enough for the indoor grid to split the luminaire.
    s.value = [](int p, int g) { return g < 19 ? 900.0 + 40.0 * p - 25.0 * g : 20.0 + p; };
    s.areaLength = 1200.0;
    s.areaWidth = 150.0;

    auto model = std::make_unique<ProjectModel>();
    model->RoomWidth = 6.0f;
    model->RoomLength = 4.0f;
    model->CeilingHeight = 2.8f;
    model->WorkPlaneHeight = 0.8f;
    ASSERT_TRUE(ReadEulumdatText(model->Slots[1], testing::LdtText(s), "lum.ldt").ok);
    const Result<std::string> ies = WriteIESText(model->Slots[1]);
    ASSERT_TRUE(ies.ok());
    ASSERT_TRUE(ReadIESText(model->Slots[2], ies.value(), "lum.ies").ok);
    for (int slot : {1, 2}) model->Slots[slot].LumenScale = 1.0f;
    EXPECT_EQ(model->Slots[2].Length, model->Slots[1].Length);

    const IndoorGridArea area{6.0, 4.0, 30, 20};
    std::vector<std::unique_ptr<LuxGrid>> grids;
    for (std::uint8_t type : {1, 2}) {
      std::vector<LuminairePlacement> lums;
      for (int k = 0; k < 6; ++k)
        lums.push_back(testing::Lum(1.0f + 2.0f * static_cast<float>(k % 3),
                                    1.0f + 2.0f * static_cast<float>(k / 3), 2.8f, type,
                                    37.5f * static_cast<float>(k)));
      testing::SetList(*model, CalcKind::IndoorPointByPoint, lums);
      grids.push_back(std::make_unique<LuxGrid>());
      NoProgress progress;
      ASSERT_TRUE(CalculateIndoorGrid(
          IndoorGridInputOf(*model, model->List(CalcKind::IndoorPointByPoint), 6, area),
          *grids.back(), progress));
    }
    float peak = 0.0f;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x) {
        EXPECT_EQ(grids[0]->At(y, x), grids[1]->At(y, x)) << x << "," << y;
        peak = std::max(peak, grids[0]->At(y, x));
      }
    EXPECT_GT(peak, 100.0f);
  }
}

}  // namespace
}  // namespace veltaro
