// What `veltaro-cli batch` writes: each segment as `road` evaluates the project made from its
// row, the rows at fault with their error and the others their results, and the same file
// whatever the threads and the shards, also when GNU parallel runs the shards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/CsvTable.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/road/RoadBatch.h"
#include "engine/road/RoadInventory.h"
#include "engine/road/RoadSegment.h"
#include "tests/cli/CliRun.h"
#include "tests/cli/MiniJson.h"

namespace veltaro {
namespace {

using testing::ExamplesFolder;
using testing::JsonValue;
using testing::Quoted;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteText;

class BatchCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
    std::filesystem::create_directory(folder_.path() / "lamps");
    std::filesystem::copy_file(ExamplesFolder() / "VX-R5.IES",
                               folder_.path() / "lamps" / "VX-R5.IES");
  }

  std::string Inventory(const std::string& rows) {
    const std::string path = folder_ / "inventory.csv";
    WriteText(path,
              "id,street,arrangement,road_width,lanes,spacing,height,arm,tilt,photometry,lumens,"
              "surface,class,maintenance_factor\n" +
                  rows);
    return path;
  }

  static CsvTable Results(const std::string& text) {
    Result<CsvTable> t = ParseCsvTable(text, "results.csv");
    EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.message().FullText());
    return t.ok() ? t.value() : CsvTable{};
  }

  TempFolder folder_;
};

// Seven streets of every arrangement, lumens given and not, lanes from 1 to 4, a field longer
// than 30 m, every kind of class.
const char* const kStreets =
    "A1,Elm Street,single,7,2,30,8,1.5,5,lamps/VX-R5.IES,,R3,M4,0.8\n"
    "A2,Harbour Road,opposite,12,4,35,10,2,0,lamps/VX-R5.IES,10000,R3,M3,0.85\n"
    "A3,Mill Lane,stagger,9,2,30,8,1,10,lamps/VX-R5.IES,6000,R2,M4,0.8\n"
    "A4,Station Avenue,double-arm,14,4,32,10,2,0,lamps/VX-R5.IES,,C2,M3,0.8\n"
    "A5,Church Walk,single,5,1,25,6,0.5,0,lamps/VX-R5.IES,4000,R3,P2,0.8\n"
    "A6,Ring Road,single,10,3,40,10,1.5,0,lamps/VX-R5.IES,12000,R4,C3,0.9\n"
    "A7,Back Lane,single,6,2,30,7,1,0,lamps/VX-R5.IES,,R1,,1\n";

