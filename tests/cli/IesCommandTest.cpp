// Runs the built `veltaro-cli ies` on fixtures and checks its output and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/IESReader.h"
#include "tests/cli/CliRun.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempFolder;

const std::string kCli = VELTARO_CLI_PATH;

std::string DataFile(const std::string& name) {
  return std::string(VELTARO_TEST_DATA_DIR) + "/ies/" + name;
}

// The numbers of the JSON array that follows "key": (flat; nested brackets are skipped).
std::vector<float> JsonArray(const std::string& json, const std::string& key) {
  std::vector<float> values;
  const size_t at = json.find("\"" + key + "\":[");
  if (at == std::string::npos) return values;
  size_t p = at + key.size() + 4;
  int depth = 1;
  std::string number;
  for (; p < json.size() && depth > 0; ++p) {
    const char c = json[p];
    if (c == '[') {
      ++depth;
    } else if (c == ']' || c == ',') {
      if (!number.empty()) values.push_back(std::strtof(number.c_str(), nullptr));
      number.clear();
      if (c == ']') --depth;
    } else {
      number += c;
    }
  }
  return values;
}

class IESCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kCli.empty() || !std::filesystem::exists(kCli)) GTEST_SKIP() << "veltaro-cli not built";
  }
  TempFolder folder_;
};

