#include "app/printing/PrintRun.h"

#include <QApplication>
#include <QPrinter>

#include <memory>
#include <optional>

#include "app/outdoor/WhichCourtBox.h"
#include "app/printing/PrinterPageOutput.h"
#include "app/progress/ProgressSession.h"
#include "app/progress/ProgressWindow.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/persistence/AtomicFileWrite.h"
#include "render/PdfPageOutput.h"

namespace veltaro::app {

namespace {

// The progress of the run on the indicator: the caption and the gauge are set on the window's
// thread, the message line and percentages go through the session's own sink.
class IndicatorProgress final : public ReportProgress {
 public:
  explicit IndicatorProgress(ProgressSession& session) : session_(session) {}
  void Report(std::string_view stage, int percent) override {
    session_.Sink().Report(stage, percent);
  }
  bool Cancelled() const override { return session_.Sink().Cancelled(); }
  void SetCaption(std::string_view caption) override {
    const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    ProgressWindow* window = &session_.Window();
    QMetaObject::invokeMethod(
        window, [window, text] { window->SetCaption(text); }, Qt::QueuedConnection);
  }
  void SetGaugeVisible(bool visible) override {
    ProgressWindow* window = &session_.Window();
    QMetaObject::invokeMethod(
        window, [window, visible] { window->SetGaugeVisible(visible); }, Qt::QueuedConnection);
  }

 private:
  ProgressSession& session_;
};

// The pages of a run on their way out, with the destination's word after each.
class ObservedPages final : public PageOutput {
 public:
  ObservedPages(PageOutput& output, const std::function<void(int)>& afterPage)
      : output_(output), afterPage_(afterPage) {}
  Result<Canvas*> BeginPage(const std::string& title) override { return output_.BeginPage(title); }
  Status EndPage() override {
    Status sent = output_.EndPage();
    if (sent && afterPage_) afterPage_(++pages_);
    return sent;
  }
  void AbortPage() override { output_.AbortPage(); }

 private:
  PageOutput& output_;
  const std::function<void(int)>& afterPage_;
  int pages_ = 0;
};

// What the user is told when a run stops part way: the reason, and what happened to the pages.
Message Stopped(const ReportRun& run, size_t jobs, bool toFile) {
  Message message = run.Outcome.message;
  if (toFile) {
    message.text += "\n\nNo PDF file was written.";
  } else if (!run.PrintedJobs.empty()) {
    message.text += "\n\n" + std::to_string(run.PrintedJobs.size()) + " of " +
                    std::to_string(jobs) + " pages had gone to the printer.";
  }
  return message;
}

}  // namespace

bool PrintReportWithProgress(QWidget* mainWindow, QWidget* boxParent, ProjectModel& model,
                             const ReportSelection& selection,
                             const PrintDestination& destination) {
  QString pdfPath = destination.pdfPath;
  // A file gets the printer's sheet at printer resolution, inside the report's margins.
  QPageLayout layout = render::DefaultReportPageLayout();
  if (destination.printer) {
    layout = render::ReportPageLayout(destination.printer->pageLayout());
    if (destination.printer->outputFormat() == QPrinter::PdfFormat)
      pdfPath = destination.printer->outputFileName();
  }
  const bool toFile = !pdfPath.isEmpty() || !destination.printer;
  const size_t jobs = ReportJobTitles(model, selection).size();

  struct Outcome {
    ReportRun run;
    std::optional<Message> failure;
  };
  std::optional<Outcome> outcome;
  CourtAnswers answers = model.PrintCourtAnswers;
  {
    ProgressSession session(mainWindow);
    session.Window().SetCaption(QStringLiteral("Now Printing"));
    // The calculations prepare and read a copy, so that the project stays as it was.
    auto snapshot = std::make_shared<ProjectModel>(model);
    IndicatorProgress progress(session);
    // Asked only where the project has no answer for the courts there are now.
    const ReportCourtChooser askWhichCourt = [&answers](CalcKind kind,
                                                        const std::vector<std::string>& items) {
      if (const std::optional<int> known = RememberedCourt(answers, kind, items))
        return Result<int>(*known);
      const int chosen = AskWhichCourt(items);
      RememberCourt(answers, kind, items, chosen);
      return Result<int>(chosen);
    };
    const std::string path = pdfPath.toStdString();
    // The pages are made where they are drawn, on the worker thread.
    outcome = session.Run<Outcome>([&](ProgressSink&) {
      Outcome o;
      if (!toFile) {
        PrinterPageOutput printer(*destination.printer);
        ObservedPages pages(printer, destination.afterPage);
        o.run = PrintReport(*snapshot, selection, pages, progress, askWhichCourt);
        return o;
      }
      render::PdfPageOutput pdf("Project: " + snapshot->Name, layout);
      ObservedPages pages(pdf, destination.afterPage);
      o.run = PrintReport(*snapshot, selection, pages, progress, askWhichCourt);
      if (!o.run.Outcome) return o;
      Result<std::string> document = pdf.Finish();
      if (!document) {
        o.failure = document.message();
      } else if (const Status written = WriteFileAtomically(path, document.value()); !written) {
        o.failure = written.message;
      }
      return o;
    });
    if (!outcome) {
      outcome.emplace();
      outcome->failure = Message::Error("Printing failed: " + session.FailureText());
    }
  }
  // Kept with the project, whatever became of the pages.
  model.PrintCourtAnswers = answers;
  const ReportRun& run = outcome->run;
  // Boxes come once the windows are enabled again, so that they can be answered.
  for (const Message& warning : run.Warnings) ShowMessage(boxParent, warning);
  if (outcome->failure) {
    ShowMessage(boxParent, *outcome->failure);
    return false;
  }
  if (!run.Outcome) {
    ShowMessage(boxParent, Stopped(run, jobs, toFile));
    return false;
  }
  return true;
}

}  // namespace veltaro::app