TEST_F(BatchCommand, EachSegmentIsWhatRoadGivesForTheProjectOfItsRow) {
  const std::string inventory = Inventory(kStreets);
  const std::string out = folder_ / "results.csv";
  const auto run = RunCli(folder_, {"batch", inventory, "--out", out});
  ASSERT_EQ(run.status, 0) << run.err;
  const CsvTable results = Results(ReadText(out));
  ASSERT_EQ(results.rows.size(), 7u);
  const std::vector<std::string> header(std::begin(kRoadBatchColumns), std::end(kRoadBatchColumns));
  std::vector<std::string> expectedHeader = header;
  expectedHeader.push_back("street");
  EXPECT_EQ(results.header, expectedHeader);

  // The projects the rows stand for, saved and evaluated by `road` one by one.
  Result<CsvTable> table = ReadCsvTable(inventory);
  ASSERT_TRUE(table.ok());
  Result<RoadInventory> inv = ReadRoadInventory(table.value(), folder_.path().string());
  ASSERT_TRUE(inv.ok());
  const char* const keys[] = {
      "AverageLuminance",     "Uo", "Ul", "TI", "REI", "AverageIlluminance", "MinimumIlluminance",
      "IlluminanceUniformity"};
  for (size_t i = 0; i < inv->rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    const RoadSegment& segment = inv->rows[i].segment.value();
    SlotPhotometry file;
    ASSERT_TRUE(ReadPhotometricFile(file, segment.photometry));
    std::unique_ptr<ProjectModel> model =
        RoadSegmentProject(segment, RoadSegmentSlot(file, segment.lumens).value());
    model->ProjectFileName = folder_ / ("segment" + std::to_string(i) + ".KRV");
    model->Name = "Segment";
    ASSERT_TRUE(WriteProjectFile(*model));
    const std::string json = folder_ / "road.json";
    const auto road = RunCli(folder_, {"road", model->ProjectFileName, "--json", json});
    const bool classed = !segment.description.LightingClass.empty();
    ASSERT_TRUE(road.status == 0 || (classed && road.status == 8)) << road.err;
    EXPECT_EQ(road.err.find("too short"), std::string::npos) << road.err;
    const std::optional<JsonValue> doc = testing::JsonReader::Parse(ReadText(json));
    ASSERT_TRUE(doc);
    const JsonValue& carriageway = (*doc)["Carriageway"];

    EXPECT_EQ(results.Cell(i, 0), inv->rows[i].id);
    for (const char* key : keys) {
      const size_t column = *results.Column(key);
      Result<double> batch = results.Number(i, column);
      ASSERT_TRUE(batch.ok()) << key;
      EXPECT_EQ(batch.value(), carriageway[key].number) << key;
    }
    const std::string pass = results.Cell(i, *results.Column("pass"));
    const std::string error = results.Cell(i, *results.Column("error"));
    EXPECT_EQ(error, "");
    if (classed) {
      EXPECT_EQ(pass, road.status == 0 ? "yes" : "no");
      EXPECT_EQ(pass, (*doc)["Class"]["Pass"].boolean ? "yes" : "no");
      EXPECT_EQ(results.Cell(i, *results.Column("class")), (*doc)["Class"]["Name"].text);
    } else {
      EXPECT_EQ(pass, "");
    }
  }
}

