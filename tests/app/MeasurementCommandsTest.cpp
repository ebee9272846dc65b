// The result windows' "Measurement Sheet..." and "Compare With Measurements...": the sheet holds
// the values of the calculation its window shows, a sheet measured as designed compares at
// exactly 1 with the design's verdict, and a sheet with faulty lines says so line by line.

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/mainwindow/MainWindow.h"
#include "app/progress/ProgressWindow.h"
#include "app/results/MeasurementComparisonWindow.h"
#include "app/results/MeasurementFiles.h"
#include "app/results/ResultActions.h"
#include "app/results/ResultWindow.h"
#include "engine/photometry/IESReader.h"
#include "engine/road/RoadFromProject.h"
#include "tests/app/CancelOnShow.h"
#include "tests/app/ModalScript.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

const char* kFixture = VELTARO_TEST_DATA_DIR "/ies/basic_1995.ies";
const QString kExample = QStringLiteral(VELTARO_TEST_DATA_DIR "/../../examples/Example.KRV");

// The answers the test gives in place of the file dialogs, and the questions it was asked.
struct Chooser {
  QStringList answers;
  std::vector<FileQuestion> asked;
  FileChooser Function() {
    return [this](QWidget*, const FileQuestion& q) {
      asked.push_back(q);
      return answers.isEmpty() ? QString() : answers.takeFirst();
    };
  }
};

// A main window whose measurement commands ask the test's chooser.
struct Session {
  Session() {
    MainWindow::Options options;
    options.chooseMeasurementFile = chooser.Function();
    window = std::make_unique<MainWindow>(options);
    window->show();
  }
  Chooser chooser;
  std::unique_ptr<MainWindow> window;
};

QStringList Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void Write(const QString& path, const QStringList& lines) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    qFatal("cannot write %s", qPrintable(path));
  file.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
}

// The sheet's lines with the measured column filled by `fill` from each line's cells; an empty
// answer leaves the line out.
QStringList Filled(const QStringList& sheet,
                   const std::function<QString(const QStringList& cells)>& fill) {
  QStringList out{sheet.constFirst()};
  for (qsizetype k = 1; k < sheet.size(); ++k) {
    const QString line = fill(sheet[k].split(QLatin1Char(',')));
    if (!line.isEmpty()) out << line;
  }
  return out;
}

QString WithMeasured(const QStringList& cells, const QString& measured) {
  return QStringList{cells[0], cells[1], cells[2], cells[3], measured}.join(QLatin1Char(','));
}

}  // namespace

class MeasurementCommandsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // A 30 m x 30 m custom area lit by two luminaires, calculated on 13 x 13 points: the grid
  // rule's division of 30 m (p = 0.2 x 5^log10(30) = 2.156 m, 30 / p = 13.9, odd: 13), so that
  // the window's grid points are the sheet's points. Only the iso-lux window opens.
  static ResultWindow* CalculateArea(MainWindow& window) {
    ProjectModel& model = window.Model();
    model.OutDoorType = OutdoorType::CustomArea;
    model.Custom = {30.0f, 30.0f};
    model.xCalcs = 13;
    model.yCalcs = 13;
    model.LuxWebPlot3D = false;
    model.LuxGridPlot = false;
    if (const Status read = ReadIESFile(model.Slots[27], kFixture); !read)
      qFatal("cannot read %s", kFixture);
    model.Slots[27].LumenScale = 1.0f;
    auto& list = model.List(CalcKind::CustomArea);
    list[0] = {10.0f, 12.0f, 8.0f, 0.0f, 0.0f, 27};
    list[1] = {21.0f, 16.0f, 8.0f, 30.0f, 10.0f, 27};
    list.Count = 2;
    window.RunOutdoorCalculation();
    return window.ResultWindows().isEmpty() ? nullptr : window.ResultWindows().constFirst();
  }

  static MeasurementComparisonWindow* LatestComparison(MainWindow& window) {
    const QList<MeasurementComparisonWindow*> all =
        window.findChildren<MeasurementComparisonWindow*>();
    return all.isEmpty() ? nullptr : all.constLast();
  }

 private Q_SLOTS:
  void theCommandsAreInTheResultWindowsMenus() {
    QWidget menu;
    QStringList names, texts;
    for (const QAction* a : AddResultActions(&menu, [] { return nullptr; })) {
      names << a->objectName();
      texts << a->text();
    }
    QVERIFY(names.contains(QStringLiteral("MeasurementSheet1")));
    QVERIFY(names.contains(QStringLiteral("CompareMeasurements1")));
    QVERIFY(texts.contains(QStringLiteral("&Measurement Sheet...")));
    QVERIFY(texts.contains(QStringLiteral("Compare With Mea&surements...")));
  }

  void aWindowWithoutItsCalculationSaysSo() {
    // A window opened on a bare result (as a test or a future front end may): nothing to measure
    // against, and no file is asked for.
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    auto result = std::make_shared<CalculationResult>();
    result->CalcCaption = "Custom Horizontal Area (Outdoor)";
    ResultWindow* w = OpenResultWindow(&area, result, QStringLiteral(": Iso-Lux"), 0, 0, 400, 300);
    for (void (ResultWindow::*command)() :
         {&ResultWindow::SaveMeasurementSheet, &ResultWindow::CompareWithMeasurements}) {
      ModalScript script;
      script.ThenBox(QStringLiteral("This window holds no calculation to measure against."));
      (w->*command)();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
  }

  void theSheetHoldsTheValuesOfTheWindowsCalculation() {
    Session session;
    Chooser& chooser = session.chooser;
    ResultWindow* w = CalculateArea(*session.window);
    QVERIFY(w);
    const CalculationResult& shown = w->Result();
    QCOMPARE(shown.xCalcs, 13);
    // Edits after the calculation do not reach the window's sheet.
    session.window->Model().List(CalcKind::CustomArea)[0].x = 25.0f;
    session.window->Model().Slots[27].LumenScale = 3.0f;

    chooser.answers << Path("area");  // no suffix: the sheet's files get theirs
    ModalScript nothing;
    w->SaveMeasurementSheet();
    QVERIFY2(!nothing.GaveUp(), qPrintable(nothing.Report()));
    QCOMPARE(chooser.asked.size(), size_t{1});
    QVERIFY(chooser.asked[0].save);

    QFile pdf(Path("area.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    const QStringList lines = Lines(Path("area.csv"));
    QCOMPARE(lines.size(), 1 + 13 * 13);
    QCOMPARE(lines[0], QStringLiteral("id,x,y,designed,measured"));
    for (int k = 1; k <= 13 * 13; ++k) {
      const QStringList cells = lines[k].split(QLatin1Char(','));
      QCOMPARE(cells.size(), 5);
      QCOMPARE(cells[0].toInt(), k);
      QVERIFY(cells[4].isEmpty());
      // Row by row from the origin, the cell centres of a 13 x 13 division of 30 m.
      const int i = (k - 1) % 13, j = (k - 1) / 13;
      QCOMPARE(cells[1].toDouble(), (i + 0.5) * 30.0 / 13.0);
      QCOMPARE(cells[2].toDouble(), (j + 0.5) * 30.0 / 13.0);
      // Outdoors grid row 0 is the far edge; the value as the window has it, to the bit.
      const double designed = std::strtod(cells[3].toLatin1().constData(), nullptr);
      QCOMPARE(designed, static_cast<double>(shown.Grid->At(12 - j, i)));
    }
  }

  void asksBeforeReplacingAndRemembersTheFolder() {
    Session session;
    Chooser& chooser = session.chooser;
    ResultWindow* w = CalculateArea(*session.window);
    QVERIFY(w);
    QDir(dir_.path()).mkdir(QStringLiteral("site"));
    const QString csv = Path("site/again.csv");
    Write(csv, {QStringLiteral("kept")});

    // The PDF beside it is new, the CSV is there: No keeps both as they were.
    chooser.answers << csv;
    {
      ModalScript script;
      script.Then([](QWidget* w) {
        QCOMPARE(w->objectName(), QStringLiteral("ReplaceQuestion"));
        ModalScript::Press(QMessageBox::No)(w);
      });
      w->SaveMeasurementSheet();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
    QCOMPARE(Lines(csv), QStringList{QStringLiteral("kept")});
    QVERIFY(!QFile::exists(Path("site/again.pdf")));

    chooser.answers << csv;
    {
      ModalScript script;
      script.Then(ModalScript::Press(QMessageBox::Yes));
      w->SaveMeasurementSheet();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
    QCOMPARE(Lines(csv).size(), 1 + 13 * 13);
    QVERIFY(QFile::exists(Path("site/again.pdf")));

    // The next question, of either command, opens where the last was answered.
    QCOMPARE(session.window->findChildren<MeasurementComparisonWindow*>().size(), 0);
    chooser.answers << QString();  // cancelled: nothing happens
    w->CompareWithMeasurements();
    QCOMPARE(chooser.asked.back().folder, Path("site"));
    QVERIFY(!chooser.asked.back().save);
    QVERIFY(!LatestComparison(*session.window));
  }

  void aCancelledSheetWritesNothing() {
    Session session;
    Chooser& chooser = session.chooser;
    ResultWindow* w = CalculateArea(*session.window);
    QVERIFY(w);
    CancelOnShow cancel;
    qApp->installEventFilter(&cancel);
    chooser.answers << Path("cancelled.csv");
    ModalScript nothing;
    w->SaveMeasurementSheet();
    qApp->removeEventFilter(&cancel);
    QVERIFY(cancel.seen);
    QVERIFY2(!nothing.GaveUp(), qPrintable(nothing.Report()));
    QVERIFY(!QFile::exists(Path("cancelled.csv")));
    QVERIFY(!QFile::exists(Path("cancelled.pdf")));
    QVERIFY(session.window->isEnabled());
  }

  void theDesignMeasuredComparesAtOneWithTheDesignsVerdict() {
    Session session;
    Chooser& chooser = session.chooser;
    MainWindow& window = *session.window;
    QVERIFY(window.OpenProject(kExample));
    ProjectModel& model = window.Model();
    model.OutDoorType = OutdoorType::Roadway;
    model.Road.LightingClass = "C3";
    model.LuxWebPlot3D = false;
    model.LuxGridPlot = false;
    window.RunOutdoorCalculation();
    ResultWindow* w = nullptr;
    for (ResultWindow* r : window.ResultWindows())
      if (r->Result().Kind == CalcKind::Roadway) w = r;
    QVERIFY(w);

    // The design's own check of C3, as the road evaluation makes it.
    Result<RoadEvaluationInput> input = RoadEvaluationFromProject(model);
    QVERIFY(input);
    NoProgress quiet;
    Result<RoadEvaluation> design = EvaluateRoad(input.value(), quiet);
    QVERIFY(design && design->classCheck);
    // Edits after the calculation reach neither the sheet nor the comparison.
    model.Road.LightingClass.clear();
    model.RoadWay.Spacing *= 2.0f;

    chooser.answers << Path("road.csv");
    w->SaveMeasurementSheet();
    const QStringList sheet = Lines(Path("road.csv"));
    QCOMPARE(sheet.size(), 1 + 60);  // the road field's points
    Write(Path("road filled.csv"),
          Filled(sheet, [](const QStringList& cells) { return WithMeasured(cells, cells[3]); }));
    chooser.answers << Path("road filled.csv");
    ModalScript nothing;
    w->CompareWithMeasurements();
    QVERIFY2(!nothing.GaveUp(), qPrintable(nothing.Report()));
    MeasurementComparisonWindow* shown = LatestComparison(*session.window);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());

    const MeasurementComparison& c = shown->Comparison();
    QCOMPARE(c.points.size(), size_t{60});
    for (const PointComparison& p : c.points) {
      QVERIFY(p.ratio);
      QCOMPARE(*p.ratio, 1.0);
    }
    QCOMPARE(c.measured.average, c.designed.average);
    QCOMPARE(c.measured.minimum, c.designed.minimum);
    QCOMPARE(c.measured.uniformity, c.designed.uniformity);
    QVERIFY(c.verdict);
    QCOMPARE(c.verdict->className, std::string("C3"));
    QCOMPARE(c.verdict->Passed(), design->classCheck->Passed());
    QCOMPARE(c.verdict->checks.size(), design->classCheck->checks.size());
    for (size_t i = 0; i < c.verdict->checks.size(); ++i)
      QCOMPARE(c.verdict->checks[i].pass, design->classCheck->checks[i].pass);

    // What the window shows of it.
    auto* table = shown->findChild<QTableWidget*>(QStringLiteral("tblPoints"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 60);
    for (int r = 0; r < table->rowCount(); ++r)
      QCOMPARE(table->item(r, 5)->text(), QStringLiteral("1.000"));
    auto* verdict = shown->findChild<QLabel*>(QStringLiteral("lblVerdict"));
    QVERIFY(verdict);
    QCOMPARE(verdict->text(), design->classCheck->Passed() ? QStringLiteral("Class C3: met")
                                                           : QStringLiteral("Class C3: NOT met"));
    QCOMPARE(shown->findChild<QListWidget*>(QStringLiteral("lstMessages"))->count(), 0);
    QVERIFY(!shown->IsoLuxPicture().isNull());

    // Its report page, written where asked, never over the filled sheet.
    QVERIFY(shown->WriteReport(Path("report.pdf")));
    QFile report(Path("report.pdf"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.read(5) == "%PDF-");
    {
      ModalScript script;
      script.ThenMessage(nullptr);
      QVERIFY(!shown->WriteReport(Path("road filled.csv")));
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
    QCOMPARE(Lines(Path("road filled.csv")).size(), 61);
  }

  void aSheetWithFaultyLinesGivesOneMessageEachAndUsesTheRest() {
    Session session;
    Chooser& chooser = session.chooser;
    ResultWindow* w = CalculateArea(*session.window);
    QVERIFY(w);
    chooser.answers << Path("faults.csv");
    w->SaveMeasurementSheet();
    const QStringList sheet = Lines(Path("faults.csv"));
    QCOMPARE(sheet.size(), 1 + 169);
    QString duplicate;
    const QStringList filled = Filled(sheet, [&](const QStringList& cells) {
      const QString id = cells[0];
      if (id == QLatin1String("3")) duplicate = WithMeasured(cells, QStringLiteral("1"));
      if (id == QLatin1String("5")) return WithMeasured(cells, QStringLiteral("abc"));
      if (id == QLatin1String("10")) return QString();  // not measured at all
      if (id == QLatin1String("169"))
        return WithMeasured(cells, cells[3]) + QStringLiteral("\n999,0,0,0,5\n") + duplicate +
               QStringLiteral("\n1,2,3");
      return WithMeasured(cells, cells[3]);
    });
    Write(Path("faults filled.csv"), filled);
    chooser.answers << Path("faults filled.csv");
    ModalScript nothing;
    w->CompareWithMeasurements();
    QVERIFY2(!nothing.GaveUp(), qPrintable(nothing.Report()));
    MeasurementComparisonWindow* shown = LatestComparison(*session.window);
    QVERIFY(shown);

    // Lines: the header, points 1 to 9 and 11 to 169 (lines 2 to 169), then the three at fault.
    const QStringList expected = {
        QStringLiteral("faults filled.csv line 6: the measured value 'abc' of point 5 is not a "
                       "number of lux; left out"),
        QStringLiteral("faults filled.csv line 170: point '999' is not on the sheet; left out"),
        QStringLiteral("faults filled.csv line 171: point 3 is given again (first on line 4); "
                       "the first is used"),
        QStringLiteral("faults filled.csv line 172: the line does not have the header's 5 cells; "
                       "left out"),
        QStringLiteral("faults filled.csv: point 10 is missing"),
    };
    auto* list = shown->findChild<QListWidget*>(QStringLiteral("lstMessages"));
    QVERIFY(list);
    QStringList messages;
    for (int k = 0; k < list->count(); ++k) messages << list->item(k)->text();
    QCOMPARE(messages, expected);

    // The rest is used: every point but 5 and 10, each at its designed value.
    const MeasurementComparison& c = shown->Comparison();
    QCOMPARE(c.measured.points, 169 - 2);
    for (const PointComparison& p : c.points) {
      QCOMPARE(p.measured.has_value(), p.point.id != 5 && p.point.id != 10);
      if (p.ratio) QCOMPARE(*p.ratio, 1.0);
    }
    auto* table = shown->findChild<QTableWidget*>(QStringLiteral("tblPoints"));
    QCOMPARE(table->item(4, 4)->text(), QStringLiteral("-"));
    QCOMPARE(table->item(2, 5)->text(), QStringLiteral("1.000"));  // the first of point 3's
    // No class on a custom area: the statistics only.
    QVERIFY(!c.verdict);
    QVERIFY(!shown->findChild<QLabel*>(QStringLiteral("lblVerdict")));
  }

  void aSheetThatCannotBeReadIsRefusedInABox() {
    Session session;
    Chooser& chooser = session.chooser;
    ResultWindow* w = CalculateArea(*session.window);
    QVERIFY(w);
    const QString missing = Path("nowhere.csv");
    Write(Path("columns.csv"), {QStringLiteral("id,x,y,lux"), QStringLiteral("1,0,0,5")});
    const struct {
      QString path;
      QString box;
    } cases[] = {
        {missing, QStringLiteral("The measurement sheet cannot be read: ") + missing +
                      QStringLiteral(": the file does not exist")},
        {Path("columns.csv"), QStringLiteral("The measurement sheet needs the columns \"id\" and "
                                             "\"measured\": columns.csv line 1")},
    };
    for (const auto& c : cases) {
      chooser.answers << c.path;
      ModalScript script;
      script.ThenBox(c.box);
      w->CompareWithMeasurements();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
      QVERIFY(!LatestComparison(*session.window));
    }
  }
};

QTEST_MAIN(MeasurementCommandsTest)
#include "MeasurementCommandsTest.moc"
