#include "engine/core/RequirementTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/MaintenanceFactorParts.h"
#include "engine/core/RequirementCheck.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

// The shipped tables are part of the source tree (data/standards), which a build always finds.
CsvTable Shipped(RequirementTable table) {
  Result<CsvTable> rows = ReadRequirementTable(table);
  EXPECT_TRUE(rows.ok()) << (rows.ok() ? "" : rows.message().FullText());
  return rows.ok() ? rows.value() : CsvTable{};
}

TEST(RequirementTables, AnIndoorTaskKeepsItsRowsValuesWithTheTableAndLine) {
  const CsvTable tasks = Shipped(RequirementTable::IndoorTasks);
  const Result<CalculationRequirements> r =
      RequirementsFromTable(RequirementTable::IndoorTasks, tasks, "offices: technical drawing");
  ASSERT_TRUE(r.ok()) << r.message().FullText();
  EXPECT_EQ(r->Table, "en12464-1-tasks.csv");
  EXPECT_EQ(r->Choice, "Offices: technical drawing");
  EXPECT_EQ(r->Line, 4);
  EXPECT_EQ(r->SourceText(), "Offices: technical drawing, en12464-1-tasks.csv line 4");
  // The row: 750 lx, Uo 0.70, UGR 16, Ra 80 (not a calculated figure), Ez 150, walls 150,
  // ceiling 100.
  const std::vector<std::pair<RequiredValue, double>> expected{
      {RequiredValue::Em, 750.0}, {RequiredValue::Uo, 0.70},     {RequiredValue::Ugr, 16.0},
      {RequiredValue::Ez, 150.0}, {RequiredValue::Ewall, 150.0}, {RequiredValue::Eceiling, 100.0}};
  for (const auto& [value, number] : expected) {
    ASSERT_TRUE(r->Value(value).has_value()) << Info(value).criterion;
    EXPECT_DOUBLE_EQ(*r->Value(value), number) << Info(value).criterion;
  }
  EXPECT_FALSE(r->IsRoadClass());
}

TEST(RequirementTables, SportsClassesAreChosenByTheFieldsSport) {
  const CsvTable sports = Shipped(RequirementTable::SportsClasses);
  EXPECT_EQ(RequirementChoices(RequirementTable::SportsClasses, sports, CalcKind::Tennis),
            (std::vector<std::string>{"Tennis I", "Tennis II", "Tennis III"}));
  // The field with its running track is lit for football or for athletics.
  EXPECT_EQ(RequirementChoices(RequirementTable::SportsClasses, sports, CalcKind::FootballTrack),
            (std::vector<std::string>{"Football I", "Football II", "Football III", "Athletics I",
                                      "Athletics II", "Athletics III"}));
  const Result<CalculationRequirements> r =
      RequirementsFromTable(RequirementTable::SportsClasses, sports, "Tennis II");
  ASSERT_TRUE(r.ok()) << r.message().FullText();
  EXPECT_DOUBLE_EQ(*r->Value(RequiredValue::Em), 300.0);
  EXPECT_DOUBLE_EQ(*r->Value(RequiredValue::Uo), 0.70);
  EXPECT_FALSE(r->Value(RequiredValue::Ugr).has_value());
}

TEST(RequirementTables, ARoadClassKeepsEveryValueOfItsRow) {
  const CsvTable classes = Shipped(RequirementTable::RoadClasses);
  const std::vector<std::string> names =
      RequirementChoices(RequirementTable::RoadClasses, classes, CalcKind::Roadway);
  ASSERT_EQ(names.size(), 21u);
  EXPECT_EQ(names.front(), "M1");
  const Result<CalculationRequirements> r =
      RequirementsFromTable(RequirementTable::RoadClasses, classes, "m3");
  ASSERT_TRUE(r.ok()) << r.message().FullText();
  EXPECT_EQ(r->Choice, "M3");
  EXPECT_EQ(r->Line, 4);
  EXPECT_EQ(r->ClassColumns, (std::vector<std::string>{"L_avg_min_cd_m2", "Uo_min", "Ul_min",
                                                       "TI_max_percent", "REI_min"}));
  EXPECT_EQ(r->ClassValues, (std::vector<double>{1.00, 0.40, 0.60, 15, 0.30}));
  EXPECT_FALSE(r->Empty());
}

TEST(RequirementTables, OnlyRoomsFieldsAndTheRoadChooseFromATable) {
  EXPECT_EQ(RequirementTableOf(CalcKind::IndoorQuick), RequirementTable::IndoorTasks);
  EXPECT_EQ(RequirementTableOf(CalcKind::Football), RequirementTable::SportsClasses);
  EXPECT_EQ(RequirementTableOf(CalcKind::Roadway), RequirementTable::RoadClasses);
  EXPECT_FALSE(RequirementTableOf(CalcKind::CustomArea).has_value());
  EXPECT_FALSE(RequirementTableOf(CalcKind::BuildingExterior).has_value());
}

