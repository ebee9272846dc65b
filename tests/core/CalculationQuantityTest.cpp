#include "engine/core/CalculationQuantity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace veltaro {
namespace {

TEST(CalculationQuantity, SpellingsReadAndWriteBack) {
  struct Case {
    std::string text;
    CalculatedQuantity kind;
    double azimuth, x, y, z;
    std::string spelled;
  };
  const Case cases[] = {
      {"horizontal", CalculatedQuantity::HorizontalIlluminance, 0, 0, 0, 0, "horizontal"},
      {"vertical:90", CalculatedQuantity::VerticalIlluminance, 90, 0, 0, 0, "vertical:90"},
      {"vertical:-22.5", CalculatedQuantity::VerticalIlluminance, -22.5, 0, 0, 0, "vertical:-22.5"},
      {"cylindrical", CalculatedQuantity::CylindricalIlluminance, 0, 0, 0, 0, "cylindrical"},
      {"cylindrical-four-way", CalculatedQuantity::FourWayCylindricalIlluminance, 0, 0, 0, 0,
       "cylindrical-four-way:0"},
      {"cylindrical-four-way:45", CalculatedQuantity::FourWayCylindricalIlluminance, 45, 0, 0, 0,
       "cylindrical-four-way:45"},
      {"semicylindrical:180", CalculatedQuantity::SemiCylindricalIlluminance, 180, 0, 0, 0,
       "semicylindrical:180"},
      {"hemispherical", CalculatedQuantity::HemisphericalIlluminance, 0, 0, 0, 0, "hemispherical"},
      {"camera:10,-5.5,8", CalculatedQuantity::CameraIlluminance, 0, 10, -5.5, 8,
       "camera:10,-5.5,8"},
  };
  for (const Case& c : cases) {
    const Result<CalculationQuantity> q = ParseQuantity(c.text);
    ASSERT_TRUE(q) << c.text;
    EXPECT_EQ(q->Kind, c.kind) << c.text;
    EXPECT_EQ(q->AzimuthDeg, c.azimuth) << c.text;
    EXPECT_EQ(q->CameraX, c.x) << c.text;
    EXPECT_EQ(q->CameraY, c.y) << c.text;
    EXPECT_EQ(q->CameraZ, c.z) << c.text;
    EXPECT_FALSE(q->Height) << c.text;
    EXPECT_EQ(QuantitySpelling(q.value()), c.spelled);
  }
}

TEST(CalculationQuantity, RefusesWhatIsNotAQuantity) {
  for (const char* text : {"", "vertical", "vertical:", "vertical:east", "vertical:1,2",
                           "cylindrical:0", "semicylindrical", "camera:1,2", "camera:1,2,3,4",
                           "camera:1,,3", "Horizontal", "horizontal:0", "vertical:1e3"}) {
    const Result<CalculationQuantity> q = ParseQuantity(text);
    ASSERT_FALSE(q) << text;
    EXPECT_EQ(q.message().text,
              "Unknown quantity \"" + std::string(text) +
                  "\": give horizontal, vertical:AZIMUTH, cylindrical, "
                  "cylindrical-four-way[:AZIMUTH], semicylindrical:AZIMUTH, hemispherical or "
                  "camera:X,Y,Z.");
  }
}

// The horizontal illuminance lies on the work plane or the ground unless a height is given; the
// others at 1.2 m indoors and 1.5 m outdoors.
TEST(CalculationQuantity, HeightsByDefaultAndAsGiven) {
  CalculationQuantity q;
  EXPECT_TRUE(IsPlainHorizontal(q));
  EXPECT_EQ(QuantityPlaneHeight(q, true, 0.85), 0.85);
  EXPECT_EQ(QuantityPlaneHeight(q, false, 0.85), 0.0);
  q.Kind = CalculatedQuantity::CylindricalIlluminance;
  EXPECT_FALSE(IsPlainHorizontal(q));
  EXPECT_EQ(QuantityPlaneHeight(q, true, 0.85), 1.2);
  EXPECT_EQ(QuantityPlaneHeight(q, false, 0.85), 1.5);
  q.Height = 1.6;
  EXPECT_EQ(QuantityPlaneHeight(q, true, 0.85), 1.6);
  EXPECT_EQ(QuantityPlaneHeight(q, false, 0.85), 1.6);
  CalculationQuantity raised;
  raised.Height = 0.0;
  EXPECT_FALSE(IsPlainHorizontal(raised));  // asked for, even at the ground's own height
}

TEST(CalculationQuantity, FacingFollowsTheAzimuthOrTheCamera) {
  CalculationQuantity q = ParseQuantity("vertical:90").value();
  auto n = FacingNormal(q, 3.0, 4.0, 1.5);
  EXPECT_NEAR(n[0], 0.0, 1e-15);
  EXPECT_NEAR(n[1], 1.0, 1e-15);
  EXPECT_EQ(n[2], 0.0);
  q = ParseQuantity("camera:6,8,5.5").value();  // 3, 4 and 4 m from the point (3, 4, 1.5)
  n = FacingNormal(q, 3.0, 4.0, 1.5);
  const double d = std::sqrt(41.0);
  EXPECT_NEAR(n[0], 3.0 / d, 1e-15);
  EXPECT_NEAR(n[1], 4.0 / d, 1e-15);
  EXPECT_NEAR(n[2], 4.0 / d, 1e-15);
  n = FacingNormal(q, 6.0, 8.0, 5.5);  // at the camera itself: no facing, no light
  EXPECT_EQ(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 0.0);
  EXPECT_EQ(FacingNormal(ParseQuantity("cylindrical").value(), 1, 2, 3)[0], 0.0);
}

TEST(CalculationQuantity, NamesSayTheQuantityItsFacingAndHeight) {
  EXPECT_EQ(QuantityTitle(ParseQuantity("cylindrical").value(), 1.2),
            "Cylindrical Illuminance at 1.2 m");
  EXPECT_EQ(QuantityTitle(ParseQuantity("vertical:90").value(), 1.5),
            "Vertical Illuminance facing 90\u00b0 at 1.5 m");
  EXPECT_EQ(QuantityName(ParseQuantity("cylindrical-four-way").value()),
            "Mean of Four Vertical Illuminances from 0\u00b0");
  EXPECT_EQ(QuantityName(ParseQuantity("camera:10,-5,8").value()),
            "Illuminance facing the Camera at (10 m, -5 m, 8 m)");
}

}  // namespace
}  // namespace veltaro
