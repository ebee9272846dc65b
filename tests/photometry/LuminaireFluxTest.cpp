#include "engine/photometry/LuminaireFlux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/ZonalFlux.h"

namespace veltaro {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

std::vector<float> Steps(double first, double last, double step) {
  std::vector<float> v;
  for (double a = first; a <= last + 1e-9; a += step) v.push_back(static_cast<float>(a));
  return v;
}

// A completed slot built from angle lists and an intensity function I(H, V) in degrees.
SlotPhotometry Table(int photometricType, std::vector<float> vert, std::vector<float> horz,
                     const std::function<double(double h, double v)>& intensity) {
  SlotPhotometry d;
  d.PhotometricType = photometricType;
  d.IsTypeB = photometricType == 2;
  d.VertAngles = std::move(vert);
  d.HorzAngles = std::move(horz);
  d.NumVertAngles = static_cast<int>(d.VertAngles.size());
  d.NumHorzAngles = static_cast<int>(d.HorzAngles.size());
  for (float h : d.HorzAngles)
    for (float v : d.VertAngles) d.Candela.push_back(static_cast<float>(intensity(h, v)));
  EXPECT_TRUE(CompleteIESTables(d).ok);
  return d;
}

// Type C and Type A: each zone's mean intensity over its exact solid angle is the trapezoidal
// rule in cos(gamma), exact for an intensity linear in cos(gamma) (uniform, Lambertian) however
// coarse the steps; what is left is the rounding of single-precision intensities and angles.
constexpr double kRounding = 1e-6;

void ExpectFlux(const SlotPhotometry& d, double expected, double relative = 0.003) {
  EXPECT_NEAR(IntegratedLuminaireFlux(d), expected, relative * expected);
}

TEST(IntegratedLuminaireFlux, UniformSourceGivesFourPiIAtAnyStep) {
  const auto uniform = [](double, double) { return 250.0; };
  const double expected = 4.0 * kPi * 250.0;
  for (const double step : {45.0, 22.5, 5.0, 0.5}) {
    SCOPED_TRACE(step);
    const std::vector<float> vert = Steps(0, 180, step);
    ExpectFlux(Table(1, vert, {0}, uniform), expected, kRounding);
    // Every symmetry code weights its planes so that a uniform table gives the same.
    ExpectFlux(Table(1, vert, Steps(0, 90, 22.5), uniform), expected, kRounding);
    ExpectFlux(Table(1, vert, Steps(90, 270, 15), uniform), expected, kRounding);
    ExpectFlux(Table(1, vert, Steps(0, 180, 10), uniform), expected, kRounding);
    ExpectFlux(Table(1, vert, Steps(0, 337.5, 22.5), uniform), expected, kRounding);
    ExpectFlux(Table(1, vert, Steps(0, 360, 30), uniform), expected, kRounding);
  }
}

TEST(IntegratedLuminaireFlux, LambertianSourceGivesPiI0) {
  const auto lambert = [](double, double g) { return g <= 90.0 ? 1000.0 * std::cos(g * kRad) : 0; };
  ExpectFlux(Table(1, Steps(0, 90, 5), {0}, lambert), 1000.0 * kPi, kRounding);
  ExpectFlux(Table(1, Steps(0, 90, 30), {0}, lambert), 1000.0 * kPi, kRounding);
  ExpectFlux(Table(1, Steps(0, 180, 5), Steps(0, 90, 30), lambert), 1000.0 * kPi, kRounding);
}

TEST(IntegratedLuminaireFlux, AgreesWithTheZonalFluxOfARotationallySymmetricTable) {
  // The single plane stands for the whole turn whatever angle it is written at.
  for (const float plane : {0.0f, 90.0f, 360.0f}) {
    SCOPED_TRACE(plane);
    const SlotPhotometry d =
        Table(1, Steps(0, 180, 5), {plane}, [](double, double) { return 80.0; });
    ASSERT_EQ(d.Symmetry, 1);
    ZonalQuantities zq;
    ASSERT_TRUE(ComputeZonalFlux(d, zq));
    EXPECT_NEAR(IntegratedLuminaireFlux(d), zq.TotalFlux, kRounding * zq.TotalFlux);
    EXPECT_NEAR(zq.TotalFlux, 4.0 * kPi * 80.0, kRounding * 4.0 * kPi * 80.0);
  }
}

TEST(IntegratedLuminaireFlux, SymmetryWeightsFollowTheZonalComputation) {
  // Quadrant symmetry: plane 0 and plane 90 count half as much as each plane between them.
  const auto planes = [](double h, double) { return h == 0.0 ? 100.0 : (h == 90.0 ? 300.0 : 0); };
  const SlotPhotometry d = Table(1, Steps(0, 180, 5), {0, 45, 90}, planes);
  ASSERT_EQ(d.Symmetry, 2);
  // Mean over the planes: (2 x 100 + 4 x 0 + 2 x 300) / 8 = 100.
  ExpectFlux(d, 4.0 * kPi * 100.0);
  // A full circle: the copy at 360 is not counted twice.
  const auto half = [](double h, double) { return h < 180.0 ? 200.0 : 0.0; };
  const SlotPhotometry full = Table(1, Steps(0, 180, 5), Steps(0, 270, 90), half);
  ASSERT_EQ(full.NumHorzAngles, 5);
  ExpectFlux(full, 4.0 * kPi * 100.0);
}

TEST(IntegratedLuminaireFlux, OnlyTheTabulatedVerticalRangeEmits) {
  const auto uniform = [](double, double) { return 100.0; };
  ExpectFlux(Table(1, Steps(0, 90, 5), {0}, uniform), 2.0 * kPi * 100.0);    // downward half
  ExpectFlux(Table(1, Steps(90, 180, 5), {0}, uniform), 2.0 * kPi * 100.0);  // an uplight
}

// Type B: V names the plane through the horizontal polar axis, H is the latitude inside it
// (the frame of the point illuminance), dOmega = cos H dH dV. A Lambertian floodlight aimed along H
// = V = 0 has I = I0 cos H cos V over the front half.
double TypeBLambert(double h, double v) {
  return 800.0 * std::cos(h * kRad) * std::cos(v * kRad);
}

TEST(IntegratedLuminaireFlux, TypeBLambertianFloodlightGivesPiI0) {
  ExpectFlux(Table(2, Steps(-90, 90, 5), Steps(-90, 90, 5), TypeBLambert), 800.0 * kPi);
  // Tabulated on one side only: the completion mirrors both lists first.
  const SlotPhotometry half = Table(2, Steps(0, 90, 5), Steps(0, 90, 5), TypeBLambert);
  ASSERT_EQ(half.NumVertAngles, 37);
  ASSERT_EQ(half.NumHorzAngles, 37);
  ExpectFlux(half, 800.0 * kPi);
}

TEST(IntegratedLuminaireFlux, TypeBUniformSphereGivesFourPiI) {
  const auto uniform = [](double, double) { return 50.0; };
  ExpectFlux(Table(2, Steps(-180, 180, 5), Steps(-90, 90, 5), uniform), 4.0 * kPi * 50.0);
}

TEST(IntegratedLuminaireFlux, TypeAIsIntegratedAsThePointFormulaReadsIt) {
  // The point formula reads a Type A table as Type C (vertical angle from nadir), so its flux is
  // that of the same table read as Type C. The table of a symmetric headlight with quadrant planes.
  const std::vector<float> angles = Steps(0, 90, 22.5);
  const double rows[5][5] = {{15000, 12000, 8000, 4000, 1000},
                             {14000, 11000, 7500, 3500, 900},
                             {10000, 8000, 5000, 2500, 600},
                             {6000, 5000, 3000, 1500, 400},
                             {2000, 1500, 1000, 500, 150}};
  const auto intensity = [&](double h, double v) {
    return rows[static_cast<int>(h / 22.5)][static_cast<int>(v / 22.5)];
  };
  const SlotPhotometry typeA = Table(3, angles, angles, intensity);
  const SlotPhotometry typeC = Table(1, angles, angles, intensity);
  ASSERT_EQ(typeA.Symmetry, 2);
  EXPECT_EQ(IntegratedLuminaireFlux(typeA), IntegratedLuminaireFlux(typeC));
  // The zone sum by hand: planes weighted 2, 4, 4, 4, 2; each interval's mean intensity times
  // 2 pi (cos g0 - cos g1).
  EXPECT_NEAR(IntegratedLuminaireFlux(typeA), 24035.115, 0.01);
  // A uniform Type A table tabulated from -90 emits only its lower hemisphere, as the point
  // formula sees it (no direction lies at a negative angle from nadir).
  const SlotPhotometry lower =
      Table(3, Steps(-90, 90, 15), Steps(0, 90, 30), [](double, double) { return 100.0; });
  ExpectFlux(lower, 2.0 * kPi * 100.0, kRounding);
}

TEST(IntegratedLuminaireFlux, DegenerateTablesGiveZero) {
  SlotPhotometry empty;
  EXPECT_EQ(IntegratedLuminaireFlux(empty), 0.0);
  SlotPhotometry broken = Table(1, Steps(0, 90, 45), {0}, [](double, double) { return 1.0; });
  broken.Candela.pop_back();
  EXPECT_EQ(IntegratedLuminaireFlux(broken), 0.0);
  EXPECT_EQ(IntegratedLuminaireFlux(Table(1, {0}, {0}, [](double, double) { return 9.0; })), 0.0);
}

TEST(IntegratedLuminaireFlux, AbsolutePhotometryFileGetsItsLumensPerLamp) {
  // Lambertian, 3 lamps, -1 lumens: each lamp carries a third of pi x 900.
  std::string text = "IESNA:LM-63-2002\n[TEST] flux\nTILT=NONE\n3 -1 1 19 1 1 2 0 0 0\n1 1 20\n";
  for (int v = 0; v <= 90; v += 5) text += std::to_string(v) + " ";
  text += "\n0\n";
  for (int v = 0; v <= 90; v += 5) text += std::to_string(900.0 * std::cos(v * kRad)) + " ";
  text += "\n";
  SlotPhotometry slot;
  ASSERT_TRUE(ReadIESText(slot, text, "lambert.ies").ok);
  EXPECT_TRUE(slot.LumensFromIntensities);
  EXPECT_EQ(slot.NumLamps, 3);
  EXPECT_NEAR(slot.LumensPerLamp, 900.0 * kPi / 3.0, 0.003 * 900.0 * kPi / 3.0);
  EXPECT_EQ(slot.UserLumens, slot.LumensPerLamp);
  EXPECT_NEAR(IntegratedLuminaireFlux(slot), 3.0 * slot.LumensPerLamp, 1e-3);
}

}  // namespace
}  // namespace veltaro
