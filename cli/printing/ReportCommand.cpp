// veltaro-cli report PROJECT --pdf OUT.pdf: the report the print dialog prints, each page
// recalculated from the project, written as one PDF file only when every page is done.

#include "cli/printing/ReportCommand.h"
#include "cli/core/ArgumentScanner.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/core/CalcKindNames.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/CommandOutputs.h"
#include "cli/core/CommandProject.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/TerminalProgress.h"
#include "cli/printing/ReportOptions.h"
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/PrintReport.h"
#include "engine/persistence/OpenProjectUnattended.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/printing/ReportPages.h"
#include "render/PdfPageOutput.h"

namespace veltaro::cli {

namespace {

constexpr const char* kPrefix = "veltaro-cli report: ";
void Fail(const std::string& text) {
  std::fprintf(stderr, "%s%s\n", kPrefix, text.c_str());
}

// Qt's chatter is not for the user of a batch tool; only what matters reaches standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::fprintf(stderr, "%s%s\n", kPrefix, text.toLocal8Bit().constData());
}

// Text on a page needs Qt's fonts, which need an application; it runs without a display unless
// QT_QPA_PLATFORM says otherwise.
class HeadlessApplication {
 public:
  HeadlessApplication() {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(QuietQtMessages);
    if (QGuiApplication::instance() == nullptr)
      app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }

 private:
  // QGuiApplication keeps a reference to the count and the arguments for its whole life.
  int argc_ = 1;
  char name_[12] = "veltaro-cli";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

// The terminal's progress line, each stage named after the page being printed.
class TerminalReportProgress final : public ReportProgress {
 public:
  explicit TerminalReportProgress(TerminalProgress& line) : line_(line) {}
  void Report(std::string_view stage, int percent) override {
    line_.Report(stage.empty() ? std::string() : caption_ + ": " + std::string(stage), percent);
  }
  void SetCaption(std::string_view caption) override { caption_ = caption; }
  void SetGaugeVisible(bool) override {}

 private:
  TerminalProgress& line_;
  std::string caption_;
};

void FailLines(const std::string& text) {
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    Fail(text.substr(start, end - start));
  Fail(text.substr(start));
}

ReportSelection SelectionOf(const ReportOptions& options, const ProjectModel& model) {
  ReportSelection selection;
  const ReportDiagrams diagrams = options.diagrams.value_or(
      ReportDiagrams{model.LuxWebPrint3D, model.IsoLuxPrint, model.LuxGridPrint, model.SummaryPrint,
                     model.PlanPrint});
  selection.LuxWeb = diagrams.luxWeb;
  selection.IsoLux = diagrams.isoLux;
  selection.Tabulation = diagrams.tabulation;
  selection.Summary = diagrams.summary;
  selection.Plan = diagrams.plan;
  const ReportFront front = options.front.value_or(
      ReportFront{model.CoverPrint, model.ContentsPrint, model.SchedulePrint});
  selection.Cover = front.cover;
  selection.Contents = front.contents;
  selection.Schedule = front.schedule;
  if (options.pages) {
    selection.Pages = *options.pages;
  } else {
    for (const CalcKind kind : kReportOrder)
      if (PageHasLuminaires(model, kind)) selection.Pages.push_back(kind);
  }
  selection.LuminaireData = options.luminaireData;
  return selection;
}

// The --court answer to a page's question, else the answer the project keeps from the print
// dialog for the same courts, or the message that lists the answers.
Result<int> CourtAnswer(const std::optional<int>& court, const ProjectModel& model, CalcKind kind,
                        const std::vector<std::string>& items) {
  if (court && *court < static_cast<int>(items.size())) return *court;
  if (!court)
    if (const std::optional<int> kept = RememberedCourt(model.PrintCourtAnswers, kind, items))
      return *kept;
  return CourtNotAnswered(std::string(Info(kind).label), court, items);
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args) {
  Result<ReportOptions> parsed = ParseReportOptions(args);
  if (!parsed) return RefuseCommandLine("report", parsed.message().text, "help");
  const ReportOptions& options = parsed.value();

  // About 10 MB with the photometry of 34 slots: not for the stack.
  auto model = std::make_unique<ProjectModel>();
  PhotometryTrouble trouble;
  if (!OpenCommandProject("report", options.project, *model, trouble)) return kExitProject;
  if (options.cba) model->SportsCalcCBA = *options.cba;

  const ReportSelection selection = SelectionOf(options, *model);
  if (const Status checked = CheckReportSelection(selection); !checked) {
    if (selection.Pages.empty() && !options.pages) {
      Fail(checked.message.text + " No calculation of the project has luminaires.");
      return kExitNoLuminaires;
    }
    Fail(checked.message.FullText());
    return kExitUsage;
  }
  // Every question is answered before anything is calculated.
  for (CalcKind kind : PagesInPrintOrder(selection)) {
    if (const std::vector<std::string> items = CourtsToChooseFrom(*model, kind); !items.empty()) {
      if (Result<int> answer = CourtAnswer(options.court, *model, kind, items); !answer) {
        FailLines(answer.message().text);
        return kExitUsage;
      }
    }
  }

  HeadlessApplication application;
  render::PdfPageOutput pdf("Project: " + model->Name);
  TerminalProgress line(stderr);
  TerminalReportProgress progress(line);
  const ReportRun run =
      PrintReport(*model, selection, pdf, progress,
                  [&options, &model](CalcKind kind, const std::vector<std::string>& items) {
                    return CourtAnswer(options.court, *model, kind, items);
                  });
  line.Clear();
  for (const Message& warning : run.Warnings) Fail(warning.text);
  if (!run.Outcome) {
    FailLines(run.Outcome.message.FullText());
    return StatusOfRefusal(run.Outcome.message);
  }
  Result<std::string> document = pdf.Finish();
  if (!document) {
    Fail(document.message().text);
    return kExitRefused;
  }

  // As calc's exports: never over the project or its photometry; "-" is standard output, and
  // the list of pages then goes to standard error.
  CommandOutputs outputs("report");
  outputs.ProtectProject(options.project, *model);
  if (!outputs.Add(options.pdf, std::move(document.value())) || !outputs.Commit())
    return kExitWrite;
  std::FILE* out = outputs.ReportStream();
  std::fprintf(out, "Project: %s\n", model->Name.c_str());
  for (size_t i = 0; i < run.PrintedJobs.size(); ++i)
    std::fprintf(out, "Page %zu: %s\n", i + 1, run.PrintedJobs[i].c_str());
  std::fflush(out);
  return kExitOk;
}

}  // namespace veltaro::cli
