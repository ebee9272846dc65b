// `veltaro-cli ies` on EULUMDAT files and `veltaro-cli convert` between the two formats, run as
// a user runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/EulumdatReader.h"
#include "engine/photometry/IESReader.h"
#include "tests/cli/CliRun.h"
#include "tests/cli/CsvTable.h"
#include "tests/cli/MiniJson.h"
#include "tests/support/EulumdatText.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::CopyExample;
using testing::Csv;
using testing::ExamplesFolder;
using testing::JsonReader;
using testing::JsonValue;
using testing::ParseCsv;
using testing::ReadText;
using testing::RunCli;
using testing::TempFolder;
using testing::WriteText;

const std::string kCli = VELTARO_CLI_PATH;

// A road luminaire stored as the format stores its C90-C270 symmetry, with two lamp sets.
testing::LdtContent RoadLuminaire() {
  testing::LdtContent s;
  s.company = "Strassenleuchten AG";
  s.name =
      "Stra\xC3\x9F"
      "enleuchte SL-2";
  s.number = "SL-2-740";
  s.report = "SL-2/2024";
  s.isym = 3;
  s.mc = 36;
  s.dc = 10.0;
  s.ng = 19;
  s.dg = 5.0;
  s.sets = {{1, "LED 740", 8400.0, "4000", "70", 62.0}, {1, "LED 730", 7900.0, "3000", "70", 62.0}};
  s.areaLength = 420.0;
  s.areaWidth = 160.0;
  s.value = [](int p, int g) { return 180.0 + 12.5 * p + 4.25 * g - 0.125 * p * g; };
  return s;
}

class ConvertCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kCli.empty() || !std::filesystem::exists(kCli)) GTEST_SKIP() << "veltaro-cli not built";
    ldt_ = folder_ / "road.ldt";
    WriteText(ldt_, testing::LdtText(RoadLuminaire()));
  }
  TempFolder folder_;
  std::string ldt_;
};

TEST_F(ConvertCli, IesShowsAEulumdatFileWithItsHeader) {
  const CliRun text = RunCli(folder_, {"ies", ldt_});
  EXPECT_EQ(text.status, 0) << text.err;
  for (const char* expected : {
           "Format:                 EULUMDAT\n",
           "Photometric type:       1 (Type C)\n",
           "Lumens per lamp:        8400\n",
           "Horizontal angles:      19, 90 to 270\n",
           "Symmetry code:          3 (symmetric about the 90-270 plane)\n",
           "Company:                Strassenleuchten AG\n",
           "Luminaire name:         Stra\xC3\x9F"
           "enleuchte SL-2\n",
           "Isym:                   3 (symmetric to the C90-C270 plane)\n",
           "Lamp set 2:             1 x LED 730, 7900 lm, 62 W, colour 3000, rendering 70 "
           "(alternative equipment)\n",
       })
    EXPECT_NE(text.out.find(expected), std::string::npos) << expected << "in\n" << text.out;

  const CliRun run = RunCli(folder_, {"ies", "--json", ldt_});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> json = JsonReader::Parse(run.out);
  ASSERT_TRUE(json) << run.out;
  EXPECT_EQ((*json)["format"].text, "EULUMDAT");
  EXPECT_EQ((*json)["Format"].text, "EULUMDAT");
  EXPECT_EQ((*json)["Symmetry"].number, 3);
  EXPECT_EQ((*json)["NumHorzAngles"].number, 19);
  const JsonValue& h = (*json)["Eulumdat"];
  EXPECT_EQ(h["Isym"].number, 3);
  EXPECT_EQ(h["Mc"].number, 36);
  EXPECT_EQ(h["LuminaireName"].text,
            "Stra\xC3\x9F"
            "enleuchte SL-2");
  EXPECT_EQ(h["LampSets"].items.size(), 2u);
  EXPECT_EQ(h["LampSets"][1]["TotalFlux"].number, 7900);
  EXPECT_EQ(h["CAngles"].items.size(), 36u);
  EXPECT_EQ((*json)["Warning"].text, "");

  // The same fields as for an IES file.
  const CliRun ies = RunCli(
      folder_, {"ies", "--json", std::string(VELTARO_TEST_DATA_DIR) + "/ies/basic_1995.ies"});
  const std::optional<JsonValue> iesJson = JsonReader::Parse(ies.out);
  ASSERT_TRUE(iesJson);
  EXPECT_EQ((*iesJson)["format"].text, "IES");
  for (const auto& [key, value] : iesJson->members) EXPECT_TRUE(json->Has(key)) << key;
}

