#include "engine/printing/LuminairePages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/printing/PrintFixtures.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

using testing::RecordingPageOutput;

// A floodlight sending 10 cd over its front half (V -90..90), which points down when level.
SlotPhotometry Flood() {
  SlotPhotometry d = testing::MakeTable(
      testing::AngleRange(-90, 90, 5), testing::AngleRange(-90, 90, 5),
      [](double, double) { return 10.0; }, true);
  d.FileName = "/lights/flood.ies";
  return d;
}

TEST(TiltTurns, TypeBOutdoorsAndEverythingOnTheRoad) {
  SlotPhotometry typeC =
      testing::MakeRotational(testing::AngleRange(0, 90, 10), [](double) { return 1.0; });
  const SlotPhotometry typeB = Flood();
  EXPECT_TRUE(TiltTurns(CalcKind::CustomArea, typeB));
  EXPECT_TRUE(TiltTurns(CalcKind::Tennis, typeB));
  EXPECT_FALSE(TiltTurns(CalcKind::CustomArea, typeC));
  EXPECT_TRUE(TiltTurns(CalcKind::Roadway, typeC));
  EXPECT_FALSE(TiltTurns(CalcKind::IndoorPointByPoint, typeB));
  EXPECT_FALSE(TiltTurns(CalcKind::BuildingExterior, typeB));
}

TEST(PrintLuminairePages, APagePerFileWithItsUplightAsMounted) {
  ProjectModel model;
  model.Slots[27] = Flood();
  model.Slots[28] = Flood();  // the same file in a second type: one page
  PlacementList list;
  list.Count = 4;
  const float tilts[] = {45.0f, 0.0f, 45.0f, 10.0f};
  for (int i = 0; i < 4; ++i) {
    list[i].Slot = static_cast<std::uint8_t>(i == 3 ? 28 : 27);
    list[i].Tilt = tilts[i];
  }
  RecordingPageOutput output;
  std::set<std::string> printed;
  std::vector<std::string> jobs;
  ASSERT_TRUE(PrintLuminairePages(model, CalcKind::CustomArea, list, output, printed, jobs).ok);
  EXPECT_EQ(jobs, std::vector<std::string>{"Luminaire Data - flood.ies"});
  ASSERT_EQ(output.pages.size(), 1u);
  // Level, the beam goes down; tilted 45 degrees a quarter of the hemisphere goes up (the lune of
  // pi / 2 of its 2 pi), 25 % within the half-degree patches; the second type's tilt of 10 degrees
  // is listed too, the page being the file's.
  bool found = false;
  for (const auto& call : output.pages[0]->Texts())
    if (call.text.rfind("0 % at tilt 0\xC2\xB0, ", 0) == 0 &&
        call.text.find(" % at tilt 10\xC2\xB0, 2") != std::string::npos &&
        call.text.find(" % at tilt 45\xC2\xB0") != std::string::npos)
      found = true;
  EXPECT_TRUE(found);
  EXPECT_NE(output.pages[0]->FindText("Uplight as mounted"), nullptr);
  // Printed once: a later page that uses the file again adds nothing.
  ASSERT_TRUE(PrintLuminairePages(model, CalcKind::CustomArea, list, output, printed, jobs).ok);
  EXPECT_EQ(jobs.size(), 1u);
  // Indoors tilt turns nothing and the sheet says nothing of it.
  RecordingPageOutput indoor;
  std::set<std::string> none;
  ASSERT_TRUE(
      PrintLuminairePages(model, CalcKind::IndoorPointByPoint, list, indoor, none, jobs).ok);
  EXPECT_EQ(indoor.pages[0]->FindText("Uplight as mounted"), nullptr);
}

}  // namespace
}  // namespace veltaro
