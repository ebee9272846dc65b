#include <gtest/gtest.h>

#include "engine/core/DecimalText.h"
#include "engine/editors/PlacementCellEdit.h"

namespace veltaro {
namespace {

using Action = PlacementCellEdit::Action;

TEST(ParseDecimalText, CompleteNumbersOnly) {
  const std::pair<const char*, double> good[] = {{"12", 12.0}, {"-12.5", -12.5}, {"+.5", 0.5},
                                                 {"007", 7.0}, {"5.", 5.0},      {"-.25", -0.25}};
  for (auto [text, value] : good) {
    const auto v = ParseDecimalText(text);
    ASSERT_TRUE(v.has_value()) << text;
    EXPECT_DOUBLE_EQ(*v, value) << text;
  }
  for (const char* text : {"", "-", "+", ".", "-.", "1.2.3", "1e5", "1,5", " 1", "12a"})
    EXPECT_FALSE(ParseDecimalText(text).has_value()) << '"' << text << '"';
}

TEST(FormatPlainNumber, ReadsBackToTheSameValue) {
  const std::pair<double, const char*> cases[] = {
      {2675.0, "2675"}, {1234.5, "1234.5"}, {0.125, "0.125"},   {12345678.0, "12345678"},
      {-0.0, "0"},      {-3.25, "-3.25"},   {1.0 / 3, "0.333"}, {1e-9, "0"}};
  for (auto [value, text] : cases) {
    EXPECT_EQ(FormatPlainNumber(value), text);
    EXPECT_TRUE(ParseDecimalText(FormatPlainNumber(value)).has_value()) << text;
  }
}

struct CellCase {
  PlacementCell cell;
  const char* text;
  Action action;
  double value;
  const char* rewrite;
};

TEST(PlacementCellEdit, ClampsByRewritingTheText) {
  // Room 4.567 m wide, 6 m long, ceiling 2.7 m.
  const PlacementCellLimits limits{4.567, 6.0, 2.7};
  const CellCase cases[] = {
      {PlacementCell::X, "", Action::Ignore, 0, ""},
      {PlacementCell::X, "-", Action::Ignore, 0, ""},
      {PlacementCell::Y, "+", Action::Ignore, 0, ""},
      {PlacementCell::Rotation, ".", Action::Ignore, 0, ""},
      {PlacementCell::X, "-5", Action::Accept, 0.0, "0.00"},
      {PlacementCell::X, "2.5", Action::Accept, 2.5, ""},
      {PlacementCell::X, "0", Action::Accept, 0.0, ""},
      {PlacementCell::X, "4.567", Action::Accept, 4.567, ""},
      // The bound's text rounds up to 4.57; the bound itself is what gets stored.
      {PlacementCell::X, "9", Action::Accept, 4.567, "4.57"},
      {PlacementCell::Y, "6.01", Action::Accept, 6.0, "6.00"},
      {PlacementCell::Y, "-0.1", Action::Accept, 0.0, "0.00"},
      {PlacementCell::Height, "2.7", Action::Accept, 2.7, ""},
      {PlacementCell::Height, "3", Action::Accept, 2.7, "2.70"},
      {PlacementCell::Height, "-1", Action::Accept, 0.0, "0.00"},
      {PlacementCell::Rotation, "-180", Action::Accept, -180.0, ""},
      {PlacementCell::Rotation, "-181", Action::Accept, -180.0, "-180"},
      {PlacementCell::Rotation, "270", Action::Accept, 180.0, "180"},
      {PlacementCell::Rotation, "45", Action::Accept, 45.0, ""},
  };
  for (const CellCase& c : cases) {
    const PlacementCellEdit e = EvaluatePlacementCellEdit(c.cell, c.text, limits);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(e.action, c.action);
    if (c.action == Action::Accept) {
      EXPECT_DOUBLE_EQ(e.value, c.value);
      EXPECT_EQ(e.rewrite, c.rewrite);
    }
  }
}

TEST(PlacementCellEdit, RefusesWhatIsNotANumber) {
  const PlacementCellLimits limits{4.0, 6.0, 2.7};
  for (auto cell :
       {PlacementCell::X, PlacementCell::Y, PlacementCell::Height, PlacementCell::Rotation}) {
    for (const char* text : {"1a", "1,5", "1e3", "1.2.3", " 1"}) {
      const PlacementCellEdit e = EvaluatePlacementCellEdit(cell, text, limits);
      EXPECT_EQ(e.action, Action::Restore) << text;
      EXPECT_EQ(e.message, "Real numbers, please!");
    }
  }
}

}  // namespace
}  // namespace veltaro
