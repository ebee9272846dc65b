#include "engine/photometry/PlausibilityCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/photometry/IESReader.h"
#include "engine/photometry/PhotometricFile.h"
#include "tests/support/EulumdatText.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// A sound downlight: I = 1000 cos(gamma) below the horizontal, nothing above, which the flux's
// rule integrates exactly: pi 1000 = 3141.6 lm from 4000 lm of lamps (78.5 %), an opening
// 0.3 x 0.3 x 0.05 m.
SlotPhotometry Clean() {
  SlotPhotometry d = testing::MakeTable(
      testing::AngleRange(0, 180, 5), testing::AngleRange(0, 360, 30),
      [](double, double g) { return g <= 90 ? 1000.0 * std::cos(g * kRad) : 0.0; });
  d.LumensPerLamp = 4000.0f;
  d.Width = 0.3f;
  d.Length = 0.3f;
  d.Height = 0.05f;
  d.Format = "LM-63-2002";
  return d;
}

void Set(SlotPhotometry& d, double c, double gamma, double cd) {
  for (int h = 0; h < d.NumHorzAngles; ++h)
    for (int v = 0; v < d.NumVertAngles; ++v)
      if (d.HorzAngles[static_cast<size_t>(h)] == static_cast<float>(c) &&
          d.VertAngles[static_cast<size_t>(v)] == static_cast<float>(gamma))
        d.Candela[static_cast<size_t>(h * d.NumVertAngles + v)] = static_cast<float>(cd);
}

std::vector<std::string> Checks(const std::vector<PhotometricFinding>& found) {
  std::vector<std::string> names;
  for (const PhotometricFinding& f : found) names.push_back(f.Check);
  return names;
}

TEST(CheckPhotometricFile, ASoundFileHasNoFindings) {
  EXPECT_TRUE(CheckPhotometricFile(Clean()).empty());
}

struct FaultCase {
  const char* check;
  std::function<void(SlotPhotometry&)> fault;
  const char* detail;  // a part of the finding's text
};