// The shipped copies are the shared tables' rows: every row of either reads to the same values.
TEST(RequirementTables, TheShippedTablesHoldTheSharedTablesRows) {
  const std::filesystem::path shared =
      std::filesystem::path(VELTARO_CORPUS_DIR).parent_path() / "standards";
  if (!std::filesystem::is_directory(shared))
    GTEST_SKIP() << "the shared standards tables are not at " << shared;
  for (const RequirementTable table :
       {RequirementTable::IndoorTasks, RequirementTable::SportsClasses,
        RequirementTable::RoadClasses}) {
    const std::string file = std::filesystem::path(RequirementTableFile(table)).filename();
    const Result<CsvTable> theirs = ReadRequirementTable(table, (shared / file).string());
    ASSERT_TRUE(theirs.ok()) << theirs.message().FullText();
    const CsvTable ours = Shipped(table);
    for (const CalcKind kind :
         {CalcKind::IndoorQuick, CalcKind::Tennis, CalcKind::Volleyball, CalcKind::Basketball,
          CalcKind::Football, CalcKind::FootballTrack, CalcKind::Roadway}) {
      if (RequirementTableOf(kind) != table) continue;
      const std::vector<std::string> names = RequirementChoices(table, ours, kind);
      EXPECT_EQ(names, RequirementChoices(table, theirs.value(), kind)) << file;
      for (const std::string& name : names) {
        const Result<CalculationRequirements> a = RequirementsFromTable(table, ours, name);
        const Result<CalculationRequirements> b =
            RequirementsFromTable(table, theirs.value(), name);
        ASSERT_TRUE(a.ok() && b.ok()) << file << " " << name;
        EXPECT_EQ(a.value(), b.value()) << file << " " << name;
      }
    }
  }
}

struct BadTable {
  RequirementTable table;
  const char* text;
  const char* choice;
  const char* message;
  const char* detail;
};

TEST(RequirementTables, BadRowsAndUnknownNamesAreRefusedWithTheirPlace) {
  for (const BadTable& c : {
           BadTable{RequirementTable::IndoorTasks, "task,Em_lx,Uo_min\nOffice,500,0.6\nLab,x,0.7\n",
                    "Lab", "Bad table value", "t.csv line 3, column Em_lx: 'x' is not a number"},
           BadTable{RequirementTable::IndoorTasks, "task,Em_lx,Uo_min\nOffice,500,0.6\n", "Lab",
                    "The task \"Lab\" is not in the requirement table.", "t.csv"},
           BadTable{RequirementTable::SportsClasses,
                    "sport,setting,class,Eh_avg_lx,Emin_over_Eavg_min\nTennis,outdoor,I,500,7O\n",
                    "Tennis I", "Bad table value",
                    "t.csv line 2, column Emin_over_Eavg_min: '7O' is not a number"},
           BadTable{RequirementTable::RoadClasses, "class,L_avg_min_cd_m2\nM1,2.0\n", "M9",
                    "The lighting class \"M9\" is not in the requirement table.", "t.csv"},
           BadTable{RequirementTable::RoadClasses,
                    "class,L_avg_min_cd_m2,TI_max_percent\nM1,2.0,1O\n", "M1", "Bad table value",
                    "t.csv line 2, column TI_max_percent: '1O' is not a number"},
       }) {
    const Result<CsvTable> rows = ParseCsvTable(c.text, "t.csv");
    ASSERT_TRUE(rows.ok()) << rows.message().FullText();
    const Result<CalculationRequirements> r =
        RequirementsFromTable(c.table, rows.value(), c.choice);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.message().text, c.message);
    EXPECT_EQ(r.message().detail, c.detail);
  }
}

TEST(RequirementTables, AReplacedTableMustKeepTheColumnsItIsKnownBy) {
  testing::TempFolder folder;
  const std::string path = folder / "my-tasks.csv";
  testing::WriteText(path, "task,E_lx\nOffice,500\n");
  const Result<CsvTable> rows = ReadRequirementTable(RequirementTable::IndoorTasks, path);
  ASSERT_FALSE(rows.ok());
  EXPECT_EQ(rows.message().text, "The requirement table has no column \"Em_lx\".");
  EXPECT_EQ(rows.message().detail, "my-tasks.csv");
}

// A limit reached exactly is met; a hair beyond it on the wrong side is not.
TEST(RequirementCheck, PassesAtItsLimitAndFailsJustBeyondIt) {
  struct Case {
    RequirementSense sense;
    double reached;
    double required;
    bool passes;
  };
  for (const Case& c : {Case{RequirementSense::AtLeast, 500.0, 500.0, true},
                        Case{RequirementSense::AtLeast, 500.001, 500.0, true},
                        Case{RequirementSense::AtLeast, 499.999, 500.0, false},
                        Case{RequirementSense::AtMost, 19.0, 19.0, true},
                        Case{RequirementSense::AtMost, 18.999, 19.0, true},
                        Case{RequirementSense::AtMost, 19.001, 19.0, false}}) {
    RequirementCheck row;
    row.Sense = c.sense;
    row.Reached = c.reached;
    row.Required = c.required;
    EXPECT_EQ(row.Passed(), c.passes) << c.reached << " against " << c.required;
    row.NotChecked = "The grid gives the horizontal illuminance.";
    EXPECT_FALSE(row.Passed()) << "a row not checked never passes";
  }
}

TEST(MaintenanceFactorParts, TheFactorIsTheProductOfItsParts) {
  struct Case {
    MaintenanceFactorParts parts;
    double product;  // by hand
  };
  for (const Case& c : {Case{{1.0f, 1.0f, 1.0f, 1.0f}, 1.0},
                        Case{{0.9f, 0.95f, 0.85f, 0.9f}, 0.654075},  // 0.855 x 0.765
                        Case{{0.8f, 1.0f, 0.5f, 1.0f}, 0.4}}) {
    EXPECT_FLOAT_EQ(MaintenanceFactorOf(c.parts), static_cast<float>(c.product));
  }
}

}  // namespace
}  // namespace veltaro
