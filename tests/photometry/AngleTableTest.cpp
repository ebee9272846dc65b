// The angle-table module serves the literal formulas and the row kernels alike: its indexed and
// guessed lookups must find what the literal interval search finds, on every kind of axis.

#include "engine/photometry/AngleTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/photometry/IntensityLookup.h"
#include "engine/photometry/PointIlluminance.h"
#include "engine/photometry/RowLookup.h"
#include "tests/support/PhotometryTables.h"

namespace veltaro {
namespace {

using Steps = AngleAxis::Steps;

struct AxisCase {
  std::string name;
  std::vector<float> angles;
  Steps steps;
};

std::vector<AxisCase> Axes() {
  return {
      {"even 2.5", testing::AngleRange(0, 90, 2.5), Steps::Exact},
      {"even 1.25 from -45", testing::AngleRange(-45, 45, 1.25), Steps::Exact},
      // Steps of a tenth are not exact in single precision but lie within a millionth of one.
      {"tenths", {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}, Steps::Exact},
      {"nearly even", {0, 1, 2.2f, 3, 3.9f, 5}, Steps::Guessed},
      {"uneven", {0, 1, 3, 7, 15, 30, 45, 60, 75, 90}, Steps::Searched},
      {"two angles", {10, 20}, Steps::Exact},
      {"single", {0}, Steps::Searched},
      {"repeated", {0, 1, 1, 2}, Steps::Searched},
  };
}

TEST(AngleAxis, ClassifiesHowAnAxisIsStepped) {
  for (const AxisCase& c : Axes()) {
    const AngleAxis axis = ClassifyAxis(c.angles.data(), static_cast<int>(c.angles.size()));
    EXPECT_EQ(axis.steps, c.steps) << c.name;
    EXPECT_EQ(axis.first, c.angles.front()) << c.name;
    EXPECT_EQ(axis.last, c.angles.back()) << c.name;
  }
}

// Values to look up on an axis: at, just beside, between and beyond each angle, and NaN.
std::vector<double> ProbesOf(const std::vector<float>& angles) {
  std::vector<double> probes{-1e300, 1e300, std::numeric_limits<double>::quiet_NaN()};
  for (size_t k = 0; k < angles.size(); ++k) {
    for (double d : {-1e-9, 0.0, 1e-9, -0.7, 0.3}) probes.push_back(angles[k] + d);
    if (k + 1 < angles.size()) probes.push_back(0.5 * (angles[k] + angles[k + 1]));
  }
  return probes;
}

TEST(Locate, FindsWhatTheLiteralSearchFinds) {
  for (const AxisCase& c : Axes()) {
    if (c.name == "repeated") continue;  // the reader refuses such tables
    const int n = static_cast<int>(c.angles.size());
    const float* a = c.angles.data();
    const AngleAxis axis = ClassifyAxis(a, n);
    // Intensities with a kink at every angle, so that the wrong interval shows.
    std::vector<float> candela;
    for (int k = 0; k < n; ++k) candela.push_back(static_cast<float>(100 + 37 * (k % 3) + k * k));
    const std::ptrdiff_t next = n > 1 ? 1 : 0;
    for (const double v : ProbesOf(c.angles)) {
      SCOPED_TRACE(c.name + " at " + std::to_string(v));
      int i = -1;
      double f = -1.0;
      const bool found = Locate(axis, v, i, f);
      ASSERT_EQ(found, InRange(a, n, v));
      if (!found) continue;
      const int literal = FindInterval(a, n, v);
      const double expected = VerticalInterpolation(&candela[static_cast<size_t>(literal)], next,
                                                    Fraction(a, n, literal, v));
      const double got = VerticalInterpolation(&candela[static_cast<size_t>(i)], next, f);
      if (axis.steps == Steps::Exact) {
        // On the even grid, off the tabulated angles by a millionth of a step at most.
        EXPECT_NEAR(got, expected, 1e-5 * expected);
      } else {
        EXPECT_EQ(i, literal);
        EXPECT_EQ(f, Fraction(a, n, literal, v));
      }
    }
  }
}

TEST(WrapToFullTurn, BringsAnyAngleIntoATurn) {
  const double cases[][2] = {{0, 0},      {360, 360}, {-30, 330},  {370, 10},      {725, 5},
                             {-725, 355}, {1090, 10}, {-1000, 80}, {359.5, 359.5}, {-0.25, 359.75}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(WrapToFullTurn(c[0]), c[1]) << c[0];
}

// Tables of every symmetry code, even and uneven steps, and Type B.
std::vector<SlotPhotometry> Tables() {
  const auto shape = [](double h, double v) { return 100.0 + 3.0 * h + 0.5 * v * v / 10.0; };
  return {
      testing::MakeTable(testing::AngleRange(0, 90, 2.5), testing::AngleRange(0, 90, 15), shape),
      testing::MakeTable(testing::AngleRange(0, 180, 5), testing::AngleRange(90, 270, 22.5), shape),
      testing::MakeTable(testing::AngleRange(0, 90, 10), testing::AngleRange(0, 180, 10), shape),
      testing::MakeTable({0, 1, 3, 7, 15, 30, 45, 60, 75, 90}, {0, 10, 45, 100, 200, 300, 360},
                         shape),
      testing::MakeRotational(testing::AngleRange(0, 85, 5),
                              [](double g) { return 1000.0 - 5.0 * g; }),
      testing::MakeTable(testing::AngleRange(-30, 30, 7.5), testing::AngleRange(-30, 30, 7.5),
                         shape, true, 0),
      testing::MakeTable({-20, -5, 0, 2, 12, 40}, {-33, -10, 0, 10, 33}, shape, true, 0),
  };
}

// The row kernels' scalar second pass gives what TypeBIntensity and TypeCIntensity give, for
// horizontal angles already wrapped and folded, inside, on and outside the tables.
TEST(IntensityLookup, RowAgreesWithThePhotometryLookups) {
  const std::vector<SlotPhotometry> tables = Tables();
  for (size_t t = 0; t < tables.size(); ++t) {
    const SlotPhotometry& slot = tables[t];
    const IntensityLookup lookup(slot);
    const bool verticalOnly = !slot.IsTypeB && slot.Symmetry == 1;
    std::vector<double> horz, vert;
    for (double a = -400.0; a <= 400.0; a += 1.37) horz.push_back(a);
    for (double b = -100.0; b <= 200.0; b += 0.91) vert.push_back(b);
    for (float h : slot.HorzAngles)
      for (double d : {-1e-9, 0.0, 1e-9}) horz.push_back(h + d);
    for (float v : slot.VertAngles)
      for (double d : {-1e-9, 0.0, 1e-9}) vert.push_back(v + d);
    for (const double a : horz) {
      const double folded =
          slot.IsTypeB ? a : FoldHorizontalAngle(slot.Symmetry, WrapToFullTurn(a));
      for (const double b : vert) {
        // A rotational lookup reads the vertical angle as it stands; TypeC mirrors it about 0.
        if (verticalOnly && b < 0.0) continue;
        const double expected =
            slot.IsTypeB ? TypeBIntensity(slot, a, b) : TypeCIntensity(slot, b, a);
        const double factor = 1.0;
        float got = -1.0f;
        if (verticalOnly)
          lookup.Row<true>(1, &folded, &b, &factor, &got);
        else
          lookup.Row<false>(1, &folded, &b, &factor, &got);
        ASSERT_NEAR(got, expected, 1e-6 * std::fabs(expected))
            << "table " << t << " at " << a << ", " << b;
      }
    }
  }
}

// On evenly stepped tables the kernels index on vector lanes; at, between and beyond every
// tabulated angle they must find what the scalar pass finds, bit for bit.
TEST(IntensityLookup, LaneIndexingAgreesWithTheScalarPass) {
  const std::vector<SlotPhotometry> all = Tables();
  for (size_t t = 0; t < all.size(); ++t) {
    const SlotPhotometry& slot = all[t];
    const bool verticalOnly = slot.NumHorzAngles == 1;
    const IntensityLookup lookup(slot);
    if (!lookup.Indexable(verticalOnly)) continue;
    const IntensityLookup::Indexing indexing = lookup.RowIndexing();
    std::vector<double> hs{-1e300, std::nan("")}, vs{1e300, std::nan("")};
    for (float h : slot.HorzAngles)
      for (double d : {-1e-9, 0.0, 1e-9, 0.4}) hs.push_back(h + d);
    for (float v : slot.VertAngles)
      for (double d : {-1e-9, 0.0, 1e-9, 0.3}) vs.push_back(v + d);
    int checked = 0;
    for (double h : hs)
      for (size_t k = 0; k + 1 < vs.size(); k += 2) {
        RowBlock block;
        const lanes::Pair vert{vs[k], vs[k + 1]}, horz{h, h}, factor{1.0, 1.0};
        float out[2];
        if (verticalOnly) {
          lanes::Stage<lanes::Pair, true, true>(indexing, block, 0, vert, horz, factor);
          FinishRowBlock<true, true>(lookup, block, 2, out);
        } else {
          lanes::Stage<lanes::Pair, true, false>(indexing, block, 0, vert, horz, factor);
          FinishRowBlock<true, false>(lookup, block, 2, out);
        }
        for (int lane = 0; lane < 2; ++lane) {
          const double v = vs[k + static_cast<size_t>(lane)];
          const double one = 1.0;
          float expected = -1.0f;
          if (verticalOnly)
            lookup.Row<true>(1, &h, &v, &one, &expected);
          else
            lookup.Row<false>(1, &h, &v, &one, &expected);
          ASSERT_EQ(out[lane], expected) << "table " << t << " at " << h << ", " << v;
          ++checked;
        }
      }
    EXPECT_GT(checked, 0) << t;
  }
}

}  // namespace
}  // namespace veltaro
