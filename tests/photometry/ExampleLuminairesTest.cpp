#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/photometry/PhotometricFile.h"
#include "engine/photometry/PlausibilityCheck.h"

namespace veltaro {
namespace {

// The example project's synthetic luminaires are what a measurement could give: one intensity
// straight down in every plane (the road luminaire once gave 341 to 960 cd there, a dark stripe
// under every pole of the example's roadway), and nothing else the check finds.
TEST(ExampleLuminaires, PassThePlausibilityCheck) {
  const std::filesystem::path examples =
      std::filesystem::path(VELTARO_TEST_DATA_DIR).parent_path().parent_path() / "examples";
  for (const char* name : {"VX-A4.IES", "VX-D1.IES", "VX-F3.IES", "VX-L2.IES", "VX-R5.IES"}) {
    SlotPhotometry data;
    ASSERT_TRUE(ReadPhotometricFile(data, (examples / name).string()).ok) << name;
    const std::vector<PhotometricFinding> findings = CheckPhotometricFile(data);
    for (const PhotometricFinding& f : findings)
      ADD_FAILURE() << name << ": " << f.Check << ": " << f.Detail;
  }
}

}  // namespace
}  // namespace veltaro