TEST_F(ConvertCli, ARoundTripKeepsEveryAngleAndIntensity) {
  const std::string ies = folder_ / "road.ies";
  const std::string back = folder_ / "back.LDT";
  const CliRun there = RunCli(folder_, {"convert", ldt_, ies});
  EXPECT_EQ(there.status, 0) << there.err;
  EXPECT_EQ(there.out,
            "Wrote " + ies +
                ": LM-63-2002, 19 horizontal angles (symmetry code 3) and 19 vertical angles\n");
  EXPECT_EQ(ReadText(ies).rfind("IESNA:LM-63-2002\r\n", 0), 0u);
  const CliRun again = RunCli(folder_, {"convert", ies, back});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("EULUMDAT, Isym 3, Mc 36, Ng 19"), std::string::npos) << again.out;

  SlotPhotometry first;
  SlotPhotometry last;
  ASSERT_TRUE(ReadEulumdatFile(first, ldt_).ok);
  ASSERT_TRUE(ReadEulumdatFile(last, back).ok);
  EXPECT_EQ(last.HorzAngles, first.HorzAngles);
  EXPECT_EQ(last.VertAngles, first.VertAngles);
  ASSERT_EQ(last.Candela.size(), first.Candela.size());
  for (size_t k = 0; k < first.Candela.size(); ++k)
    EXPECT_NEAR(last.Candela[k], first.Candela[k], 2.5e-7 * first.Candela[k]) << k;
  EXPECT_EQ(last.Eulumdat.LuminaireName, first.Eulumdat.LuminaireName);
  EXPECT_EQ(last.Eulumdat.LuminaireNumber, first.Eulumdat.LuminaireNumber);
  EXPECT_EQ(last.Eulumdat.Company, first.Eulumdat.Company);
  EXPECT_FLOAT_EQ(last.LumensPerLamp, first.LumensPerLamp);
  // The alternative lamp set has no place in an IES file.
  EXPECT_EQ(last.Eulumdat.LampSets.size(), 1u);
}

TEST_F(ConvertCli, RefusalsSayWhyAndWriteNothing) {
  const std::string typeB = folder_ / "flood.ies";
  WriteText(typeB,
            "IESNA:LM-63-2002\n[TEST] B\nTILT=NONE\n1 1000 1 3 3 2 2 0 0 0\n1 1 5\n-45 0 45\n"
            "-30 0 30\n1 2 3\n4 5 6\n7 8 9\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* err;
    std::string unwritten;
  };
  const Case cases[] = {
      {{"convert", typeB, folder_ / "flood.ldt"},
       1,
       "it is Type B photometry",
       folder_ / "flood.ldt"},
      {{"convert", folder_ / "none.ldt", folder_ / "none.ies"},
       4,
       "Unable to find EULUMDAT file",
       folder_ / "none.ies"},
      {{"convert", ldt_, folder_ / "road.txt"},
       2,
       "must end in .ies (LM-63-2002) or .ldt",
       folder_ / "road.txt"},
      {{"convert", ldt_, ldt_}, 2, "is the input file", ""},
      {{"convert", ldt_}, 2, "Usage:", ""},
      {{"convert", "--json", ldt_, folder_ / "x.ies"}, 2, "unexpected argument", folder_ / "x.ies"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const CliRun run = RunCli(folder_, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    if (std::string_view(c.err) != "Usage:") {
      EXPECT_EQ(run.err.rfind("veltaro-cli convert: ", 0), 0u) << run.err;
    }
    EXPECT_EQ(run.out, "");
    if (!c.unwritten.empty()) {
      EXPECT_FALSE(std::filesystem::exists(c.unwritten));
    }
  }
  // The input stays as it was.
  EXPECT_EQ(ReadText(ldt_), testing::LdtText(RoadLuminaire()));
}

// The example project with its luminaire types 1 and 2 as EULUMDAT files converted from its IES
// files: the project names .ldt files as it names IES files, finds them beside it as it finds
// those, and calculates the same grid.
TEST_F(ConvertCli, AProjectOfEulumdatFilesCalculatesAsItsIesFiles) {
  TempFolder iesFolder;
  const std::string iesProject = CopyExample(iesFolder);
  TempFolder ldtFolder;
  const std::string ldtProject =
      CopyExample(ldtFolder,
                  {{"Examples\\VX-D1.IES\nUserLumens=2001\n[Luminaire2]",
                    "Examples\\VX-D1.ldt\nUserLumens=2001\n[Luminaire2]"},
                   {"Examples\\VX-L2.IES", "Examples\\VX-L2.ldt"}},
                  false);
  for (const char* name : {"VX-D1", "VX-L2"}) {
    const CliRun run =
        RunCli(ldtFolder, {"convert", (ExamplesFolder() / (std::string(name) + ".IES")).string(),
                           ldtFolder / (std::string(name) + ".ldt")});
    ASSERT_EQ(run.status, 0) << run.err;
  }

  std::vector<Csv> grids;
  for (const auto& [folder, project] :
       {std::pair<const TempFolder*, std::string>{&iesFolder, iesProject},
        std::pair<const TempFolder*, std::string>{&ldtFolder, ldtProject}}) {
    const std::string csv = *folder / "grid.csv";
    const CliRun run = RunCli(*folder, {"calc", project, "--kind", "point-by-point", "--csv", csv});
    ASSERT_EQ(run.status, 0) << run.err;
    grids.push_back(ParseCsv(ReadText(csv)));
  }
  ASSERT_EQ(grids[0].values.size(), grids[1].values.size());
  ASSERT_FALSE(grids[0].values.empty());
  double peak = 0.0;
  for (const auto& row : grids[0].values)
    for (const std::string& cell : row) peak = std::max<double>(peak, testing::Float(cell));
  ASSERT_GT(peak, 0.0);
  for (size_t r = 0; r < grids[0].values.size(); ++r) {
    ASSERT_EQ(grids[0].values[r].size(), grids[1].values[r].size());
    for (size_t c = 0; c < grids[0].values[r].size(); ++c)
      EXPECT_NEAR(testing::Float(grids[1].values[r][c]), testing::Float(grids[0].values[r][c]),
                  1e-5 * peak)
          << "row " << r << " column " << c;
  }
}

}  // namespace
}  // namespace veltaro
