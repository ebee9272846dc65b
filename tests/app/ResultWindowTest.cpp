// The result windows on a screen of twice the usual pixel density: pictures drawn at the
// screen's resolution, and drawn again when the window is resized or maximised.

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

#include "app/help/HelpTopics.h"
#include "app/help/HelpViewer.h"
#include "app/results/ResultActions.h"
#include "app/results/ResultDiagrams.h"
#include "app/results/ResultWindow.h"
#include "engine/core/CalculationResult.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

// A 20 x 20 grid with a bright spot, in a 10 m x 8 m area.
std::shared_ptr<const CalculationResult> Spot() {
  auto result = std::make_shared<CalculationResult>();
  result->CalcCaption = "Custom Horizontal Area (Outdoor)";
  result->xCalcs = 20;
  result->yCalcs = 20;
  result->GridWidth = 10.0f;
  result->GridHeight = 8.0f;
  auto grid = std::make_shared<LuxGrid>();
  float max = 0.0f, sum = 0.0f;
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) {
      const float v = 20000.0f / (1.0f + static_cast<float>((i - 8) * (i - 8) + (j - 9) * (j - 9)));
      grid->At(j, i) = v;
      max = std::max(max, v);
      sum += v;
    }
  result->Grid = grid;
  result->Statistics = {max, grid->At(19, 0), sum / 400.0f};
  return result;
}

bool Fits(const ResultWindow* w) {
  const QImage& p = w->Image()->Picture();
  return p.devicePixelRatio() == 2.0 && p.size() == w->Image()->size() * 2;
}

}  // namespace

class ResultWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void picturesAreDrawnAtTheScreensDensity() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    ResultWindow* w = ShowIsoLux(&area, Spot(), true, false, nullptr);
    QVERIFY(Fits(w));
    // Drawn with the picture's own pixels, not a smaller one doubled: a doubled picture changes
    // colour only between its pairs of columns.
    const QImage p = w->Image()->Picture();
    bool oddEdge = false;
    for (int y = 0; y < p.height() && !oddEdge; ++y)
      for (int x = 1; x < p.width() && !oddEdge; x += 2)
        oddEdge = p.pixel(x, y) != p.pixel(x - 1, y);
    QVERIFY(oddEdge);
  }

  void theResultActionsCopyTheWindowTheyAreGiven() {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    ResultWindow* w = ShowIsoLux(&area, Spot(), false, false, nullptr);
    ResultWindow* target = nullptr;
    QWidget menu;
    const QList<QAction*> actions = AddResultActions(&menu, [&target] { return target; });
    QStringList names, texts;
    for (const QAction* a : actions) {
      names << a->objectName();
      texts << a->text();
    }
    QCOMPARE(names, QStringList({"SavePicture1", "SaveGrid1", "CopyPicture1", "MeasurementSheet1",
                                 "CompareMeasurements1"}));
    QCOMPARE(texts, QStringList({"Save Picture as &PNG...", "Save &Grid as CSV...", "Cop&y Picture",
                                 "&Measurement Sheet...", "Compare With Mea&surements..."}));
    QCOMPARE(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));

    QApplication::clipboard()->clear();
    actions[2]->trigger();  // no window to copy: nothing happens
    QVERIFY(QApplication::clipboard()->image().isNull());
    target = w;
    actions[2]->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), w->Image()->Picture().size());
  }

  void aSmallWorkspaceHoldsTheWholeWindow() {
    // 1400 x 900 pixels at a scale factor of 2 leave a workspace smaller than a result window.
    QMdiArea area;
    area.resize(520, 300);
    area.show();
    QCoreApplication::processEvents();
    ResultWindow* w = ShowIsoLux(&area, Spot(), false, false, nullptr);
    QVERIFY(QRect(QPoint(0, 0), area.viewport()->size()).contains(w->SubWindow()->geometry()));
    QVERIFY(Fits(w));
  }

  void aResizedOrMaximisedWindowIsDrawnAgain_data() {
    QTest::addColumn<int>("kind");  // 0 iso-lux, 1 3D lux web, 2 tabulation
    QTest::newRow("iso-lux") << 0;
    QTest::newRow("3D lux web") << 1;
    QTest::newRow("tabulation") << 2;
  }

  void aResizedOrMaximisedWindowIsDrawnAgain() {
    QFETCH(int, kind);
    QMdiArea area;
    area.resize(1000, 760);
    area.show();
    const auto result = Spot();
    ResultWindow* w = kind == 0   ? ShowIsoLux(&area, result, false, false, nullptr)
                      : kind == 1 ? ShowLuxWeb(&area, result, nullptr)
                                  : ShowTabulation(&area, result, nullptr);
    QVERIFY(Fits(w));
    const QImage first = w->Image()->Picture();
    w->SubWindow()->showMaximized();
    QTRY_VERIFY(w->Image()->size().width() > first.width() / 2);
    // Stretched at first, then drawn for the new size once it has settled.
    QTRY_VERIFY(Fits(w));
    QVERIFY(w->Image()->Picture().size() != first.size());
    // A smaller window as well.
    w->SubWindow()->showNormal();
    w->SubWindow()->resize(400, 300);
    QTRY_VERIFY(Fits(w) && w->Image()->size().width() < first.width() / 2);
  }

  // F1 on a result window, on its frame or on its picture, opens the result windows' topic.
  void helpKeyOpensTheResultWindowsTopic() {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    ResultWindow* w = ShowIsoLux(&area, Spot(), false, false, nullptr);
    for (QWidget* target : {static_cast<QWidget*>(w->SubWindow()), static_cast<QWidget*>(w)}) {
      QTest::keyClick(target, Qt::Key_F1);
      HelpViewer* viewer = area.findChild<HelpViewer*>();
      QVERIFY(viewer);
      QCOMPARE(viewer->Topic(), kResultWindowsHelp);
      QCOMPARE(HelpTopicTitle(viewer->Topic()), QStringLiteral("Result Windows"));
      viewer->close();
    }
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ResultWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ResultWindowTest.moc"
