// veltaro-cli report: the printed report as one PDF file, read back as a reader would see it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CliRun.h"
#include "tests/cli/PdfPages.h"

namespace veltaro {
namespace {

using testing::CliRun;
using testing::CopyExample;
using testing::PageImage;
using testing::PdfPageCount;
using testing::PdfPageText;
using testing::ReadText;
using testing::RenderPdfPage;
using testing::RunCli;
using testing::TempFolder;

class ReportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(VELTARO_CLI_PATH).empty()) GTEST_SKIP() << "veltaro-cli is not built";
    if (!testing::PopplerAvailable()) GTEST_SKIP() << "poppler-utils (pdftoppm) is not installed";
  }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The whole example: every kind has luminaires and its print options ask for all three
// diagrams, so 30 diagram pages in the order of the page table, and the roadway's road lighting
// page after its diagrams; each with its title, the project's header and the footer.
TEST_F(ReportCommand, TheWholeReportOfTheExample) {
  TempFolder folder;
  const std::string pdf = folder / "report.pdf";
  const CliRun run = RunCli(folder, {"report", testing::ExampleProject(), "--pdf", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), 32u) << run.out;
  EXPECT_EQ(out[0], "Project: Veltaro Example");
  const std::vector<std::string> pageTitles{"Quick Layout",
                                            "Point-by-Point Layout",
                                            "Tennis Courts",
                                            "Volleyball Court",
                                            "Basketball Courts",
                                            "Football Field",
                                            "Football Field + Running Track",
                                            "Roadway",
                                            "Custom Horizontal Area",
                                            "Building Exterior"};
  std::vector<std::string> titles;
  for (const std::string& page : pageTitles) {
    for (const char* diagram : {" - 3D Lux Web", " - Iso-Lux Diagram", " - Illuminance Tabulation"})
      titles.push_back(page + diagram);
    if (page == "Roadway") titles.push_back(page + " - Road Lighting");
  }
  ASSERT_EQ(PdfPageCount(pdf), 31);
  for (int p = 0; p < 31; ++p) {
    const std::string& title = titles[static_cast<size_t>(p)];
    EXPECT_EQ(out[static_cast<size_t>(p) + 1], "Page " + std::to_string(p + 1) + ": " + title);
    const std::string text = PdfPageText(pdf, p + 1);
    EXPECT_TRUE(Has(text, title)) << "page " << p + 1 << ":\n" << text;
    EXPECT_TRUE(Has(text, "Project Name:")) << p + 1;
    EXPECT_TRUE(Has(text, "Veltaro Example")) << p + 1;
    EXPECT_TRUE(Has(text, "Synthetic luminaires VX-D1 to VX-R5, made for this example")) << p + 1;
    EXPECT_TRUE(Has(text, "Veltaro v2.06 VLT 2026")) << p + 1;
  }
  // The tabulation pages carry their figures, the iso-lux pages their legend, the road lighting
  // page its per-lane table.
  EXPECT_TRUE(Has(PdfPageText(pdf, 3), "Maximum ="));
  EXPECT_TRUE(Has(PdfPageText(pdf, 2), "% Max)"));
  EXPECT_TRUE(Has(PdfPageText(pdf, 25), "Lavg")) << PdfPageText(pdf, 25);
}

