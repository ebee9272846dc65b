// A print runs inside the print dialog's modal loop. The progress indicator's Cancel and Shut Down
// must reach it there as they do during a calculation: through the window system, where Qt drops
// the input of windows that a modal dialog blocks.

#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <memory>

#include "app/mainwindow/MainWindow.h"
#include "app/printing/PrintRun.h"
#include "app/progress/ProgressWindow.h"
#include "engine/calculation/PrintReport.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/OpenProjectUnattended.h"
#include "engine/persistence/RecoveryFile.h"
#include "tests/app/ModalScript.h"

using veltaro::CalcKind;
using veltaro::ProjectModel;
using veltaro::ReportSelection;
using veltaro::app::PrintDestination;
using veltaro::app::ProgressWindow;

namespace {

QString ExampleProject() {
  return QDir(QStringLiteral(VELTARO_TEST_DATA_DIR "/../../examples"))
      .absoluteFilePath(QStringLiteral("Example.KRV"));
}

// Three pages, so that a run stopped after the first is seen to stop.
ReportSelection ThreePages() {
  ReportSelection selection;
  selection.IsoLux = true;
  selection.Pages = {CalcKind::IndoorPointByPoint, CalcKind::Tennis, CalcKind::CustomArea};
  return selection;
}

ProgressWindow* VisibleIndicator() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* progress = qobject_cast<ProgressWindow*>(w); progress && progress->isVisible())
      return progress;
  return nullptr;
}

// Holds the print after its first page until `input` has been given to the indicator on the
// window's thread, as a user's click or key would come through the window system.
class HoldAfterFirstPage {
 public:
  explicit HoldAfterFirstPage(std::function<void(ProgressWindow*)> input)
      : input_(std::move(input)) {}

  std::function<void(int)> Hook() {
    return [this](int pages) {
      pagesSeen_ = pages;
      if (pages != 1) return;
      std::promise<void> given;
      QMetaObject::invokeMethod(
          qApp,
          [this, &given] {
            if (ProgressWindow* progress = VisibleIndicator()) {
              found_ = true;
              input_(progress);
              QCoreApplication::processEvents();
            }
            given.set_value();
          },
          Qt::QueuedConnection);
      given.get_future().wait();
    };
  }
  bool Found() const { return found_; }
  int PagesSeen() const { return pagesSeen_; }

 private:
  std::function<void(ProgressWindow*)> input_;
  std::atomic<bool> found_{false};
  std::atomic<int> pagesSeen_{0};
};

void ClickCancel(ProgressWindow* progress) {
  auto* cancel = progress->findChild<QPushButton*>(QStringLiteral("btnCancel"));
  QTest::mouseClick(progress->windowHandle(), Qt::LeftButton, {},
                    cancel->mapTo(progress, cancel->rect().center()));
}

void PressShutDown(ProgressWindow* progress) {
  QTest::keyClick(progress->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
}

}  // namespace

class PrintUnderModalTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

 private Q_SLOTS:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  // Cancel stops the run after the page being printed, and no PDF file is written.
  void cancelStopsThePrintAfterTheCurrentPage() {
    QWidget mainWindow;
    mainWindow.show();
    auto model = std::make_unique<ProjectModel>();
    veltaro::PhotometryTrouble trouble;
    QVERIFY(veltaro::OpenProjectUnattended(*model, ExampleProject().toStdString(), trouble).ok);
    const QString pdf = dir_.filePath(QStringLiteral("cancelled.pdf"));
    HoldAfterFirstPage hold(ClickCancel);
    PrintDestination destination{nullptr, pdf, hold.Hook()};

    bool printed = true;
    QString stopped;
    ModalScript script(120000);
    script
        .Then([&](QWidget* printDialog) {
          printed = veltaro::app::PrintReportWithProgress(&mainWindow, printDialog, *model,
                                                          ThreePages(), destination);
          qobject_cast<QDialog*>(printDialog)->accept();
        })
        .ThenMessage(&stopped);
    QDialog printDialog(&mainWindow);
    printDialog.setObjectName(QStringLiteral("frmPrintDetails"));
    printDialog.exec();

    QVERIFY(hold.Found());
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QVERIFY(!printed);
    QCOMPARE(hold.PagesSeen(), 1);
    QCOMPARE(stopped, QStringLiteral("Printing cancelled.\n\nNo PDF file was written."));
    QVERIFY(!QFile::exists(pdf));
  }

  // Shut Down ends the program during the print, after it kept the unsaved project for the next
  // start. It ends the process it runs in: the run is a child's.
  void shutDownEndsTheProgramDuringThePrint() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    veltaro::app::MainWindow::Options options;
    options.settingsPath = dir.filePath(QStringLiteral("Korvo.Ini")).toStdString();
    const QString pdf = dir.filePath(QStringLiteral("shut-down.pdf"));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      veltaro::app::MainWindow window(options);
      window.show();
      if (!window.OpenProject(ExampleProject())) _exit(4);
      window.Model().Name = "Example, not saved";
      HoldAfterFirstPage hold(PressShutDown);
      PrintDestination destination{nullptr, pdf, hold.Hook()};
      ModalScript script(120000);
      script.Then([&](QWidget* printDialog) {
        veltaro::app::PrintReportWithProgress(&window, printDialog, window.Model(), ThreePages(),
                                              destination);
        qobject_cast<QDialog*>(printDialog)->accept();
      });
      QDialog printDialog(&window);
      printDialog.exec();
      _exit(hold.Found() ? 3 : 5);  // not reached when Shut Down works
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    const std::string recovery = veltaro::RecoveryFilePath(options.settingsPath);
    const std::optional<veltaro::RecoveredProject> kept = veltaro::PeekRecoveryFile(recovery);
    QVERIFY(kept.has_value());
    QCOMPARE(kept->name, std::string("Example, not saved"));
    QVERIFY(!QFile::exists(pdf));
  }
};

QTEST_MAIN(PrintUnderModalTest)
#include "PrintUnderModalTest.moc"
