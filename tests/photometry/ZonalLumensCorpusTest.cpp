// The corpus files whose planes are unevenly spaced, against an integration of their own: the
// midpoint rule over a fine grid of directions, each intensity found by folding C as the point
// formula does and interpolating bilinearly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/LuminaireFlux.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/photometry/ZonalLumens.h"

namespace veltaro {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;
const std::string kIes = VELTARO_CORPUS_DIR;
const std::string kLdt = std::string(VELTARO_CORPUS_DIR) + "/../ldt-corpus";

double Fold(int symmetry, double c) {
  switch (symmetry) {
    case 2:
      return c > 270 ? 360 - c : c > 180 ? c - 180 : c > 90 ? 180 - c : c;
    case 3:
      return c < 90 ? 180 - c : c > 270 ? 540 - c : c;
    case 4:
      return c > 180 ? 360 - c : c;
    default:
      return c;
  }
}

// Linear interpolation on an ascending axis: the index below and the fraction; false outside.
bool Locate(const std::vector<float>& axis, double x, size_t& i, double& f) {
  if (axis.size() == 1) {
    i = 0;
    f = 0;
    return true;
  }
  if (x < axis.front() || x > axis.back()) return false;
  i = static_cast<size_t>(std::upper_bound(axis.begin(), axis.end(), x) - axis.begin());
  i = std::clamp<size_t>(i, 1, axis.size() - 1) - 1;
  f = (x - axis[i]) / (axis[i + 1] - axis[i]);
  return true;
}

double Intensity(const SlotPhotometry& d, double gamma, double c) {
  size_t v = 0, h = 0;
  double fv = 0, fh = 0;
  if (!Locate(d.VertAngles, gamma, v, fv)) return 0.0;
  if (!Locate(d.HorzAngles, d.Symmetry == 1 ? d.HorzAngles[0] : Fold(d.Symmetry, c), h, fh))
    return 0.0;
  const auto at = [&](size_t hh, size_t vv) {
    return static_cast<double>(d.CandelaAt(static_cast<int>(hh), static_cast<int>(vv)));
  };
  const size_t v1 = std::min(v + 1, d.VertAngles.size() - 1);
  const size_t h1 = std::min(h + 1, d.HorzAngles.size() - 1);
  const double a = at(h, v) + fv * (at(h, v1) - at(h, v));
  const double b = at(h1, v) + fv * (at(h1, v1) - at(h1, v));
  return a + fh * (b - a);
}

double ReferenceFlux(const SlotPhotometry& d, double g1 = 0, double g2 = 180) {
  const int ng = static_cast<int>((g2 - g1) * 20);
  const int nc = 1440;
  double sum = 0.0;
  for (int i = 0; i < ng; ++i) {
    const double ga = g1 + (g2 - g1) * i / ng;
    const double gb = g1 + (g2 - g1) * (i + 1) / ng;
    const double omega = (std::cos(ga * kRad) - std::cos(gb * kRad)) * (360.0 / nc) * kRad;
    for (int j = 0; j < nc; ++j)
      sum += Intensity(d, 0.5 * (ga + gb), (j + 0.5) * 360.0 / nc) * omega;
  }
  return sum;
}

SlotPhotometry Read(const std::string& path) {
  SlotPhotometry d;
  EXPECT_TRUE(ReadPhotometricFile(d, path).ok) << path;
  return d;
}

TEST(ZonalLumensCorpus, UnevenPlaneFilesAgreeWithAFineIntegration) {
  if (!std::filesystem::exists(kIes + "/cu_8.IES")) GTEST_SKIP() << "no corpus at " << kIes;
  for (const char* name : {"cu_8.IES", "cu_2.IES"}) {
    SCOPED_TRACE(name);
    const SlotPhotometry d = Read(kIes + "/" + name);
    const double reference = ReferenceFlux(d);
    // The file gives -1 lumens: its lumens are the table's.
    EXPECT_TRUE(d.LumensFromIntensities);
    EXPECT_NEAR(IntegratedLuminaireFlux(d), reference, 0.001 * reference);
    EXPECT_NEAR(d.NumLamps * static_cast<double>(d.LumensPerLamp), reference, 0.001 * reference);
    EXPECT_NEAR(ZonalLumens(d, 0, 90), ReferenceFlux(d, 0, 90), 0.001 * reference);
  }
}

TEST(ZonalLumensCorpus, RoadLuminaireTableGivesItsStatedLightOutputRatio) {
  const std::string path = kLdt + "/eu_road_luminaire.ldt";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no corpus file " << path;
  const SlotPhotometry d = Read(path);
  ASSERT_FALSE(d.Eulumdat.LampSets.empty());
  const double lamps = d.Eulumdat.LampSets[0].TotalFlux;
  const double reference = ReferenceFlux(d);
  EXPECT_NEAR(IntegratedLuminaireFlux(d), reference, 0.001 * reference);
  // The table gives 84.1 % of the lamp flux, close to the 84.42 % stated: no warning.
  EXPECT_NEAR(100.0 * reference / lamps, 84.1, 0.1);
  EXPECT_EQ(d.Warning, "");
}

}  // namespace
}  // namespace veltaro
