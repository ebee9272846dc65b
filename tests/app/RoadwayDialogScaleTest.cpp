// The roadway dialog's plan on a screen of twice the usual pixel density.

#include <QApplication>
#include <QFileInfo>
#include <QtTest>

#include <memory>

#include "app/editors/CanvasView.h"
#include "app/outdoor/RoadwayDialog.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/RoadwayPlan.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/IESReader.h"

using namespace veltaro;
using namespace veltaro::app;

class RoadwayDialogScaleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void thePlanKeepsItsSizeAndDrawsSharply() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    auto model = std::make_unique<ProjectModel>();
    const QString file =
        QFileInfo(QStringLiteral(VELTARO_TEST_DATA_DIR "/../../examples/VX-R5.IES"))
            .canonicalFilePath();
    QVERIFY(ReadIESFile(model->Slots[kRoadwaySlot], file.toStdString()));
    RoadwayDialog dialog(*model, {});
    dialog.setWindowState(Qt::WindowNoState);
    dialog.resize(900, 600);
    dialog.show();
    CanvasView* plan = dialog.plan();
    QTRY_VERIFY(plan->width() > 0);
    // Laid out in the widget's own pixels, as on any screen.
    const MetreFrame f = FitRoadwayPlan(dialog.shownRoad(), plan->width(), plan->height());
    QCOMPARE(f.width, plan->width() - 10);
    // Twice the pixels each way; the kerb two device pixels thick, the disc of the first pole
    // (x = 15 m, 1.5 m from the lower kerb) twelve across.
    const QPixmap shot = plan->grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    const QImage image = shot.toImage();
    QCOMPARE(image.width(), 2 * plan->width());
    const int x = 2 * f.left + f.width;  // the middle of the road
    QCOMPARE(image.pixelColor(x, 2 * f.Bottom()), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(x, 2 * f.Bottom() + 1), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(x, 2 * f.Bottom() - 1), QColor(Qt::white));
    const int px = 2 * f.ToPixelX(15.0), py = 2 * f.ToPixelY(1.5);
    QCOMPARE(image.pixelColor(px + 4, py), QColor(Qt::black));
    QCOMPARE(image.pixelColor(px - 4, py), QColor(Qt::black));
    QCOMPARE(image.pixelColor(px + 8, py), QColor(Qt::white));
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RoadwayDialogScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "RoadwayDialogScaleTest.moc"