TEST_F(BatchCommand, RowsAtFaultGiveTheirErrorAndTheOthersTheirResults) {
  const std::string inventory = Inventory(
      "B1,Good,single,7,2,30,8,1.5,5,lamps/VX-R5.IES,,R3,M4,0.8\n"
      "B2,No File,single,7,2,30,8,1.5,5,lamps/VX-R9.IES,,R3,M4,0.8\n"
      "B3,No Width,single,0,2,30,8,1.5,5,lamps/VX-R5.IES,,R3,M4,0.8\n"
      "B4,No Class,single,7,2,30,8,1.5,5,lamps/VX-R5.IES,,R3,M9,0.8\n"
      "\"B5, east\",Good,single,7,2,30,8,1.5,5,lamps/VX-R5.IES,,R3,M4,0.8\n");
  const auto run = RunCli(folder_, {"batch", inventory, "--out", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  const CsvTable results = Results(run.out);
  ASSERT_EQ(results.rows.size(), 5u);
  const size_t error = *results.Column("error");
  const size_t average = *results.Column("AverageLuminance");
  struct Expected {
    std::string id;
    std::string street;
    std::string error;  // a part of it; empty: evaluated
  };
  const Expected expected[] = {
      {"B1", "Good", ""},
      {"B2", "No File",
       "Unable to find IES file " + (folder_.path() / "lamps" / "VX-R9.IES").string()},
      {"B3", "No Width", "Lane Width must be greater than zero!"},
      {"B4", "No Class", "\"M9\""},
      {"B5, east", "Good", ""},
  };
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(results.Cell(i, 0), expected[i].id);
    EXPECT_EQ(results.Cell(i, *results.Column("street")), expected[i].street);
    if (expected[i].error.empty()) {
      EXPECT_EQ(results.Cell(i, error), "");
      EXPECT_TRUE(results.Number(i, average).ok());
    } else {
      EXPECT_NE(results.Cell(i, error).find(expected[i].error), std::string::npos)
          << results.Cell(i, error);
      EXPECT_TRUE(results.IsEmpty(i, average));
      EXPECT_EQ(results.Cell(i, *results.Column("pass")), "");
    }
  }
  // The same street gives the same figures wherever it stands.
  EXPECT_EQ(results.Cell(0, average), results.Cell(4, average));
  EXPECT_NE(run.err.find("5 segments of 5: 2 evaluated, 3 not"), std::string::npos) << run.err;
}

TEST_F(BatchCommand, ShardsConcatenateIntoTheWholeRunWhateverTheThreads) {
  const std::string inventory = Inventory(kStreets);
  const auto whole = RunCli(folder_, {"batch", inventory, "--out", "-", "--threads", "1"});
  ASSERT_EQ(whole.status, 0) << whole.err;
  const auto threaded = RunCli(folder_, {"batch", inventory, "--out", "-", "--threads", "4"});
  EXPECT_EQ(threaded.out, whole.out);
  for (int n : {2, 3, 7, 9}) {
    std::string joined;
    for (int k = 1; k <= n; ++k) {
      const std::string shard = std::to_string(k) + "/" + std::to_string(n);
      const auto run = RunCli(folder_, {"batch", inventory, "--out", "-", "--shard", shard});
      ASSERT_EQ(run.status, 0) << shard << ": " << run.err;
      // Only the first shard has the header line.
      EXPECT_EQ(run.out.rfind("id,", 0) == 0, k == 1) << shard;
      joined += run.out;
    }
    EXPECT_EQ(joined, whole.out) << n << " shards";
  }
  for (const char* bad : {"0/4", "5/4", "2", "a/b", "1/0"}) {
    const auto run = RunCli(folder_, {"batch", inventory, "--out", "-", "--shard", bad});
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_NE(run.err.find("--shard needs K/N"), std::string::npos) << run.err;
  }
}

TEST_F(BatchCommand, FourShardsThroughGnuParallelGiveTheSingleRun) {
  if (std::system("command -v parallel >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "GNU parallel is not installed (Debian package parallel)";
  const std::string inventory = Inventory(kStreets);
  const std::string single = folder_ / "single.csv";
  ASSERT_EQ(RunCli(folder_, {"batch", inventory, "--out", single}).status, 0);
  // Each shard writes its own file; they are joined in shard order, as across machines.
  const std::string pattern = folder_ / "shard-{}.csv";
  const std::string command = "parallel --will-cite --halt now,fail=1 " + Quoted(VELTARO_CLI_PATH) +
                              " batch " + Quoted(inventory) + " --threads 1 --shard {}/4 --out " +
                              Quoted(pattern) + " ::: 1 2 3 4 </dev/null >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string joined;
  for (int k = 1; k <= 4; ++k)
    joined += ReadText(folder_ / ("shard-" + std::to_string(k) + ".csv"));
  EXPECT_EQ(joined, ReadText(single));
}

TEST_F(BatchCommand, TheCandidateLuminaireAndAMissingColumn) {
  const std::string inventory =
      Inventory("C1,Elm Street,single,7,2,30,8,1.5,5,lamps/absent.ies,5000,R3,M4,0.8\n");
  const std::string candidate = (folder_.path() / "lamps" / "VX-R5.IES").string();
  const auto run = RunCli(folder_, {"batch", inventory, "--out", "-", "--luminaire", candidate});
  ASSERT_EQ(run.status, 0) << run.err;
  const CsvTable withCandidate = Results(run.out);
  EXPECT_EQ(withCandidate.Cell(0, *withCandidate.Column("error")), "");

  // The same row naming the candidate at its rated lumens gives the same figures.
  const std::string named =
      Inventory("C1,Elm Street,single,7,2,30,8,1.5,5," + candidate + ",,R3,M4,0.8\n");
  const auto direct = RunCli(folder_, {"batch", named, "--out", "-"});
  EXPECT_EQ(direct.out, run.out);

  const std::string noHeight = folder_ / "short.csv";
  WriteText(noHeight, "arrangement,road_width,lanes,spacing,photometry\nsingle,7,2,30,a.ies\n");
  const auto refused = RunCli(folder_, {"batch", noHeight, "--out", "-"});
  EXPECT_EQ(refused.status, 3);
  EXPECT_NE(refused.err.find("The inventory has no column \"height\""), std::string::npos)
      << refused.err;
}

}  // namespace
}  // namespace veltaro
