#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "app/mainwindow/MainWindow.h"
#include "app/progress/ProgressWindow.h"
#include "app/results/ResultWindow.h"
#include "engine/photometry/IESReader.h"
#include "tests/app/CancelOnShow.h"
#include "tests/app/ModalScript.h"

using veltaro::CalcKind;
using veltaro::ProjectModel;
using veltaro::app::MainWindow;
using veltaro::app::ProgressWindow;
using veltaro::app::ResultWindow;

namespace {

const char* kFixture = VELTARO_TEST_DATA_DIR "/ies/basic_1995.ies";

void LoadSlot(ProjectModel& model, int slot) {
  const veltaro::Status status = veltaro::ReadIESFile(model.Slots[slot], kFixture);
  if (!status) qFatal("cannot read %s: %s", kFixture, status.message.text.c_str());
  model.Slots[slot].LumenScale = 1.0f;
}

// Four luminaires of type 1 in the default 4 m x 6 m room.
void FurnishRoom(ProjectModel& model) {
  LoadSlot(model, 1);
  auto& list = model.List(CalcKind::IndoorPointByPoint);
  const float spots[4][2] = {{1, 1.5f}, {3, 1.5f}, {1, 4.5f}, {3, 4.5f}};
  for (int k = 0; k < 4; ++k) list[k] = {spots[k][0], spots[k][1], 2.7f, 0.0f, 0.0f, 1};
  list.Count = 4;
  model.IndoorQuickChosen = false;
  model.xCalcs = 40;
  model.yCalcs = 60;
}

bool HasInk(const QImage& picture) {
  if (picture.isNull()) return false;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2)
      if (picture.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

}  // namespace

class CalculationRunTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  static QStringList Captions(const MainWindow& window) {
    QStringList captions;
    for (ResultWindow* w : window.ResultWindows()) captions << w->windowTitle();
    return captions;
  }

 private Q_SLOTS:
  void indoorRunOpensTheThreeWindowsInOrder() {
    MainWindow window;
    window.show();
    FurnishRoom(window.Model());
    ModalScript poller;  // nothing modal is expected
    window.RunIndoorCalculation();
    QVERIFY(!poller.GaveUp());
    QCOMPARE(poller.Seen(), 0);
    QVERIFY(window.isEnabled());

    const QString base = QStringLiteral("Point-by-Point Layout (Indoor)");
    QCOMPARE(Captions(window), (QStringList{base + ": 3D Lux Web", base + ": Iso-Lux",
                                            base + ": Illuminance Tabulation"}));
    const QList<ResultWindow*> windows = window.ResultWindows();
    QCOMPARE(windows[0]->SubWindow()->geometry(), QRect(0, 0, 600, 450));
    QCOMPARE(windows[1]->SubWindow()->geometry(), QRect(22, 22, 600, 450));
    QCOMPARE(windows[2]->SubWindow()->geometry(), QRect(44, 44, 600, 350));
    for (ResultWindow* w : windows) {
      QVERIFY(HasInk(w->Image()->Picture()));
      QCOMPARE(w->Image()->Picture().size(), w->Image()->size());
    }
    QVERIFY(window.WindowMenu()->menuAction()->isEnabled());
    // They stack in the order they opened, the tabulation on top and active.
    QList<QMdiSubWindow*> stacked;
    for (ResultWindow* w : windows) stacked << w->SubWindow();
    QCOMPARE(window.Workspace()->subWindowList(QMdiArea::StackingOrder), stacked);
    QCOMPARE(window.Workspace()->activeSubWindow(), stacked.constLast());

    // The window keeps the latest result.
    const auto latest = window.LatestResult();
    QVERIFY(latest);
    QCOMPARE(latest->xCalcs, 40);
    QVERIFY(latest->Statistics.Max > 0.0f);
    QCOMPARE(latest->CalcCaption, base.toStdString());

    // A second run numbers its windows; the pictures of the first stay as they were.
    const QImage firstIsoLux = windows[1]->Image()->Picture();
    window.Model().IsoLShade = true;
    window.RunIndoorCalculation();
    QCOMPARE(window.ResultWindows().size(), 6);
    QCOMPARE(Captions(window).mid(3),
             (QStringList{base + ": 3D Lux Web (2)", base + ": Iso-Lux (2)",
                          base + ": Illuminance Tabulation (2)"}));
    QCOMPARE(windows[1]->Image()->Picture(), firstIsoLux);
    QVERIFY(window.ResultWindows()[4]->Image()->Picture() != firstIsoLux);
  }

