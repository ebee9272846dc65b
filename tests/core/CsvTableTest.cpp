#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/CsvTable.h"
#include "engine/core/DataFiles.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

TEST(CsvTable, ReadsHeaderRowsQuotesAndLines) {
  const auto table = ParseCsvTable(
      "\xEF\xBB\xBFid,name,value\r\n# a comment\n\n7, \"Main St, north\" ,1.5\n8,\"say "
      "\"\"hi\"\"\",\n",
      "inv.csv");
  ASSERT_TRUE(table.ok()) << table.message().FullText();
  ASSERT_EQ(table->header, (std::vector<std::string>{"id", "name", "value"}));
  ASSERT_EQ(table->rows.size(), 2u);
  EXPECT_EQ(table->Cell(0, 1), "Main St, north");
  EXPECT_EQ(table->Cell(1, 1), "say \"hi\"");
  EXPECT_EQ(table->lines, (std::vector<int>{4, 5}));
  EXPECT_EQ(*table->Column("value"), 2u);
  EXPECT_FALSE(table->Column("Value").has_value());
  EXPECT_DOUBLE_EQ(table->Number(0, 2).value(), 1.5);
  EXPECT_TRUE(table->IsEmpty(1, 2));
}

struct BadCell {
  const char* cell;
  const char* detail;
};

TEST(CsvTable, RefusesCellsThatAreNoNumberNamingLineAndColumn) {
  for (const BadCell& c : {BadCell{"", "t.csv line 2, column b: the cell is empty"},
                           BadCell{"1.5x", "t.csv line 2, column b: '1.5x' is not a number"},
                           BadCell{"nan", "t.csv line 2, column b: 'nan' is not a number"},
                           BadCell{"1e999", "t.csv line 2, column b: '1e999' is not a number"}}) {
    const auto table = ParseCsvTable(std::string("a,b\n1,") + c.cell + "\n", "t.csv");
    ASSERT_TRUE(table.ok());
    const auto number = table->Number(0, 1);
    ASSERT_FALSE(number.ok()) << c.cell;
    EXPECT_EQ(number.message().detail, c.detail);
  }
}

TEST(CsvTable, RefusesRaggedRowsOpenQuotesAndNoHeader) {
  EXPECT_EQ(ParseCsvTable("a,b\n1,2,3\n", "t.csv").message().detail,
            "t.csv line 2: 3 cells where the header has 2");
  EXPECT_EQ(ParseCsvTable("a,b\n\"1,2\n", "t.csv").message().detail,
            "t.csv line 2: a quote is not closed");
  EXPECT_EQ(ParseCsvTable("\n# only\n", "t.csv").message().detail, "t.csv: it has no header line");
}

TEST(DataFiles, FindsTablesInTheFolderNamedByTheEnvironmentFirst) {
  testing::TempFolder folder;
  const std::string own = folder.path().string() + "/standards";
  ASSERT_EQ(std::system(("mkdir -p '" + own + "'").c_str()), 0);
  std::ofstream(own + "/mine.csv") << "a\n1\n";
  ::setenv("VELTARO_DATA_DIR", folder.path().c_str(), 1);
  const auto found = FindDataFile("standards/mine.csv");
  const auto missing = FindDataFile("standards/none.csv");
  ::unsetenv("VELTARO_DATA_DIR");
  ASSERT_TRUE(found.ok());
  EXPECT_EQ(found.value(), own + "/mine.csv");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.message().detail.find(folder.path().string()), std::string::npos);
}

TEST(DataFiles, TheBuildFindsTheTablesItShips) {
  for (const char* name : {"glare/guth-position-index.csv", "road-surfaces/R3.csv",
                           "standards/en13201-2-classes.csv", "standards/bug-thresholds.csv"}) {
    const auto path = FindDataFile(name);
    ASSERT_TRUE(path.ok()) << path.message().FullText();
    EXPECT_TRUE(ReadCsvTable(path.value()).ok()) << name;
  }
}

}  // namespace
}  // namespace veltaro
