// `veltaro-cli ies --check` and the figures, BUG rating and findings of `ies --json`, run as a user
// would.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

#include "tests/cli/CliRun.h"
#include "tests/cli/MiniJson.h"
#include "tests/cli/PdfPages.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::JsonReader;
using testing::JsonValue;
using testing::RunCli;
using testing::TempFolder;

const std::string kCli = VELTARO_CLI_PATH;

std::string DataFile(const std::string& name) {
  return std::string(VELTARO_TEST_DATA_DIR) + "/ies/" + name;
}

class IesFiguresCli : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kCli.empty() || !std::filesystem::exists(kCli)) GTEST_SKIP() << "veltaro-cli not built";
  }
  // An isotropic source of `candela` cd, 0 to 180 degrees by 5.
  std::string Isotropic(double candela) {
    std::string text =
        "IESNA:LM-63-2002\n[TEST] isotropic\nTILT=NONE\n1 5000 1 37 1 1 2 0.1 0.1 0\n1 1 50\n";
    for (int v = 0; v <= 180; v += 5) text += std::to_string(v) + " ";
    text += "\n0\n";
    for (int v = 0; v <= 180; v += 5) text += std::to_string(candela) + " ";
    text += "\n";
    const std::string path = folder_ / "iso.ies";
    std::ofstream(path) << text;
    return path;
  }
  TempFolder folder_;
};

TEST_F(IesFiguresCli, CheckPrintsTheFindingsAndExitsNine) {
  const CliRun run = RunCli(folder_, {"ies", "--check", DataFile("nadir_planes_differ_2002.ies")});
  EXPECT_EQ(run.status, 9);
  EXPECT_EQ(
      run.out,
      "NadirPlanes: straight down (gamma 0) the planes give 341 cd at C 180 to 960 cd at C 0, "
      "64.5 % apart (more than 3 %)\n");
  const CliRun clean = RunCli(folder_, {"ies", DataFile("basic_1995.ies"), "--check"});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, "");
  // A file that does not read is the reader's failure, not a finding.
  EXPECT_EQ(RunCli(folder_, {"ies", "--check", DataFile("truncated.ies")}).status, 4);
}

TEST_F(IesFiguresCli, JsonGainsTheBugRatingAndTheFigures) {
  const CliRun run = RunCli(folder_, {"ies", "--json", Isotropic(100)});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<JsonValue> json = JsonReader::Parse(run.out);
  ASSERT_TRUE(json) << run.out;
  const JsonValue& bug = (*json)["BUG"];
  EXPECT_EQ(bug["B"].number, 0);
  EXPECT_EQ(bug["U"].number, 4);
  EXPECT_EQ(bug["G"].number, 1);
  // Per candela: FL = pi (1 - cos 30) = 0.4209 lm, UH = 2 pi (1 + cos 100) = 5.1921 lm.
  EXPECT_NEAR(bug["Zones"]["FL"].number, 42.09, 0.01);
  EXPECT_NEAR(bug["Zones"]["UH"].number, 519.21, 0.01);
  EXPECT_EQ(bug["LimitingZones"]["G"].text, "FVH");
  const JsonValue& figures = (*json)["Figures"];
  EXPECT_NEAR(figures["LuminaireFlux"].number, 400.0 * std::numbers::pi, 1e-3);
  EXPECT_NEAR(figures["Efficacy"].number, 400.0 * std::numbers::pi / 50.0, 1e-4);
  EXPECT_NEAR(figures["DownwardFraction"].number, 0.5, 1e-9);
  EXPECT_EQ(figures["ZonalLumens"].items.size(), 18u);
  EXPECT_EQ(figures["Opening"].text, "0.1 m long x 0.1 m wide, height 0 m");
  // 100 cd all round from a flat opening: half the flux goes up.
  const JsonValue& findings = (*json)["Findings"];
  ASSERT_EQ(findings.items.size(), 1u);
  EXPECT_EQ(findings[0]["Check"].text, "Uplight");
  EXPECT_NE(findings[0]["Detail"].text.find("(50 % of the flux) goes above the horizontal"),
            std::string::npos);
}

TEST_F(IesFiguresCli, TheTextReportGivesTheFluxTheRatingAndHowManyFindings) {
  const CliRun run = RunCli(folder_, {"ies", Isotropic(100)});
  ASSERT_EQ(run.status, 0) << run.err;
  // 4 pi 100 cd = 1256.6 lm; the flat opening's uplight is the one finding.
  for (const char* expected :
       {"Luminaire flux:         1256.6 lm\n", "BUG rating:             B0 U4 G1 (mounted level)\n",
        "Findings:               1 (ies --check lists them)\n"})
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "in\n" << run.out;
  const CliRun clean = RunCli(folder_, {"ies", DataFile("basic_1995.ies")});
  EXPECT_NE(clean.out.find("Findings:               none\n"), std::string::npos) << clean.out;
}

TEST_F(IesFiguresCli, RatingsOfIsotropicSources) {
  struct Case {
    double candela;
    int b, u, g;
  };
  for (const Case& c : {Case{1, 0, 1, 0}, Case{10, 0, 3, 0}, Case{1000, 3, 5, 4}}) {
    SCOPED_TRACE(c.candela);
    const CliRun run = RunCli(folder_, {"ies", "--json", Isotropic(c.candela)});
    const std::optional<JsonValue> json = JsonReader::Parse(run.out);
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["BUG"]["B"].number, c.b);
    EXPECT_EQ((*json)["BUG"]["U"].number, c.u);
    EXPECT_EQ((*json)["BUG"]["G"].number, c.g);
  }
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(IesFiguresCli, SheetWritesAPdfPageOrAPngImage) {
  const std::string pdf = folder_ / "sheet.pdf";
  const CliRun run = RunCli(folder_, {"ies", Isotropic(100), "--sheet", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Bytes(pdf).substr(0, 5), "%PDF-");
  if (testing::PopplerAvailable()) {
    EXPECT_EQ(testing::PdfPageCount(pdf), 1);
    const std::string text = testing::PdfPageText(pdf, 1);
    for (const char* expected : {"iso.ies", "B0 U4 G1", "Zonal lumens", "cd/klm"})
      EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
  }
  const std::string png = folder_ / "sheet.png";
  ASSERT_EQ(RunCli(folder_, {"ies", Isotropic(100), "--sheet", png}).status, 0);
  EXPECT_EQ(Bytes(png).substr(1, 3), "PNG");
  // With --check too: the sheet, then the findings' status.
  EXPECT_EQ(RunCli(folder_, {"ies", Isotropic(100), "--sheet", png, "--check"}).status, 9);
  const CliRun other = RunCli(folder_, {"ies", Isotropic(100), "--sheet", folder_ / "sheet.svg"});
  EXPECT_EQ(other.status, 2);
  EXPECT_NE(other.err.find("must end in .pdf or .png"), std::string::npos) << other.err;
  // Never over the photometric file itself.
  const std::string self = folder_ / "self.png";
  std::filesystem::copy_file(Isotropic(100), self);
  EXPECT_EQ(RunCli(folder_, {"ies", self, "--sheet", self}).status, 7);
}

}  // namespace
}  // namespace veltaro
