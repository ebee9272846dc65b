#include "engine/editors/QuantityEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace veltaro {
namespace {

QuantityTexts Texts(QuantityKind kind, std::string azimuth = "", std::string x = "",
                    std::string y = "", std::string z = "", std::string height = "") {
  return {kind, std::move(azimuth), std::move(x), std::move(y), std::move(z), std::move(height)};
}

TEST(QuantityEntry, ChecksOnlyTheFieldsTheQuantityUsesInTheirOrder) {
  struct Case {
    QuantityTexts texts;
    std::string message;  // empty: accepted
  };
  const Case cases[] = {
      {Texts(QuantityKind::Cylindrical, "east", "a", "b", "c"), ""},
      {Texts(QuantityKind::Vertical, "east"), "Invalid azimuth"},
      {Texts(QuantityKind::SemiCylindrical, ""), "Invalid azimuth"},
      {Texts(QuantityKind::CylindricalFourWay, "15", "", "", "", "x"), "Invalid grid height"},
      {Texts(QuantityKind::Camera, "east", "10", "", "5"), "Invalid camera position"},
      {Texts(QuantityKind::Camera, "", "10", "-20", "5", "-1"),
       "The height of a grid is from 0 to 1000 m."},
      {Texts(QuantityKind::Horizontal, "", "", "", "", "1001"),
       "The height of a grid is from 0 to 1000 m."},
      {Texts(QuantityKind::Horizontal, "", "", "", "", "0"), ""},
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
  EXPECT_TRUE(OffersQuantity(CalcKind::Roadway, QuantityKind::Horizontal));
  EXPECT_FALSE(OffersQuantity(CalcKind::Roadway, QuantityKind::Cylindrical));
  EXPECT_FALSE(OffersQuantity(CalcKind::BuildingExterior, QuantityKind::Camera));
  EXPECT_TRUE(OffersQuantity(CalcKind::Football, QuantityKind::Camera));
  EXPECT_TRUE(OffersQuantity(CalcKind::IndoorQuick, QuantityKind::Hemispherical));
}

}  // namespace
}  // namespace veltaro
