#include "engine/editors/QuantityEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace veltaro {
namespace {

QuantityTexts Texts(CalculatedQuantity kind, std::string azimuth = "", std::string x = "",
                    std::string y = "", std::string z = "", std::string height = "") {
  return {kind, std::move(azimuth), std::move(x), std::move(y), std::move(z), std::move(height)};
}

TEST(QuantityEntry, ChecksOnlyTheFieldsTheQuantityUsesInTheirOrder) {
  struct Case {
    QuantityTexts texts;
    std::string message;  // empty: accepted
  };
  const Case cases[] = {
      {Texts(CalculatedQuantity::CylindricalIlluminance, "east", "a", "b", "c"), ""},
      {Texts(CalculatedQuantity::VerticalIlluminance, "east"), "Invalid azimuth"},
      {Texts(CalculatedQuantity::SemiCylindricalIlluminance, ""), "Invalid azimuth"},
      {Texts(CalculatedQuantity::FourWayCylindricalIlluminance, "15", "", "", "", "x"),
       "Invalid grid height"},
      {Texts(CalculatedQuantity::CameraIlluminance, "east", "10", "", "5"),
       "Invalid camera position"},
      {Texts(CalculatedQuantity::CameraIlluminance, "", "10", "-20", "5", "-1"),
       "The height of a grid is from 0 to 1000 m."},
      {Texts(CalculatedQuantity::HorizontalIlluminance, "", "", "", "", "1001"),
       "The height of a grid is from 0 to 1000 m."},
      {Texts(CalculatedQuantity::HorizontalIlluminance, "", "", "", "", "0"), ""},
  };
  for (const Case& c : cases) {
    const Result<CalculationQuantity> q = CheckQuantityEntry(c.texts);
    if (c.message.empty())
      EXPECT_TRUE(q) << q.message().text;
    else
      EXPECT_EQ(q ? std::string() : q.message().text, c.message);
  }
}

TEST(QuantityEntry, AStoredQuantityReadsBackFromItsFields) {
  for (const char* spelling : {"vertical:-37.5", "camera:55,-40,15.25", "cylindrical",
                               "cylindrical-four-way:30", "semicylindrical:180"}) {
    CalculationQuantity q = ParseQuantity(spelling).value();
    q.Height = 1.6;
    const Result<CalculationQuantity> back = CheckQuantityEntry(QuantityEntryTexts(q));
    ASSERT_TRUE(back) << spelling;
    EXPECT_EQ(QuantitySpelling(back.value()), QuantitySpelling(q));
    EXPECT_EQ(back->Height, 1.6);
  }
  // No height: the default one, an empty field.
  EXPECT_EQ(QuantityEntryTexts(CalculationQuantity{}).height, "");
}

TEST(QuantityEntry, TheRoadwayAndTheBuildingOfferTheirOwnOnly) {
  EXPECT_TRUE(OffersQuantity(CalcKind::Roadway, CalculatedQuantity::HorizontalIlluminance));
  EXPECT_FALSE(OffersQuantity(CalcKind::Roadway, CalculatedQuantity::CylindricalIlluminance));
  EXPECT_FALSE(OffersQuantity(CalcKind::BuildingExterior, CalculatedQuantity::CameraIlluminance));
  EXPECT_TRUE(OffersQuantity(CalcKind::Football, CalculatedQuantity::CameraIlluminance));
  EXPECT_TRUE(OffersQuantity(CalcKind::IndoorQuick, CalculatedQuantity::HemisphericalIlluminance));
}

}  // namespace
}  // namespace veltaro
