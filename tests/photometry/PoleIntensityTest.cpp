#include "engine/photometry/PoleIntensity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/photometry/PhotometricFile.h"
#include "tests/support/IndoorFixtures.h"

namespace veltaro {
namespace {

std::string ExampleFile(const char* name) {
  return (std::filesystem::path(VELTARO_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
          name)
      .string();
}

// A table whose nadir intensity is `front` in the 0 degree plane and `back` in the 180 degree
// plane, and `zenith` straight up in every plane.
IESFileData TwoPlanes(double front, double back, double zenith) {
  return test::MakeTypeC(test::Steps(0, 180, 90), {0.0f, 90.0f, 180.0f}, 4,
                         [=](double v, double h) {
                           if (v == 180) return zenith;
                           if (v == 0) return h == 0 ? front : h == 90 ? (front + back) / 2 : back;
                           return 100.0;
                         });
}

TEST(PoleIntensity, OneDirectionHasOneIntensity) {
  const struct {
    double front, back, zenith;
    const char* message;  // nullptr: the file agrees
  } cases[] = {
      {960, 960, 0, nullptr},
      {960, 955, 0, nullptr},  // within 1 %
      {960, 341, 0,
       "the intensity straight down differs from plane to plane (341 to 960 cd), where a real "
       "file has one intensity"},
      {500, 500, 40, nullptr},
  };
  for (const auto& c : cases) {
    const auto d = PoleIntensityDisagreement(TwoPlanes(c.front, c.back, c.zenith));
    if (c.message == nullptr) {
      EXPECT_FALSE(d.has_value()) << c.back << ": " << d.value_or("");
    } else {
      ASSERT_TRUE(d.has_value()) << c.back;
      EXPECT_EQ(*d, c.message);
    }
  }
  // Straight up too, where the table reaches it.
  IESFileData up = TwoPlanes(500, 500, 40);
  up.Candela[static_cast<size_t>(2 * up.NumVertAngles + up.NumVertAngles - 1)] = 10.0f;
  EXPECT_EQ(PoleIntensityDisagreement(up).value_or(""),
            "the intensity straight up differs from plane to plane (10 to 40 cd), where a real "
            "file has one intensity");
  // One plane cannot disagree with itself; Type B has no such pole.
  EXPECT_FALSE(PoleIntensityDisagreement(test::NarrowDownlight()).has_value());
  IESFileData typeB = TwoPlanes(960, 341, 0);
  typeB.PhotometricType = 2;
  EXPECT_FALSE(PoleIntensityDisagreement(typeB).has_value());
}

TEST(PoleIntensity, TheExampleLuminairesAreConsistent) {
  for (const char* name : {"VX-A4.IES", "VX-D1.IES", "VX-F3.IES", "VX-L2.IES", "VX-R5.IES"}) {
    IESFileData data;
    ASSERT_TRUE(ReadPhotometricFile(data, ExampleFile(name)).ok) << name;
    const auto d = PoleIntensityDisagreement(data);
    EXPECT_FALSE(d.has_value()) << name << ": " << d.value_or("");
  }
}

}  // namespace
}  // namespace veltaro