  void thePictureScalesWithItsWindow() {
    MainWindow window;
    window.show();
    FurnishRoom(window.Model());
    window.Model().LuxWebPlot3D = false;
    window.Model().LuxGridPlot = false;
    window.RunIndoorCalculation();
    QCOMPARE(window.ResultWindows().size(), 1);
    ResultWindow* isoLux = window.ResultWindows().constFirst();
    const QImage drawn = isoLux->Image()->Picture();
    isoLux->SubWindow()->resize(900, 700);
    QTRY_VERIFY(isoLux->Image()->width() > drawn.width());
    QCOMPARE(isoLux->Image()->Picture(), drawn);  // stretched, not redrawn
    const QImage shown = isoLux->Image()->grab().toImage();
    QCOMPARE(shown.size(), isoLux->Image()->size() * isoLux->devicePixelRatioF());
    QVERIFY(HasInk(shown));
  }

  void plotFlagsOffOpenNoWindowButKeepTheResult() {
    MainWindow window;
    window.show();
    FurnishRoom(window.Model());
    for (const char* item : {"PlotIsoLux1", "PlotLuxWeb1", "PlotTabulation1"})
      window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
    window.RunIndoorCalculation();
    QVERIFY(window.ResultWindows().isEmpty());
    QVERIFY(window.LatestResult());
    QVERIFY(!window.WindowMenu()->menuAction()->isEnabled());
  }

  void cancelReturnsToIdleWithThePreviousResults() {
    MainWindow window;
    window.show();
    FurnishRoom(window.Model());
    window.Model().LuxWebPlot3D = false;
    window.Model().LuxGridPlot = false;
    window.RunIndoorCalculation();
    const auto previous = window.LatestResult();
    QVERIFY(previous);
    const float previousMax = previous->Statistics.Max;
    const float previousCell = previous->Grid->At(5, 5);

    window.Model().xCalcs = 500;
    window.Model().yCalcs = 500;
    window.Model().List(CalcKind::IndoorPointByPoint)[0].x = 0.2f;
    CancelOnShow canceller;
    qApp->installEventFilter(&canceller);
    ModalScript poller;  // a cancel is no failure: no box
    window.RunIndoorCalculation();
    qApp->removeEventFilter(&canceller);
    QVERIFY(canceller.seen);
    QVERIFY(canceller.visibleOnTop);
    QVERIFY(!poller.GaveUp());
    QCOMPARE(poller.Seen(), 0);
    QVERIFY(window.isEnabled());
    QCOMPARE(window.LatestResult(), previous);
    QCOMPARE(window.LatestResult()->Statistics.Max, previousMax);
    QCOMPARE(window.LatestResult()->Grid->At(5, 5), previousCell);
    QCOMPARE(window.ResultWindows().size(), 1);
    QCOMPARE(window.LatestResult()->CalcCaption, std::string("Point-by-Point Layout (Indoor)"));
  }

  void refusalsAreShownInTheirBoxes_data() {
    QTest::addColumn<bool>("indoor");
    QTest::addColumn<float>("x");  // of the one outdoor luminaire; none when negative
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("empty room") << true << -1.0f << "No Luminaires in Room!"
                                << int(QMessageBox::Information);
    QTest::newRow("empty outdoor area")
        << false << -1.0f << "No Luminaires in Outdoor Project!" << int(QMessageBox::Information);
    QTest::newRow("light on the ground")
        << false << 0.0f << "No light on target area.  Check luminaire placement!"
        << int(QMessageBox::Critical);
  }

