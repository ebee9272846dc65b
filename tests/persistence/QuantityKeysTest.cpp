#include "engine/persistence/QuantityKeys.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/persistence/ProjectFile.h"

namespace veltaro {
namespace {

std::unique_ptr<ProjectModel> NewModel() {
  return std::make_unique<ProjectModel>();
}

TEST(QuantityKeys, EveryKindsQuantityReadsBackAsWritten) {
  auto m = NewModel();
  m->QuantityOf(CalcKind::IndoorPointByPoint) = ParseQuantity("cylindrical").value();
  m->QuantityOf(CalcKind::IndoorPointByPoint).Height = 1.6;
  m->QuantityOf(CalcKind::Football) = ParseQuantity("camera:55,-40,15.5").value();
  m->QuantityOf(CalcKind::CustomArea) = ParseQuantity("semicylindrical:-22.5").value();
  m->QuantityOf(CalcKind::Tennis).Height = 1.0;  // horizontal, raised
  ProfileFile f;
  WriteProject(*m, f);
  EXPECT_EQ(f.ReadString("Quantities", "PointLumsQuantity", ""), "cylindrical");
  EXPECT_EQ(f.ReadString("Quantities", "PointLumsQuantityHeight", ""), "1.6");
  EXPECT_EQ(f.ReadString("Quantities", "FootballLumsQuantity", ""), "camera:55,-40,15.5");
  EXPECT_FALSE(f.HasKey("Quantities", "QuickLumsQuantity"));
  auto back = NewModel();
  ASSERT_TRUE(ReadProject(*back, f, {}).ok);
  EXPECT_EQ(back->Quantities, m->Quantities);
}

// An older project has no [Quantities]: every kind calculates the horizontal illuminance on its
// usual plane, and saving it again adds no section.
TEST(QuantityKeys, AProjectThatNeverUsedThemIsReadAndWrittenAsBefore) {
  auto m = NewModel();
  ProfileFile f;
  WriteProject(*m, f);
  EXPECT_FALSE(f.HasSection("Quantities"));
  auto back = NewModel();
  back->QuantityOf(CalcKind::Football).Kind = CalculatedQuantity::VerticalIlluminance;
  ASSERT_TRUE(ReadProject(*back, ProfileFile::Parse("[Custom]\nWidth=25\n"), {}).ok);
  for (const CalculationQuantity& q : back->Quantities) EXPECT_TRUE(IsPlainHorizontal(q));
}

// A kind taken back to the horizontal illuminance says so in the file it was saved in before.
TEST(QuantityKeys, GoingBackToTheHorizontalIlluminanceIsSaved) {
  auto m = NewModel();
  m->QuantityOf(CalcKind::Basketball) = ParseQuantity("hemispherical").value();
  m->QuantityOf(CalcKind::Basketball).Height = 2.0;
  ProfileFile f;
  WriteProject(*m, f);
  m->QuantityOf(CalcKind::Basketball) = {};
  WriteProject(*m, f);
  auto back = NewModel();
  ASSERT_TRUE(ReadProject(*back, f, {}).ok);
  EXPECT_TRUE(IsPlainHorizontal(back->QuantityOf(CalcKind::Basketball)));
}

TEST(QuantityKeys, RefusesWhatNoCalculationCanUse) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{"[Quantities]\nCustomLumsQuantity=sideways\n",
                             "[Quantities] CustomLumsQuantity=sideways cannot be used: Unknown "
                             "quantity \"sideways\": give horizontal, vertical:AZIMUTH, "
                             "cylindrical, cylindrical-four-way[:AZIMUTH], "
                             "semicylindrical:AZIMUTH, hemispherical or camera:X,Y,Z."},
                        Case{"[Quantities]\nRoadWayLumsQuantity=cylindrical\n",
                             "[Quantities] RoadWayLumsQuantity=cylindrical cannot be used: The "
                             "roadway and the building exterior give only their own "
                             "illuminance."},
                        Case{"[Quantities]\nCustomLumsQuantityHeight=-1\n",
                             "[Quantities] CustomLumsQuantityHeight=-1 cannot be used: The height "
                             "of a grid is from 0 to 1000 m."}}) {
    auto m = NewModel();
    const ProfileFile f = ProfileFile::Parse(c.text);
    KeyReader read(f);
    ReadQuantityKeys(read, f, *m);
    ASSERT_FALSE(read.ok()) << c.text;
    EXPECT_EQ(read.status().message.text, c.message);
  }
}

}  // namespace
}  // namespace veltaro