TEST_F(IESCli, PrintsWhatTheReaderMadeOfAFile) {
  const CliRun run = RunCli(folder_, {"ies", DataFile("basic_1995.ies")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  for (const char* expected : {
           "Format:                 LM-63-1995\n",
           "Photometric type:       1 (Type C)\n",
           "Lamps:                  1\n",
           "Lumens per lamp:        3000\n",
           "Candela multiplier:     1\n",
           "Vertical angles:        19, 0 to 90\n",
           "Horizontal angles:      1, 0 to 0\n",
           "Symmetry code:          1 (rotationally symmetric)\n",
           "Opening (m):            width 0.609600008, length 1.21920002, height 0.152400002\n",
           "TILT:                   NONE\n",
       })
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "in\n" << run.out;
}

TEST_F(IESCli, SaysWhenLumensAreIntegrated) {
  const CliRun run = RunCli(folder_, {"ies", DataFile("tilt_include_2019.ies")});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("(integrated from the intensities"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Format:                 LM-63-2019\n"), std::string::npos);
  EXPECT_NE(run.out.find("Tilt pairs:             7"), std::string::npos);
}

TEST_F(IESCli, JsonHoldsTheFieldsAndReadsBackTheSameFloats) {
  const std::string path = DataFile("tilt_include_2019.ies");
  const CliRun run = RunCli(folder_, {"ies", "--json", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.front(), '{');
  EXPECT_EQ(run.out.substr(run.out.size() - 2), "}\n");
  for (const char* key : {"\"FileName\":",
                          "\"HeaderLines\":[",
                          "\"NumLamps\":1",
                          "\"LumensPerLamp\":",
                          "\"UserLumens\":",
                          "\"LumenScale\":1",
                          "\"CandelaMultiplier\":1",
                          "\"NumVertAngles\":5",
                          "\"NumHorzAngles\":3",
                          "\"IsTypeB\":false",
                          "\"IsMetres\":true",
                          "\"Length\":",
                          "\"Width\":",
                          "\"Height\":",
                          "\"BallastFactor\":1",
                          "\"FutureUseFactor\":1",
                          "\"InputWatts\":25",
                          "\"VertAngles\":[0,22.5,45,67.5,90]",
                          "\"HorzAngles\":[0,45,90]",
                          "\"Symmetry\":2",
                          "\"Candela\":[[1000,900,700,400,100],",
                          "\"PhotometricType\":1",
                          "\"Format\":\"LM-63-2019\"",
                          "\"LumensFromIntensities\":true",
                          "\"Tilt\":\"INCLUDE\"",
                          "\"TiltLampGeometry\":1",
                          "\"TiltAngles\":[0,15,30,45,60,75,90]"})
    EXPECT_NE(run.out.find(key), std::string::npos) << key;
  EXPECT_EQ(run.out.find("\"error\""), std::string::npos);

  SlotPhotometry slot;
  ASSERT_TRUE(ReadIESFile(slot, path).ok);
  EXPECT_EQ(JsonArray(run.out, "Candela"), slot.Candela);
  EXPECT_EQ(JsonArray(run.out, "TiltFactors"), slot.TiltFactors);
  EXPECT_EQ(JsonArray(run.out, "LumensPerLamp").size(), 0u);  // a scalar, not an array
  const size_t at = run.out.find("\"LumensPerLamp\":") + 16;
  EXPECT_EQ(std::strtof(run.out.c_str() + at, nullptr), slot.LumensPerLamp);
}

TEST_F(IESCli, JsonKeepsLatin1HeadersValid) {
  const CliRun run = RunCli(folder_, {"ies", "--json", DataFile("latin1_one_line_2002.ies")});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\"[MANUFAC] Leuchten f\\u00fcr Pr\\u00fcfzwecke\""), std::string::npos)
      << run.out;
}

// The fixture is a Lambertian downlight, I = 477.5 cos(gamma) cd, whose flux is pi x 477.5 lm.
TEST_F(IESCli, GivesTheZonalLumensOfAConformingFile) {
  const CliRun text = RunCli(folder_, {"ies", DataFile("basic_1995.ies")});
  EXPECT_NE(text.out.find("Zonal flux:"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("100.0 % down, 0.0 % up"), std::string::npos) << text.out;

  const CliRun json = RunCli(folder_, {"ies", "--json", DataFile("basic_1995.ies")});
  ASSERT_EQ(json.status, 0);
  EXPECT_NE(json.out.find("\"ZonalConforms\":true"), std::string::npos);
  const size_t at = json.out.find("\"TotalFlux\":");
  ASSERT_NE(at, std::string::npos) << json.out;
  const double total = std::strtod(json.out.c_str() + at + 12, nullptr);
  EXPECT_NEAR(total, 3.14159265 * 477.5, 0.01 * 3.14159265 * 477.5);
}

TEST_F(IESCli, SaysWhenAFileHasNoZonalLumens) {
  // Ten degree steps miss the zone centres at 5, 15, ... degrees.
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "veltaro_cli_ten_degrees.ies";
  {
    std::ofstream out(path);
    out << "IESNA:LM-63-2002\nTILT=NONE\n1 1000 1 10 1 1 2 0 0 0\n1 1 10\n"
           "0 10 20 30 40 50 60 70 80 90\n0\n"
           "100 98 94 87 77 64 50 34 17 0\n";
  }
  const CliRun text = RunCli(folder_, {"ies", path.string()});
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("does not conform to IESNA LM-57"), std::string::npos) << text.out;
  const CliRun json = RunCli(folder_, {"ies", "--json", path.string()});
  EXPECT_NE(json.out.find("\"ZonalConforms\":false"), std::string::npos);
  EXPECT_EQ(json.out.find("\"TotalFlux\""), std::string::npos);
  std::filesystem::remove(path);
}

TEST_F(IESCli, JsonGivesTheLumensOfAbsolutePhotometryFromTheZones) {
  // -1 lumens per lamp, 2 lamps, a uniform 1000 cd tabulated every 45 degrees: 4 pi x 1000 lm in
  // all, half of it per lamp.
  const std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "veltaro_cli_absolute.ies";
  {
    std::ofstream out(path);
    out << "IESNA:LM-63-2002\nTILT=NONE\n2 -1 1 5 1 1 2 0 0 0\n1 1 10\n"
           "0 45 90 135 180\n0\n1000 1000 1000 1000 1000\n";
  }
  const CliRun run = RunCli(folder_, {"ies", "--json", path.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const size_t at = run.out.find("\"LumensPerLamp\":");
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_NEAR(std::strtod(run.out.c_str() + at + 16, nullptr), 2.0 * 3.14159265358979 * 1000.0,
              0.01);
  EXPECT_NE(run.out.find("\"LumensFromIntensities\":true"), std::string::npos);
  std::filesystem::remove(path);
}

TEST_F(IESCli, BadFileGivesTheMessageAndAFailingStatus) {
  CliRun run = RunCli(folder_, {"ies", DataFile("no_tilt.ies")});
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.out, "");
  // The reader's text, then the file and why.
  EXPECT_EQ(run.err, "veltaro-cli ies: Bad IES File: no_tilt.ies: it has no TILT= line\n");

  run = RunCli(folder_, {"ies", "--json", DataFile("truncated.ies")});
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.out,
            "{\"error\":\"Bad IES File\",\"detail\":\"truncated.ies: the file ends before its "
            "candela table is complete\"}\n");

  const std::string missing = DataFile("missing.ies");
  run = RunCli(folder_, {"ies", missing});
  EXPECT_EQ(run.status, 4);
  EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
}

TEST_F(IESCli, UsageErrors) {
  EXPECT_EQ(RunCli(folder_, {"ies"}).status, 2);
  EXPECT_EQ(RunCli(folder_, {"ies", "a.ies", "b.ies"}).status, 2);
  EXPECT_EQ(RunCli(folder_, {"ies", "--bogus", "a.ies"}).status, 2);
}

}  // namespace
}  // namespace veltaro