TEST_F(ReportCommand, ChosenPagesAndDiagramsKeepTheReportsOwnOrder) {
  TempFolder folder;
  const std::string pdf = folder / "report.pdf";
  const CliRun run = RunCli(folder, {"report", testing::ExampleProject(), "--pdf", pdf, "--pages",
                                     "roadway,quick", "--diagrams", "tabulation,isolux"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> titles{
      "Quick Layout - Iso-Lux Diagram", "Quick Layout - Illuminance Tabulation",
      "Roadway - Iso-Lux Diagram", "Roadway - Illuminance Tabulation", "Roadway - Road Lighting"};
  ASSERT_EQ(PdfPageCount(pdf), 5);
  for (int p = 0; p < 5; ++p)
    EXPECT_TRUE(Has(PdfPageText(pdf, p + 1), titles[static_cast<size_t>(p)])) << p + 1;
}

// With --luminaires the quick layout's VX-D1 and the roadway's VX-R5 get a data sheet page each,
// after their calculation's pages.
TEST_F(ReportCommand, LuminaireDataPagesFollowTheirCalculation) {
  TempFolder folder;
  const std::string pdf = folder / "report.pdf";
  const CliRun run = RunCli(folder, {"report", testing::ExampleProject(), "--pdf", pdf, "--pages",
                                     "roadway,quick", "--diagrams", "isolux", "--luminaires"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Has(run.out, "Page 2: Luminaire Data - VX-D1.IES")) << run.out;
  // The roadway's road lighting page comes before its luminaire's.
  EXPECT_TRUE(Has(run.out, "Page 4: Roadway - Road Lighting")) << run.out;
  EXPECT_TRUE(Has(run.out, "Page 5: Luminaire Data - VX-R5.IES")) << run.out;
  ASSERT_EQ(PdfPageCount(pdf), 5);
  EXPECT_TRUE(Has(PdfPageText(pdf, 5), "VX-R5.IES"));
  EXPECT_TRUE(Has(PdfPageText(pdf, 5), "Zonal lumens"));
}

// Two courts over their whole field are 30 x 32.4 m; the court boundary area of one asks which.
TEST_F(ReportCommand, TennisCourtsWithAndWithoutTheBoundaryArea) {
  TempFolder folder;
  const std::string pdf = folder / "tennis.pdf";
  CliRun run = RunCli(folder, {"report", testing::ExampleProject(), "--pdf", pdf, "--pages",
                               "tennis", "--diagrams", "isolux", "--no-cba"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string text = PdfPageText(pdf, 1);
  EXPECT_TRUE(Has(text, "Tennis Courts - Iso-Lux Diagram")) << text;
  EXPECT_TRUE(Has(text, "30.0")) << text;
  EXPECT_TRUE(Has(text, "32.4")) << text;

  const std::string before = ReadText(pdf);
  run = RunCli(folder,
               {"report", testing::ExampleProject(), "--pdf", pdf, "--pages", "tennis", "--cba"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Has(run.err, "--court 1   2 - Bottom Court")) << run.err;
  EXPECT_EQ(ReadText(pdf), before);  // nothing written

  run = RunCli(folder, {"report", testing::ExampleProject(), "--pdf", pdf, "--pages", "tennis",
                        "--diagrams", "isolux", "--cba", "--court", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  text = PdfPageText(pdf, 1);
  EXPECT_TRUE(Has(text, "23.4")) << text;
  EXPECT_TRUE(Has(text, "10.8")) << text;
}

// The answer the print dialog kept with the project stands for --court while the courts are the
// same; --court still overrides it.
TEST_F(ReportCommand, TheProjectsCourtAnswerStandsForCourt) {
  TempFolder folder;
  const std::string project = testing::CopyExample(
      folder, {{"[Project]\n",
                "[PrintCourts]\nTennisLums=1\nTennisLumsText=2 - Bottom Court\n"
                "[Project]\n"}});
  const std::string pdf = folder / "tennis.pdf";
  CliRun run = RunCli(folder, {"report", project, "--pdf", pdf, "--pages", "tennis", "--diagrams",
                               "isolux", "--cba"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = PdfPageText(pdf, 1);
  EXPECT_TRUE(Has(text, "23.4")) << text;
  EXPECT_TRUE(Has(text, "10.8")) << text;

  // A kept answer for other courts is no answer.
  TempFolder elsewhere;
  const std::string other = testing::CopyExample(
      elsewhere, {{"[Project]\n",
                   "[PrintCourts]\nTennisLums=1\nTennisLumsText=2 - Middle Court\n"
                   "[Project]\n"}});
  run = RunCli(folder, {"report", other, "--pdf", pdf, "--pages", "tennis", "--cba"});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Has(run.err, "--court 1   2 - Bottom Court")) << run.err;
}

// The example draws its iso-lux diagrams shaded: each band in the colour the screen gives it
// too, and the frame round the page. At 200 dpi the frame's top edge (786 of 14033 dots) is row
// 131.
TEST_F(ReportCommand, BandColoursFrameAndFooterOnThePage) {
  TempFolder folder;
  const std::string pdf = folder / "quick.pdf";
  const CliRun run = RunCli(folder, {"report", testing::ExampleProject(), "--pdf", pdf, "--pages",
                                     "custom", "--diagrams", "isolux"});
  ASSERT_EQ(run.status, 0) << run.err;
  const PageImage colours = RenderPdfPage(pdf, 1, 50);
  ASSERT_GT(colours.width, 0);
  const std::vector<PageImage::Colour> bands{{255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                             {0, 128, 0}, {0, 0, 255},   {0, 0, 128}};
  for (const PageImage::Colour& band : bands)
    EXPECT_GT(colours.Count(band), 100) << band.r << "," << band.g << "," << band.b;
  // No colour of a table of the paper's own (olive, aqua) is left.
  EXPECT_EQ(colours.Count({128, 128, 0}), 0);
  EXPECT_EQ(colours.Count({0, 255, 255}), 0);

  const PageImage page = RenderPdfPage(pdf, 1, 200);
  ASSERT_GT(page.width, 0);
  // The frame's top edge, 0.056 of the 277 mm between the margins below the 10 mm top margin:
  // 25.5 mm, row 201 at 200 dpi.
  EXPECT_GT(page.InkedColumns(100, 199, page.width - 100, 204), page.width - 200 - 5);
}

// Luminaire symbols and court markings are drawn over the diagram only when the options ask;
// contour lines leave the plan white enough to see them.
TEST_F(ReportCommand, OverlaysFollowTheProjectsOptions) {
  struct Case {
    std::string page;
    std::string on, off;
    int least;  // the overlay's pixels at 150 dpi, at the least
  };
  const std::vector<Case> cases{
      {"quick", "IsoLShowLum=1", "IsoLShowLum=0", 300},
      {"tennis", "IsoLDrawSports=1", "IsoLDrawSports=0", 2000},
  };
  for (const Case& c : cases) {
    int inked[2] = {0, 0};
    for (int shown = 0; shown < 2; ++shown) {
      TempFolder folder;
      const std::string project =
          CopyExample(folder, {{"IsoLShade=1", "IsoLShade=0"}, {c.on, shown ? c.on : c.off}});
      const std::string pdf = folder / "page.pdf";
      const CliRun run = RunCli(
          folder, {"report", project, "--pdf", pdf, "--pages", c.page, "--diagrams", "isolux"});
      ASSERT_EQ(run.status, 0) << run.err;
      inked[shown] = RenderPdfPage(pdf, 1, 150).Inked();
    }
    EXPECT_GT(inked[1] - inked[0], c.least) << c.page;
  }
}

// The design pages of the example as a reader sees them: the cover, the contents with the
// page numbers the footers print, the schedule, and each calculation's summary and plan before
// its diagrams, with the figures of the design.
TEST_F(ReportCommand, TheDesignPagesOfTheExampleInOrder) {
  TempFolder folder;
  const std::string pdf = folder / "design.pdf";
  const CliRun run = RunCli(folder, {"report", testing::ExampleProject(), "--pdf", pdf, "--front",
                                     "schedule,cover,contents", "--diagrams", "isolux,summary,plan",
                                     "--pages", "roadway,quick"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> titles{"Cover",
                                        "Contents",
                                        "Luminaire Schedule",
                                        "Quick Layout - Summary",
                                        "Quick Layout - Plan",
                                        "Quick Layout - Iso-Lux Diagram",
                                        "Roadway - Summary",
                                        "Roadway - Plan",
                                        "Roadway - Iso-Lux Diagram",
                                        "Roadway - Road Lighting"};
  ASSERT_EQ(PdfPageCount(pdf), static_cast<int>(titles.size()));
  const std::vector<std::string> out = Lines(run.out);
  ASSERT_EQ(out.size(), titles.size() + 1) << run.out;
  for (size_t p = 0; p < titles.size(); ++p) {
    EXPECT_EQ(out[p + 1], "Page " + std::to_string(p + 1) + ": " + titles[p]);
    const std::string text = PdfPageText(pdf, static_cast<int>(p) + 1);
    EXPECT_TRUE(Has(text, "Page " + std::to_string(p + 1))) << p + 1 << ":\n" << text;
    if (p > 0) {
      EXPECT_TRUE(Has(text, titles[p])) << p + 1 << ":\n" << text;
    }
  }
  const std::string cover = PdfPageText(pdf, 1);
  for (const char* part : {"Veltaro Example", "Every calculation kind", "Description:", "Date:"})
    EXPECT_TRUE(Has(cover, part)) << part << "\n" << cover;
  const std::string contents = PdfPageText(pdf, 2);
  for (size_t p = 2; p < titles.size(); ++p) EXPECT_TRUE(Has(contents, titles[p])) << contents;
  // The quick layout's 12 luminaires of VX-D1 at 3 m, 2001 lm and 22 W each; the roadway's 9 of
  // VX-R5 at 9 m, 70 W each.
  const std::string schedule = PdfPageText(pdf, 3);
  for (const char* part :
       {"VX-D1.IES", "VX-R5.IES", "2001", "22.0", "3.00", "7884", "70.0", "9.00", "Catalogue No."})
    EXPECT_TRUE(Has(schedule, part)) << part << "\n" << schedule;
  // 12 x 22 W = 264 W over the room of 8 x 10 m is 3.30 W/m2.
  const std::string summary = PdfPageText(pdf, 4);
  for (const char* part : {"No requirements set.", "Installed power:", "264.0 W", "3.30 W/m²",
                           "Average", "Horizontal Illuminance"})
    EXPECT_TRUE(Has(summary, part)) << part << "\n" << summary;
  EXPECT_TRUE(Has(PdfPageText(pdf, 5), "12 luminaires")) << PdfPageText(pdf, 5);
}

// --front and the new diagrams refuse an unknown name with the list of those they take.
TEST_F(ReportCommand, UnknownPageNamesAreRefusedWithTheNamesThatAreTaken) {
  TempFolder folder;
  struct Case {
    std::vector<std::string> options;
    std::string line;
  };
  const std::vector<Case> cases{
      {{"--front", "cover,back"},
       "veltaro-cli report: unknown front page 'back'; use cover, contents and schedule, or none"},
      {{"--front", ""},
       "veltaro-cli report: unknown front page ''; use cover, contents and schedule, or none"},
      {{"--diagrams", "summary,chart"},
       "veltaro-cli report: unknown diagram 'chart'; use summary, plan, luxweb, isolux and "
       "tabulation"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"report", testing::ExampleProject(), "--pdf", folder / "r.pdf"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCli(folder, args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(Lines(run.err).at(0), c.line);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "r.pdf"));
}

TEST_F(ReportCommand, FailuresHaveTheExitStatusesOfCalcAndLeaveTheFileAlone) {
  TempFolder folder;
  const std::string pdf = folder / "kept.pdf";
  testing::WriteText(pdf, "an older report");
  struct Case {
    std::vector<std::pair<std::string, std::string>> edits;
    bool withIesFiles;
    std::vector<std::string> options;
    int status;
    std::string says;
  };
  const std::vector<Case> cases{
      {{}, true, {"--pages", "tennis,bowls"}, 2, "unknown page 'bowls'"},
      {{}, true, {"--diagrams", "isolux,pie"}, 2, "unknown diagram 'pie'"},
      {{}, true, {"--pages", "quick", "--diagrams", ""}, 2, "unknown diagram ''"},
      {{}, false, {"--pages", "quick"}, 4, "Indoor Quick Calcs"},
      {{{"NumCustomLums=5", "NumCustomLums=0"}},
       true,
       {"--pages", "quick,custom"},
       5,
       "Custom Horizontal Area Calcs: No Luminaires in Outdoor Project!"},
  };
  for (const Case& c : cases) {
    TempFolder projectFolder;
    const std::string project = CopyExample(projectFolder, c.edits, c.withIesFiles);
    std::vector<std::string> args{"report", project, "--pdf", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCli(folder, args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_TRUE(Has(run.err, c.says)) << run.err;
    EXPECT_EQ(ReadText(pdf), "an older report");
  }
  EXPECT_EQ(RunCli(folder, {"report", folder / "none.KRV", "--pdf", pdf}).status, 3);
  EXPECT_EQ(RunCli(folder, {"report", testing::ExampleProject()}).status, 2);
  const CliRun unwritable =
      RunCli(folder, {"report", testing::ExampleProject(), "--pdf",
                      folder / "no/such/folder/report.pdf", "--pages", "quick"});
  EXPECT_EQ(unwritable.status, 7) << unwritable.err;
  EXPECT_TRUE(unwritable.out.empty());
}

TEST_F(ReportCommand, HelpNamesItsOptions) {
  TempFolder folder;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"report", "--help"},
        {"help", "report"},
        {"report", testing::ExampleProject(), "--pdf", folder / "never.pdf", "--help"}}) {
    const CliRun run = RunCli(folder, args);
    EXPECT_EQ(run.status, 0) << args.back();
    EXPECT_EQ(run.out.rfind("Usage: veltaro-cli report FILE --pdf OUT.pdf", 0), 0u) << run.out;
    for (const char* option :
         {"--pages KIND,...", "--diagrams D,...", "--front P,...", "--court K", "--no-cba"})
      EXPECT_TRUE(Has(run.out, option)) << option;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "never.pdf"));
  EXPECT_TRUE(Has(RunCli(folder, {"help"}).out, "report FILE --pdf OUT"));
}

}  // namespace
}  // namespace veltaro