  void refusalsAreShownInTheirBoxes() {
    QFETCH(bool, indoor);
    QFETCH(float, x);
    QFETCH(QString, message);
    QFETCH(int, icon);
    MainWindow window;
    window.show();
    ProjectModel& model = window.Model();
    model.xCalcs = model.yCalcs = 20;
    if (!indoor) {
      model.OutDoorType = veltaro::FromCode<veltaro::OutdoorType>(2);
      model.Custom = {30.0f, 20.0f};
      LoadSlot(model, 27);
      auto& list = model.List(CalcKind::CustomArea);
      if (x >= 0) {
        // At x = 0 the luminaire lies on the ground: no point of the area gets light.
        list[0] = {x, 10.0f, x > 0 ? 8.0f : 0.0f, 0.0f, 0.0f, 27};
        list.Count = 1;
      }
    }
    QString shown;
    int shownIcon = -1;
    ModalScript poller;
    poller.Then([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return;
      shown = box->text();
      shownIcon = box->icon();
      box->button(QMessageBox::Ok)->click();
    });
    indoor ? window.RunIndoorCalculation() : window.RunOutdoorCalculation();
    QVERIFY(!poller.GaveUp());
    QCOMPARE(shown, message);
    QCOMPARE(shownIcon, icon);
    QVERIFY(window.ResultWindows().isEmpty());
    QVERIFY(!window.LatestResult());
    QVERIFY(window.isEnabled());
  }

  void outdoorRunOpensItsWindows() {
    MainWindow window;
    window.show();
    ProjectModel& model = window.Model();
    model.OutDoorType = veltaro::FromCode<veltaro::OutdoorType>(2);
    model.Custom = {30.0f, 20.0f};
    model.xCalcs = 30;
    model.yCalcs = 20;
    LoadSlot(model, 27);
    auto& list = model.List(CalcKind::CustomArea);
    list[0] = {10.0f, 10.0f, 8.0f, 0.0f, 0.0f, 27};
    list[1] = {20.0f, 10.0f, 8.0f, 0.0f, 0.0f, 27};
    list.Count = 2;
    window.RunOutdoorCalculation();
    const QString base = QStringLiteral("Custom Horizontal Area (Outdoor)");
    QCOMPARE(Captions(window), (QStringList{base + ": 3D Lux Web", base + ": Iso-Lux",
                                            base + ": Illuminance Tabulation"}));
  }

  void resultWindowsSaveTheirPictureAndGrid() {
    MainWindow window;
    window.show();
    FurnishRoom(window.Model());
    window.Model().LuxWebPlot3D = false;
    window.Model().LuxGridPlot = false;
    window.RunIndoorCalculation();
    ResultWindow* isoLux = window.ResultWindows().constFirst();

    const QString png = dir_.filePath(QStringLiteral("iso.png"));
    QVERIFY(isoLux->WritePicture(png));
    QImage read(png);
    QCOMPARE(read.size(), isoLux->Image()->Picture().size());
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), isoLux->Image()->Picture());

    const QString csv = dir_.filePath(QStringLiteral("grid.csv"));
    QVERIFY(isoLux->WriteGrid(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 60);
    const QStringList heading = lines[0].split(',');
    QCOMPARE(heading.size(), 1 + 40);
    QCOMPARE(heading[1].toDouble(), 0.05);  // 4 m over 40 points: centres 0.05, 0.15 ...
    QCOMPARE(heading[40].toDouble(), 3.95);
    const QStringList row = lines[31].split(',');  // grid row 30
    QCOMPARE(row[0].toDouble(), 3.05);             // 6 m over 60 rows, from the top wall
    QCOMPARE(row[21].toFloat(), window.LatestResult()->Grid->At(30, 20));

    QVERIFY(!isoLux->WriteGrid(QStringLiteral("/nonexistent/folder/grid.csv")));

    isoLux->CopyPicture();
    QCOMPARE(QApplication::clipboard()->image().size(), isoLux->Image()->Picture().size());
  }
};

QTEST_MAIN(CalculationRunTest)
#include "CalculationRunTest.moc"
