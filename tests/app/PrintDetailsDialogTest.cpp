#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/mainwindow/MainWindow.h"
#include "app/outdoor/WhichCourtBox.h"
#include "app/printing/PrintCommand.h"
#include "app/printing/PrintDetailsDialog.h"
#include "app/printing/PrinterPageOutput.h"
#include "app/printing/ReportPageBoxes.h"
#include "app/progress/ProgressWindow.h"
#include "engine/persistence/OpenProjectUnattended.h"
#include "tests/app/ModalScript.h"
#include "tests/cli/PdfPages.h"

using veltaro::CalcKind;
using veltaro::ProjectModel;
using veltaro::app::PrintDetailsDialog;

namespace {

QString ExampleProject() {
  return QDir(QStringLiteral(VELTARO_TEST_DATA_DIR "/../../examples"))
      .absoluteFilePath(QStringLiteral("Example.KRV"));
}

std::unique_ptr<ProjectModel> Example() {
  auto model = std::make_unique<ProjectModel>();
  veltaro::PhotometryTrouble trouble;
  const veltaro::Status opened =
      veltaro::OpenProjectUnattended(*model, ExampleProject().toStdString(), trouble);
  if (!opened) qFatal("cannot open the example: %s", opened.message.text.c_str());
  return model;
}

template <class T>
T* Named(QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no %s", name);
  return child;
}

QColor TextColour(QWidget* w) {
  return w->palette().color(QPalette::WindowText);
}

// Records the captions the progress indicator takes while a print run goes on.
class CaptionWatch : public QObject {
 public:
  CaptionWatch() { qApp->installEventFilter(this); }
  ~CaptionWatch() override { qApp->removeEventFilter(this); }
  QStringList captions;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange)
      if (auto* w = qobject_cast<veltaro::app::ProgressWindow*>(watched))
        if (captions.isEmpty() || captions.constLast() != w->windowTitle())
          captions << w->windowTitle();
    return false;
  }
};

// The folder cups-pdf writes this user's jobs to.
std::filesystem::path CupsPdfFolder() {
  std::string out = "${HOME}/PDF";
  std::ifstream conf("/etc/cups/cups-pdf.conf");
  for (std::string line; std::getline(conf, line);)
    if (line.rfind("Out ", 0) == 0) out = line.substr(4);
  const passwd* user = ::getpwuid(::getuid());
  const std::string home = user ? user->pw_dir : "/root";
  if (const size_t at = out.find("${HOME}"); at != std::string::npos) out.replace(at, 7, home);
  return out;
}

QString CupsPdfQueue() {
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    if (info.makeAndModel().contains(QStringLiteral("CUPS-PDF"), Qt::CaseInsensitive))
      return info.printerName();
  return {};
}

}  // namespace

class PrintDetailsDialogTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QWidget mainWindow_;

  // A dialog whose "Save as PDF..." writes `pdf` and records what it proposed.
  PrintDetailsDialog::SystemDialogs SavingTo(const QString& pdf, QString* proposed = nullptr,
                                             int* asked = nullptr) {
    PrintDetailsDialog::SystemDialogs dialogs;
    dialogs.choosePdfFile = [=](QWidget*, const QString& offered) {
      if (proposed) *proposed = offered;
      if (asked) ++*asked;
      return pdf;
    };
    dialogs.setUpPrinter = [](QWidget*, QPrinter&) { return false; };
    return dialogs;
  }

  static void Check(QWidget* dialog, const char* box, bool checked = true) {
    auto* b = Named<QCheckBox>(dialog, box);
    if (b->isChecked() != checked) b->click();
  }

  // The pages start chosen where they can be printed; a test that chooses its own clears them.
  static void ClearPages(QWidget* dialog) {
    for (const veltaro::app::ReportPageBox& page : veltaro::app::kReportPageBoxes)
      Check(dialog, page.objectName.data(), false);
  }

  // Answers the project description with OK, or with "Cancel Print".
  static ModalScript::Handler Description(bool print) {
    return [print](QWidget* w) {
      QPushButton* button = Named<QPushButton>(w, print ? "btnOK" : "btnCancel");
      button->click();
    };
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    mainWindow_.setWindowTitle(QStringLiteral("Project: before"));
    mainWindow_.show();
  }

  void startsFromTheProjectsOptions() {
    auto model = Example();
    model->LuxWebPrint3D = false;
    model->IsoLuxPrint = true;
    model->LuxGridPrint = true;
    model->IsoLLumType = veltaro::LuminaireMarker::Squares;
    model->IsoLShowLum = false;
    model->IsoLShade = false;
    model->IsoLGrey = true;
    model->List(CalcKind::Volleyball).Count = 0;
    QPrinter printer;
    PrintDetailsDialog dialog(*model, printer, &mainWindow_);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Details"));
    QVERIFY(!Named<QCheckBox>(&dialog, "prLuxWeb")->isChecked());
    QVERIFY(Named<QCheckBox>(&dialog, "prIsoLux")->isChecked());
    QVERIFY(Named<QCheckBox>(&dialog, "prLuxGrid")->isChecked());
    QVERIFY(Named<QRadioButton>(&dialog, "iGreyScale")->isChecked());
    QVERIFY(Named<QRadioButton>(&dialog, "iLumType2")->isChecked());
    QVERIFY(!Named<QCheckBox>(&dialog, "iShowLum")->isChecked());
    QVERIFY(Named<QCheckBox>(&dialog, "chDrawSports")->isChecked());
    QVERIFY(!Named<QCheckBox>(&dialog, "chCBA")->isChecked());
    QVERIFY(!Named<QCheckBox>(&dialog, "chDraft")->isChecked());
    QCOMPARE(Named<QCheckBox>(&dialog, "chFR")->text(),
             QStringLiteral("Sports - Football + Running"));
    QCOMPARE(Named<QLabel>(&dialog, "Label4")->text(), QStringLiteral("(Indoor & Roadway only)"));
    QVERIFY(Named<QGroupBox>(&dialog, "IsoLuxOptions")->isEnabled());
    QVERIFY(!Named<QGroupBox>(&dialog, "iLumType")->isEnabled());
    // Pages start chosen where the calculation has luminaires; a kind without them cannot be
    // chosen. The roadway's luminaires are those its arrangement makes.
    for (const veltaro::app::ReportPageBox& page : veltaro::app::kReportPageBoxes) {
      auto* box = Named<QCheckBox>(&dialog, page.objectName.data());
      QCOMPARE(box->isChecked(), page.kind != CalcKind::Volleyball);
      QCOMPARE(box->isEnabled(), page.kind != CalcKind::Volleyball);
    }
    // Fixed in size.
    dialog.show();
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  }

  void setupOpensThePrintersSetUp() {
    auto model = Example();
    QPrinter printer;
    QPrinter* setUp = nullptr;
    PrintDetailsDialog::SystemDialogs dialogs;
    dialogs.setUpPrinter = [&](QWidget*, QPrinter& p) {
      setUp = &p;
      return true;
    };
    PrintDetailsDialog dialog(*model, printer, &mainWindow_, dialogs);
    dialog.show();
    ClearPages(&dialog);
    Named<QPushButton>(&dialog, "btnSetup")->click();
    QCOMPARE(setUp, &printer);
    QVERIFY(dialog.isVisible());
  }

  void theIsoLuxOptionsFollowTheirSwitches() {
    auto model = Example();
    model->IsoLShowLum = true;
    QPrinter printer;
    PrintDetailsDialog dialog(*model, printer, &mainWindow_);
    dialog.show();
    ClearPages(&dialog);
    auto* options = Named<QGroupBox>(&dialog, "IsoLuxOptions");
    auto* lumType = Named<QGroupBox>(&dialog, "iLumType");
    auto* showLum = Named<QCheckBox>(&dialog, "iShowLum");
    QCOMPARE(TextColour(options), QColor(Qt::black));
    QCOMPARE(TextColour(lumType), QColor(Qt::black));
    // While pages print the main window, and with it the dialog, is disabled: all grey.
    mainWindow_.setEnabled(false);
    QCOMPARE(TextColour(options), QColor(Qt::gray));
    mainWindow_.setEnabled(true);
    QCOMPARE(TextColour(options), QColor(Qt::black));

    Named<QCheckBox>(&dialog, "prIsoLux")->click();
    QVERIFY(!options->isEnabled());
    QCOMPARE(TextColour(options), QColor(Qt::gray));
    QCOMPARE(TextColour(lumType), QColor(Qt::gray));

    showLum->setChecked(false);  // unseen while the group is off
    Named<QCheckBox>(&dialog, "prIsoLux")->click();
    QVERIFY(options->isEnabled());
    QCOMPARE(TextColour(options), QColor(Qt::black));
    // "Show Luminaires as:" follows "Show Luminaire Positions" once its box is clicked.
    showLum->click();
    QVERIFY(showLum->isChecked());
    QVERIFY(lumType->isEnabled());
    QCOMPARE(TextColour(lumType), QColor(Qt::black));
    // A click on the note beside the box works the box.
    QTest::mouseClick(Named<QLabel>(&dialog, "Label4"), Qt::LeftButton);
    QVERIFY(!showLum->isChecked());
    QVERIFY(!lumType->isEnabled());
    QCOMPARE(TextColour(lumType), QColor(Qt::gray));
  }

  void okAsksForDiagramsThenPages() {
    auto model = Example();
    QPrinter printer;
    int asked = 0;
    PrintDetailsDialog dialog(
        *model, printer, &mainWindow_,
        SavingTo(dir_.filePath(QStringLiteral("never.pdf")), nullptr, &asked));
    dialog.show();
    ClearPages(&dialog);
    for (const char* box : {"prLuxWeb", "prIsoLux", "prLuxGrid"}) Check(&dialog, box, false);
    Check(&dialog, "chTennis");
    {
      ModalScript script;
      script.ThenBox(QStringLiteral("No Diagram types selected to print!"));
      Named<QPushButton>(&dialog, "btnOK")->click();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
    // The choices are stored even so.
    QVERIFY(!model->IsoLuxPrint);
    Check(&dialog, "prLuxGrid");
    Check(&dialog, "chTennis", false);
    {
      ModalScript script;
      script.ThenBox(QStringLiteral("No Pages selected to print!"));
      Named<QPushButton>(&dialog, "btnSavePdf")->click();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(asked, 0);
    // The window's own close is refused; Cancel ends it.
    dialog.close();
    QVERIFY(dialog.isVisible());
    Named<QPushButton>(&dialog, "btnCancel")->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void cancelPrintInTheDescriptionPrintsNothing() {
    auto model = Example();
    QPrinter printer;
    int asked = 0;
    const QString pdf = dir_.filePath(QStringLiteral("cancelled.pdf"));
    PrintDetailsDialog dialog(*model, printer, &mainWindow_, SavingTo(pdf, nullptr, &asked));
    dialog.show();
    ClearPages(&dialog);
    Check(&dialog, "chQuick");
    QString cancelText;
    QRect cancel, ok, help;
    int width = 0;
    ModalScript script;
    script.Then([&](QWidget* w) {
      QCOMPARE(w->windowTitle(), QStringLiteral("Project Description"));
      auto* c = Named<QPushButton>(w, "btnCancel");
      cancelText = QString(c->text()).remove(QLatin1Char('&'));  // without its access key
      cancel = c->geometry();
      ok = Named<QPushButton>(w, "btnOK")->geometry();
      help = Named<QPushButton>(w, "btnHelp")->geometry();
      width = w->width();
      c->click();
    });
    Named<QPushButton>(&dialog, "btnSavePdf")->click();
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QCOMPARE(cancelText, QStringLiteral("Cancel Print"));
    QCOMPARE(cancel.width(), 121);
    QCOMPARE(width - cancel.left(), 136);
    QCOMPARE(cancel.left() - ok.right() - 1, 7);
    QCOMPARE(ok.left() - help.right() - 1, 7);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(asked, 0);
    QVERIFY(!QFile::exists(pdf));
  }

  // The print path into a PDF file: the pages in the order of the table, each with its title,
  // the header the description dialog confirmed, the frame, the footer and the printed colours.
  void savesTheReportAsPdf() {
    if (!veltaro::testing::PopplerAvailable()) QSKIP("poppler-utils (pdftoppm) is not installed");
    auto model = Example();
    model->IsoLShade = true;
    QPrinter printer;
    QString proposed;
    const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
    PrintDetailsDialog dialog(*model, printer, &mainWindow_, SavingTo(pdf, &proposed));
    dialog.show();
    ClearPages(&dialog);
    for (const char* box : {"prLuxWeb", "prIsoLux", "prLuxGrid"}) Check(&dialog, box);
    Check(&dialog, "chCBA", false);
    for (const char* box : {"chRoad", "chQuick"}) Check(&dialog, box);
    CaptionWatch captions;
    ModalScript script;
    script.Then([](QWidget* w) {
      Named<QLineEdit>(w, "ProjModel")->setText(QStringLiteral("Issued for tender"));
      Named<QPushButton>(w, "btnOK")->click();
    });
    Named<QPushButton>(&dialog, "btnSavePdf")->click();
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Example.pdf"));
    QCOMPARE(mainWindow_.windowTitle(), QStringLiteral("Project: Veltaro Example"));
    QVERIFY(captions.captions.contains(QStringLiteral("Now Printing Quick Layout")));
    QVERIFY(captions.captions.contains(QStringLiteral("Now Printing Roadway")));
    // The options stay in the project; the calculations left it as it was.
    QVERIFY(model->LuxWebPrint3D && model->IsoLuxPrint && model->LuxGridPrint);
    QCOMPARE(model->Model, std::string("Issued for tender"));
    QCOMPARE(int(model->List(CalcKind::Roadway).Count), 0);

    const std::string file = pdf.toStdString();
    QCOMPARE(veltaro::testing::PdfPageCount(file), 7);
    const char* titles[] = {"Quick Layout - 3D Lux Web",
                            "Quick Layout - Iso-Lux Diagram",
                            "Quick Layout - Illuminance Tabulation",
                            "Roadway - 3D Lux Web",
                            "Roadway - Iso-Lux Diagram",
                            "Roadway - Illuminance Tabulation",
                            "Roadway - Road Lighting"};
    for (int p = 0; p < 7; ++p) {
      const std::string text = veltaro::testing::PdfPageText(file, p + 1);
      QVERIFY2(text.find(titles[p]) != std::string::npos, text.c_str());
      QVERIFY(text.find("Project Model:") != std::string::npos);
      QVERIFY(text.find("Issued for tender") != std::string::npos);
      QVERIFY(text.find("Veltaro v2.06 VLT 2026") != std::string::npos);
    }
    const veltaro::testing::PageImage isoLux = veltaro::testing::RenderPdfPage(file, 2, 50);
    QVERIFY(isoLux.width > 0);
    for (veltaro::testing::PageImage::Colour band :
         {veltaro::testing::PageImage::Colour{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 128, 0}})
      QVERIFY2(isoLux.Count(band) > 100, qPrintable(QString::number(band.r)));
    // The frame's top edge, 0.056 of the 277 mm between the margins below the 10 mm top margin:
    // 25.5 mm, row 201 at 200 dpi.
    const veltaro::testing::PageImage framed = veltaro::testing::RenderPdfPage(file, 1, 200);
    QVERIFY(framed.InkedColumns(100, 199, framed.width - 100, 204) > framed.width - 200 - 5);
  }

  // "Which Court?" is asked on the first print only: the answer stays with the project.
  void theCourtAnswerIsKeptForTheNextPrint() {
    auto model = Example();
    QPrinter printer;
    const QString pdf = dir_.filePath(QStringLiteral("courts.pdf"));
    QStringList asked;
    for (int run = 0; run < 2; ++run) {
      PrintDetailsDialog dialog(*model, printer, &mainWindow_, SavingTo(pdf));
      dialog.show();
      ClearPages(&dialog);
      Check(&dialog, "prLuxWeb", false);
      Check(&dialog, "prIsoLux", false);
      Check(&dialog, "prLuxGrid");
      Check(&dialog, "chCBA");
      Check(&dialog, "chTennis");
      ModalScript script;
      script.Then(Description(true));
      if (run == 0)
        script.Then([&](QWidget* w) {
          auto* box = qobject_cast<veltaro::app::WhichCourtBox*>(w);
          if (!box) return ModalScript::Close(w);
          const QList<QRadioButton*> items = box->findChildren<QRadioButton*>();
          for (QRadioButton* r : items) asked << QString(r->text()).remove(QLatin1Char('&'));
          if (items.size() > 1) items[1]->setChecked(true);
          ModalScript::ClickLater(box, "btnOK");
        });
      Named<QPushButton>(&dialog, "btnSavePdf")->click();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
      QCOMPARE(veltaro::testing::PdfPageCount(pdf.toStdString()), 1);
    }
    QVERIFY2(asked.size() > 1, qPrintable(asked.join('|')));
    QCOMPARE(model->PrintCourtAnswers.Of(CalcKind::Tennis).item, 1);
    QCOMPARE(QString::fromStdString(model->PrintCourtAnswers.Of(CalcKind::Tennis).text), asked[1]);
  }

  // Reports saved with some of the options: the boxes each checks after the pages are cleared,
  // the pages it makes and what they say.
  void savedReportsHoldWhatTheOptionsAsk() {
    if (!veltaro::testing::PopplerAvailable()) QSKIP("poppler-utils (pdftoppm) is not installed");
    struct PageText {
      int page;  // from 1; 0 for the last
      const char* text;
    };
    struct Case {
      const char* name;
      std::vector<std::pair<const char*, bool>> boxes;
      int pages;  // exactly, or at least this many with `atLeast`
      bool atLeast;
      std::vector<PageText> texts;
      bool frameless;  // no frame's top edge on the first page
    };
    const Case cases[] = {
        {"without border the page has no frame",
         {{"prLuxWeb", false},
          {"prIsoLux", false},
          {"prLuxGrid", true},
          {"chDraft", true},
          {"chBuilding", true}},
         1,
         false,
         {{1, "Building Exterior - Illuminance Tabulation"}, {1, "Veltaro v2.06 VLT 2026"}},
         true},
        // With the luminaire data sheets the roadway's page is followed by the sheet of VX-R5.
        {"luminaire data sheets follow their page",
         {{"prLuxWeb", false},
          {"prLuxGrid", false},
          {"prIsoLux", true},
          {"chLuminaireData", true},
          {"chRoad", true}},
         2,
         true,
         {{0, "Zonal lumens"}},
         false},
        // The design pages before the quick layout's diagram, each numbered in its footer.
        {"the design pages come first",
         {{"prLuxWeb", false},
          {"prLuxGrid", false},
          {"prIsoLux", true},
          {"prCover", true},
          {"prContents", true},
          {"prSchedule", true},
          {"prSummary", true},
          {"prPlan", true},
          {"chQuick", true}},
         6,
         false,
         {{1, "Veltaro Example"},
          {2, "Contents"},
          {2, "Quick Layout - Plan"},
          {3, "Luminaire Schedule"},
          {3, "VX-D1.IES"},
          {4, "Quick Layout - Summary"},
          {4, "No requirements set."},
          {5, "Quick Layout - Plan"},
          {6, "Quick Layout - Iso-Lux Diagram"},
          {6, "Page 6"}},
         false},
    };
    for (const Case& c : cases) {
      auto model = Example();
      QPrinter printer;
      const QString pdf = dir_.filePath(QStringLiteral("saved.pdf"));
      QFile::remove(pdf);
      PrintDetailsDialog dialog(*model, printer, &mainWindow_, SavingTo(pdf));
      dialog.show();
      ClearPages(&dialog);
      bool luminaireData = false;
      for (const auto& [box, checked] : c.boxes) {
        Check(&dialog, box, checked);
        if (std::string_view(box) == "chLuminaireData") luminaireData = checked;
      }
      QCOMPARE(dialog.Selection().LuminaireData, luminaireData);
      ModalScript script;
      script.Then(Description(true));
      Named<QPushButton>(&dialog, "btnSavePdf")->click();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
      const std::string file = pdf.toStdString();
      const int pages = veltaro::testing::PdfPageCount(file);
      if (c.atLeast)
        QVERIFY2(pages >= c.pages, c.name);
      else
        QVERIFY2(pages == c.pages, c.name);
      for (const PageText& t : c.texts) {
        const std::string text = veltaro::testing::PdfPageText(file, t.page ? t.page : pages);
        QVERIFY2(text.find(t.text) != std::string::npos,
                 qPrintable(QString::fromLatin1(c.name) + ": " + QString::fromUtf8(t.text) + "\n" +
                            QString::fromStdString(text)));
      }
      if (c.frameless) {
        const veltaro::testing::PageImage page = veltaro::testing::RenderPdfPage(file, 1, 200);
        QCOMPARE(page.InkedColumns(100, 125, page.width - 100, 138), 0);
      }
    }
  }

  // The design pages chosen stay with the project, as the diagrams do.
  void theDesignPagesChosenStayWithTheProject() {
    auto model = Example();
    QPrinter printer;
    PrintDetailsDialog dialog(*model, printer, &mainWindow_, SavingTo(QString()));
    dialog.show();
    for (const char* box : {"prCover", "prContents", "prSchedule", "prSummary", "prPlan"})
      QVERIFY2(!Named<QCheckBox>(&dialog, box)->isChecked(), box);
    for (const char* box : {"prCover", "prSchedule", "prPlan"}) Check(&dialog, box);
    const veltaro::ReportSelection selection = dialog.Selection();
    QVERIFY(selection.Cover && !selection.Contents && selection.Schedule && !selection.Summary &&
            selection.Plan);
    ModalScript script;
    script.Then(Description(false));
    Named<QPushButton>(&dialog, "btnSavePdf")->click();
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QVERIFY(model->CoverPrint && !model->ContentsPrint && model->SchedulePrint &&
            !model->SummaryPrint && model->PlanPrint);
  }

  // A job the printer cannot start stops the run with a message naming the job; a job that goes
  // out is one page of its own.
  void printerJobsStartAndEndOnePageEach() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath(QStringLiteral("no/such/folder/job.pdf")));
    {
      veltaro::app::PrinterPageOutput output(printer);
      const veltaro::Result<veltaro::Canvas*> refused = output.BeginPage("Roadway - 3D Lux Web");
      QVERIFY(!refused.ok());
      QVERIFY2(QString::fromStdString(refused.message().text)
                   .contains(QStringLiteral("\"Roadway - 3D Lux Web\" could not be started")),
               refused.message().text.c_str());
    }
    const QString job = dir_.filePath(QStringLiteral("job.pdf"));
    printer.setOutputFileName(job);
    veltaro::app::PrinterPageOutput output(printer);
    veltaro::Result<veltaro::Canvas*> page = output.BeginPage("Roadway - 3D Lux Web");
    QVERIFY(page.ok());
    QCOMPARE(printer.docName(), QStringLiteral("Roadway - 3D Lux Web"));
    // High resolution: an A4 or Letter sheet less its two 10 mm margins, at least 190 mm, is
    // 8976 dots across at 1200 dpi.
    QVERIFY(page.value()->Width() > 8900);
    QVERIFY(output.EndPage().ok);
    if (veltaro::testing::PopplerAvailable())
      QCOMPARE(veltaro::testing::PdfPageCount(job.toStdString()), 1);
  }

  void aFileThatCannotBeWrittenIsReported() {
    auto model = Example();
    QPrinter printer;
    const QString pdf = dir_.filePath(QStringLiteral("no/such/folder/report.pdf"));
    PrintDetailsDialog dialog(*model, printer, &mainWindow_, SavingTo(pdf));
    dialog.show();
    ClearPages(&dialog);
    Check(&dialog, "chQuick");
    QString message;
    ModalScript script;
    script.Then(Description(true)).ThenMessage(&message);
    Named<QPushButton>(&dialog, "btnSavePdf")->click();
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QVERIFY2(message.startsWith(QStringLiteral("Unable to write to")), qPrintable(message));
  }

  void withoutAPrinterOkSaysSo() {
    auto model = Example();
    QPrinter printer;
    // Qt's own state where no queue exists: a PDF printer without a file.
    printer.setPrinterName(QString());
    if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
      QSKIP("this system's printer keeps a queue or a file");
    PrintDetailsDialog dialog(*model, printer, &mainWindow_, SavingTo(QString()));
    dialog.show();
    ClearPages(&dialog);
    Check(&dialog, "chQuick");
    QString message;
    ModalScript script;
    script.ThenMessage(&message);
    Named<QPushButton>(&dialog, "btnOK")->click();
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QVERIFY2(message.startsWith(QStringLiteral("No printer is installed.")), qPrintable(message));
    QVERIFY(dialog.isVisible());
  }

  // A real queue: every page a job of its own through QPrinter's native path, as the print
  // manager lists them. CI sets up a cups-pdf queue; elsewhere the test has nothing to print to.
  void printsThroughACupsQueue() {
    const QString queue = CupsPdfQueue();
    if (queue.isEmpty()) QSKIP("no cups-pdf print queue on this system");
    if (!veltaro::testing::PopplerAvailable()) QSKIP("poppler-utils (pdftoppm) is not installed");
    const std::filesystem::path out = CupsPdfFolder();
    const auto started = std::filesystem::file_time_type::clock::now();
    auto model = Example();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
    PrintDetailsDialog dialog(*model, printer, &mainWindow_, SavingTo(QString()));
    dialog.show();
    ClearPages(&dialog);
    Check(&dialog, "prLuxWeb", false);
    Check(&dialog, "prIsoLux");
    Check(&dialog, "prLuxGrid");
    Check(&dialog, "chTennis");
    ModalScript script;
    script.Then(Description(true));
    Named<QPushButton>(&dialog, "btnOK")->click();
    QVERIFY2(script.Done(), qPrintable(script.Report()));

    // cups-pdf names its files after the jobs' titles.
    const std::string titles[] = {"Tennis_Courts_-_Iso-Lux_Diagram",
                                  "Tennis_Courts_-_Illuminance_Tabulation"};
    std::string found[2];
    for (int wait = 0; wait < 600 && (found[0].empty() || found[1].empty()); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(out, ec)) {
        if (entry.last_write_time(ec) < started) continue;
        const std::string file = entry.path().filename().string();
        for (int i = 0; i < 2; ++i)
          if (file.find(titles[i]) != std::string::npos && entry.path().extension() == ".pdf")
            found[i] = entry.path().string();
      }
    }
    for (int i = 0; i < 2; ++i) {
      QVERIFY2(!found[i].empty(), (titles[i] + " did not arrive in " + out.string()).c_str());
      QCOMPARE(veltaro::testing::PdfPageCount(found[i]), 1);
      // The queue's converter keeps the drawing but not the text's encoding: look at the page.
      const veltaro::testing::PageImage page = veltaro::testing::RenderPdfPage(found[i], 1, 50);
      QVERIFY(page.width > 0);
      QVERIFY(page.Inked() > 1000);
      const int bandPixels = page.Count({255, 0, 0}) + page.Count({255, 255, 0});
      // The example's iso-lux diagram is shaded; the tabulation has no colour.
      QCOMPARE(bandPixels > 100, i == 0);
      std::filesystem::remove(found[i]);
    }
  }

  void theMainWindowsPrintCommandOpensTheDialog() {
    veltaro::app::MainWindow::Options options;
    options.print = veltaro::app::ShowPrintDetails;
    veltaro::app::MainWindow window(std::move(options));
    window.show();
    QAction* print = Named<QAction>(&window, "Print1");
    QVERIFY(print->isEnabled());
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QString title;
    ModalScript script;
    script.Then([&](QWidget* w) {
      title = w->windowTitle();
      Named<QPushButton>(w, "btnCancel")->click();
    });
    print->trigger();
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QCOMPARE(title, QStringLiteral("Print Details"));
    // Without a command the item is greyed out.
    veltaro::app::MainWindow bare;
    QVERIFY(!Named<QAction>(&bare, "Print1")->isEnabled());
  }
};

QTEST_MAIN(PrintDetailsDialogTest)
#include "PrintDetailsDialogTest.moc"