TEST(CheckPhotometricFile, EachFaultGivesItsFinding) {
  const FaultCase cases[] = {
      // 3141.6 lm from 1000 lm of lamps.
      {"LightOutputRatio", [](SlotPhotometry& d) { d.LumensPerLamp = 1000.0f; },
       "the table gives 3141.6 lm from 1000 lm of lamps, a light output ratio of 314.2 %, above "
       "100 %"},
      // 3141.6 lm from 100000 lm: 3.1 %.
      {"LightOutputRatio", [](SlotPhotometry& d) { d.LumensPerLamp = 100000.0f; },
       "a light output ratio of 3.1 %, below 5 %"},
      {"NadirPlanes", [](SlotPhotometry& d) { Set(d, 90, 0, 900); },
       "straight down (gamma 0) the planes give 900 cd at C 90 to 1000 cd at C 0, 10 % apart"},
      // 50 cd all round above 90 degrees, rising from 0 at 90 to 50 at 95: 2 pi (50 (1 - cos 85)
      // + 25 cos 85) = 300.5 lm of 3442.1, 8.73 %.
      {"Uplight",
       [](SlotPhotometry& d) {
         d.Height = 0.0f;
         for (int h = 0; h < d.NumHorzAngles; ++h)
           for (int v = 0; v < d.NumVertAngles; ++v)
             if (d.VertAngles[static_cast<size_t>(v)] > 90.0f)
               d.Candela[static_cast<size_t>(h * d.NumVertAngles + v)] = 50.0f;
       },
       "300.5 lm (8.73 % of the flux) goes above the horizontal, but its luminous opening is flat "
       "(0.3 x 0.3 m, height 0 m)"},
      {"NegativeValues", [](SlotPhotometry& d) { Set(d, 120, 40, -5); },
       "1 negative intensity, the lowest -5 cd at C 120, gamma 40"},
      // 766 cd at gamma 40 (1000 cos 40), made 2000 against 819.2 and 707.1 either side.
      {"Spike", [](SlotPhotometry& d) { Set(d, 60, 40, 2000); },
       "2000 cd at C 60, gamma 40 stands far above its neighbours 819.2 cd and 707.1 cd"},
      {"LuminousOpening", [](SlotPhotometry& d) { d.Width = d.Length = d.Height = 0.0f; },
       "the luminous opening is 0 x 0 x 0 m (a point)"},
      {"Tilt",
       [](SlotPhotometry& d) {
         d.Tilt = "INCLUDE";
         d.TiltAngles = {0, 30, 60};
         d.TiltFactors = {1, 0.9f, 0.8f};
       },
       "the TILT block covers 0 degrees to 60 degrees, not 0 to 90 degrees"},
      // A table cut at 60 degrees where 1000 cos 60 = 500 cd, 50 % of the peak, still shines.
      {"Taper",
       [](SlotPhotometry& d) {
         d = testing::MakeTable(testing::AngleRange(0, 60, 5), testing::AngleRange(0, 360, 30),
                                [](double, double g) { return 1000.0 * std::cos(g * kRad); });
         d.LumensPerLamp = 4000.0f;
         d.Width = d.Length = 0.3f;
         d.Height = 0.05f;
       },
       "the table ends at gamma 60 degrees with 500 cd at C 0, gamma 60, 50 % of the peak 1000 cd"},
      {"C360", [](SlotPhotometry& d) { Set(d, 360, 30, 500); },
       "the plane C 360 differs from C 0 by up to 366 cd at gamma 30 (500 cd against 866 cd)"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.check);
    SlotPhotometry d = Clean();
    c.fault(d);
    const std::vector<PhotometricFinding> found = CheckPhotometricFile(d);
    ASSERT_EQ(Checks(found), std::vector<std::string>{c.check});
    EXPECT_NE(found[0].Detail.find(c.detail), std::string::npos) << found[0].Detail;
  }
}

TEST(CheckPhotometricFile, AHeaderThatSaysDownlightMakesUplightAFinding) {
  SlotPhotometry d = Clean();
  for (int h = 0; h < d.NumHorzAngles; ++h)
    for (int g = 120; g <= 180; g += 5) Set(d, d.HorzAngles[static_cast<size_t>(h)], g, 100);
  // Uplight in a luminaire that says nothing about it is its own business.
  EXPECT_TRUE(CheckPhotometricFile(d).empty());
  d.HeaderLines.push_back("[LUMINAIRE] Recessed downlight, 150 mm");
  const std::vector<PhotometricFinding> found = CheckPhotometricFile(d);
  ASSERT_EQ(Checks(found), std::vector<std::string>{"Uplight"});
  EXPECT_NE(found[0].Detail.find("its header says \"[LUMINAIRE] Recessed downlight, 150 mm\""),
            std::string::npos);
}

TEST(CheckPhotometricFile, ANadirSpreadOfWholeCandelaRoundingIsNoFinding) {
  // 12 and 13 cd are 7.7 % apart, but a file of whole candelas cannot come closer.
  SlotPhotometry d =
      testing::MakeRotational(testing::AngleRange(0, 180, 5), [](double) { return 12.0; });
  d = testing::MakeTable(testing::AngleRange(0, 90, 5), {0, 90}, [](double c, double g) {
    return g == 0 && c == 90 ? 13.0 : 12.0 * std::cos(g * kRad);
  });
  d.LumensPerLamp = 60.0f;
  d.Width = d.Length = 0.1f;
  EXPECT_EQ(Checks(CheckPhotometricFile(d)), std::vector<std::string>{});
}

