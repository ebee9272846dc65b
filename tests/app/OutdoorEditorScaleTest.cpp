// The outdoor editor on a screen of twice the usual pixel density.

#include <QApplication>
#include <QCheckBox>
#include <QtTest>

#include <memory>

#include "app/outdoor/OutdoorPlacementEditor.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorRunSteps.h"
#include "engine/photometry/IESReader.h"
#include "tests/app/ModalScript.h"
#include "tests/app/OutdoorTestSupport.h"

using namespace veltaro;
using namespace veltaro::app;

class OutdoorEditorScaleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void thePlanKeepsItsSizeAndDrawsSharply() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    auto model = std::make_unique<ProjectModel>();
    model->OutDoorType = OutdoorType::CustomArea;
    model->OutdoorAreaWidth = 30.0f;
    model->OutdoorAreaLength = 20.0f;
    AdoptCustomArea(*model);
    QVERIFY(ReadIESFile(model->Slots[27], outdoor_test::kTypeB.toStdString()));
    OutdoorPlacementEditor editor(*model);
    editor.show();
    QVERIFY(outdoor_test::FitView(editor, 900, 500));
    // The area is laid out in the widget's own pixels, as on any screen.
    const OutdoorAreaFrame& f = editor.Frame();
    QCOMPARE(f.height, 350);
    QCOMPARE(f.width, 525);
    const QPoint at(f.ToPixelX(10), f.ToPixelY(10));
    outdoor_test::Click(editor, at);
    outdoor_test::Click(editor, QPoint(f.ToPixelX(10), f.ToPixelY(15)));
    QCOMPARE(int(model->List(CalcKind::CustomArea).Count), 1);
    QCOMPARE(model->List(CalcKind::CustomArea)[0].x, 10.0f);
    QCOMPARE(model->List(CalcKind::CustomArea)[0].y, 10.0f);
    // The picture has twice the pixels each way, with the dot where the luminaire stands.
    const QPixmap shot = editor.View()->grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    const QImage image = shot.toImage();
    QCOMPARE(image.width(), 1800);
    QCOMPARE(image.pixelColor(2 * at.x(), 2 * at.y()), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(2 * at.x() + 20, 2 * at.y()), QColor(Qt::white));
    // The area's blue edge is drawn two device pixels wide, not one.
    const int edge = 2 * f.left;
    QCOMPARE(image.pixelColor(edge, 2 * at.y()), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(edge + 1, 2 * at.y()), QColor(0, 0, 255));
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  OutdoorEditorScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "OutdoorEditorScaleTest.moc"