TEST(CheckPhotometricFile, FixtureFilesWithOneFault) {
  struct Case {
    const char* file;
    const char* check;
    const char* detail;
  };
  const Case cases[] = {
      {"tilt_short_2002.ies", "Tilt", "covers 0 degrees to 60 degrees"},
      {"nadir_planes_differ_2002.ies", "NadirPlanes",
       "the planes give 341 cd at C 180 to 960 cd at C 0, 64.5 % apart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SlotPhotometry d;
    ASSERT_TRUE(ReadIESFile(d, std::string(VELTARO_TEST_DATA_DIR) + "/ies/" + c.file).ok);
    const std::vector<PhotometricFinding> found = CheckPhotometricFile(d);
    ASSERT_EQ(Checks(found), std::vector<std::string>{c.check});
    EXPECT_NE(found[0].Detail.find(c.detail), std::string::npos) << found[0].Detail;
  }
}

TEST(CheckPhotometricFile, EulumdatFaults) {
  // 300 cos^2(gamma) cd/klm of 1000 lm: 2 pi 300 / 3 = 628 lm, a light output ratio of 62.8 %.
  const auto sound = [](int, int g) { return 300.0 * std::pow(std::cos(5.0 * g * kRad), 2); };
  // A stated light output ratio of 50 % where the table gives 62.8 %.
  testing::LdtContent wrongRatio;
  wrongRatio.value = sound;
  wrongRatio.lorl = 50.0;
  SlotPhotometry a;
  ASSERT_TRUE(ReadPhotometricText(a, testing::LdtText(wrongRatio), "ratio.ldt").ok);
  const std::vector<PhotometricFinding> ratio = CheckPhotometricFile(a);
  ASSERT_EQ(Checks(ratio), std::vector<std::string>{"StatedLumens"});
  EXPECT_NE(ratio[0].Detail.find("states (50.0 %) disagrees with its intensity table"),
            std::string::npos);
  // Ityp 1 says the source is rotationally symmetric; its planes are not.
  testing::LdtContent notRound;
  notRound.ityp = 1;
  notRound.value = [&](int p, int g) { return (1.0 + 0.2 * p) * sound(p, g); };
  SlotPhotometry b;
  ASSERT_TRUE(ReadPhotometricText(b, testing::LdtText(notRound), "round.ldt").ok);
  const std::vector<std::string> names = Checks(CheckPhotometricFile(b));
  EXPECT_NE(std::find(names.begin(), names.end(), "Symmetry"), names.end());
}

// The corpus: sound files have nothing, the others what they really have.
TEST(CheckPhotometricFileCorpus, FindingsOfCorpusFiles) {
  const std::string ies = VELTARO_CORPUS_DIR;
  const std::string ldt = ies + "/../ldt-corpus";
  if (!std::filesystem::exists(ies + "/cu_8.IES")) GTEST_SKIP() << "no corpus at " << ies;
  struct Case {
    std::string path;
    std::vector<std::string> checks;
  };
  const Case cases[] = {
      {ies + "/cu_1.IES", {}},
      {ies + "/cu_2.IES", {}},
      {ies + "/cu_8.IES", {}},
      {ies + "/cu_3.IES", {}},
      {ldt + "/eu_road_luminaire.ldt", {}},
      // A "6-inch LED Downlight" that sends 18 % up, 766 % of its lamps' lumens, its planes
      // 2650 and 2800 cd straight down.
      {ies + "/thumb_sample.ies", {"LightOutputRatio", "NadirPlanes", "Uplight"}},
      {ies + "/prb_WP_2_32.ies", {"Uplight"}},
      {ies + "/v360_LTD0110301.ies", {"C360"}},
      {ies + "/eu_TILT_TEST_SYNTHETIC.ies", {"LightOutputRatio", "Taper"}},
      {ldt + "/eu_wiki-batwing.ldt", {"StatedLumens", "LightOutputRatio", "LuminousOpening"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SlotPhotometry d;
    ASSERT_TRUE(ReadPhotometricFile(d, c.path).ok);
    EXPECT_EQ(Checks(CheckPhotometricFile(d)), c.checks);
  }
}

}  // namespace
}  // namespace veltaro
