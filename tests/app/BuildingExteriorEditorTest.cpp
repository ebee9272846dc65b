#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

#include "app/editors/LuminaireTypesPanel.h"
#include "app/outdoor/BuildingExteriorEditor.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/BandColours.h"
#include "engine/diagrams/ContourLevels.h"
#include "engine/editors/LiveLight.h"
#include "engine/outdoor/OutdoorRunSteps.h"
#include "engine/photometry/IESReader.h"
#include "tests/app/ModalScript.h"
#include "tests/app/OutdoorTestSupport.h"

using namespace veltaro;
using namespace veltaro::app;
using outdoor_test::Click;
using outdoor_test::FitView;

namespace {

void ClickBox(QCheckBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

// A floodlight of the first type, aimed straight at the wall.
LuminairePlacement Floodlight(float x, float y, float height, float tilt = 0.0f) {
  LuminairePlacement p;
  p.x = x;
  p.y = y;
  p.MountingHeight = height;
  p.Tilt = tilt;
  p.Slot = 31;
  return p;
}

// The pixels of the iso-lux bands' colours in a rectangle of a picture.
int BandPixels(const QImage& picture, QRect within) {
  int n = 0;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      for (const Rgb& band : kBandColours) n += c == QColor(band.r, band.g, band.b) ? 1 : 0;
    }
  return n;
}

}  // namespace

class BuildingExteriorEditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    model = std::make_unique<ProjectModel>();
    model->OutDoorType = OutdoorType::BuildingExterior;
    model->OutdoorAreaWidth = 20.0f;
    model->OutdoorAreaLength = 10.0f;
    AdoptBuildingWall(*model);
    QVERIFY(ReadIESFile(model->Slots[31], outdoor_test::kTypeB.toStdString()));
  }

  void viewsOneOrBothButNeverNone() {
    model->Building.TopView = false;
    auto editor = Open();
    auto* top = Find<QCheckBox>(editor.get(), "chTopView");
    auto* side = Find<QCheckBox>(editor.get(), "chSideView");
    QVERIFY(!top->isChecked());
    QVERIFY(side->isChecked());
    QCOMPARE(editor->Geometry().divider, 0);
    // Unchecking the only view shown checks it again.
    ClickBox(side);
    QVERIFY(side->isChecked());
    QVERIFY(!editor->Geometry().topView);
    ClickBox(top);
    QCOMPARE(editor->Geometry().divider, 500);
    ClickBox(side);
    QCOMPARE(editor->Geometry().divider, 1000);
    // The top view alone, its wall across the whole width less the margin.
    QCOMPARE(editor->Geometry().topWidth, 792);  // (1000 - 10) x 0.8
    const QImage onlyTop = editor->View()->grab().toImage();
    const QRgb band =
        onlyTop.pixel(editor->Geometry().topLeft + 700, editor->Geometry().wallLine - 3);
    QVERIFY(band == qRgb(255, 255, 200) || band == qRgb(0, 0, 0));
    QTest::mouseClick(Find<QPushButton>(editor.get(), "btnOK"), Qt::LeftButton);
    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QVERIFY(model->Building.TopView);
    QVERIFY(!model->Building.SideView);
  }

  void zoomFromEightBetweenZeroAndTen() {
    auto editor = Open();
    auto* in = Find<QPushButton>(editor.get(), "btnZoomIn");
    auto* out = Find<QPushButton>(editor.get(), "btnZoomOut");
    QCOMPARE(editor->ZoomLevel(), 8);
    QCOMPARE(editor->Geometry().topWidth, 392);  // (500 - 10) x 0.8
    QTest::mouseClick(in, Qt::LeftButton);
    QTest::mouseClick(in, Qt::LeftButton);
    QCOMPARE(editor->ZoomLevel(), 10);
    QVERIFY(!in->isEnabled());
    QCOMPARE(editor->Geometry().topWidth, 490);
    for (int i = 0; i < 10; ++i) QTest::mouseClick(out, Qt::LeftButton);
    QCOMPARE(editor->ZoomLevel(), 0);
    QVERIFY(!out->isEnabled());
    QCOMPARE(editor->Geometry().topWidth, 24);  // 490 x 0.05 = 24.5, to the even neighbour
  }

  void escapeAndTheRightButtonCancelAiming() {
    auto editor = Open();
    QCOMPARE(editor->StatusText(4),
             QStringLiteral("Click on Top View diagram area to add luminaire."));
    const BuildingViewGeometry& g = editor->Geometry();
    const QPoint at(g.TopX(10), g.TopY(5));
    // Read-outs in metres in the top view only.
    QTest::mouseMove(editor->View(), at);
    QCOMPARE(editor->StatusText(0), QStringLiteral("x = 10.0"));
    QCOMPARE(editor->StatusText(1), QStringLiteral("y = 5.00"));
    QTest::mouseMove(editor->View(), QPoint(800, 300));
    QCOMPARE(editor->StatusText(0), QStringLiteral("x = 10.0"));
    Click(*editor, at);
    QVERIFY(editor->Placing().Aiming());
    QTest::mouseMove(editor->View(), QPoint(g.TopX(10), g.wallLine));
    QCOMPARE(editor->StatusText(2), QStringLiteral("O = 0.00\u00b0"));
    QCOMPARE(editor->StatusText(3), QStringLiteral("T = 26.6\u00b0"));  // arctan(5 / 10)
    // Esc in a cell cancels too: the window hears keys before its controls.
    QLineEdit* lumens = Find<QLineEdit>(editor.get(), "Lumens1");
    lumens->setFocus();
    QTest::keyClick(lumens, Qt::Key_Escape);
    QVERIFY(!editor->Placing().Aiming());
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->StatusText(4),
             QStringLiteral("Click on Top View diagram area to add luminaire."));
    QCOMPARE(editor->StatusText(2), QString());
    Click(*editor, at);
    Click(*editor, QPoint(800, 300), Qt::RightButton);
    QVERIFY(!editor->Placing().Aiming());
    QCOMPARE(int(model->List(CalcKind::BuildingExterior).Count), 0);
    // A second Esc, with nothing to cancel, leaves the editor as Abort does.
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    QCOMPARE(editor->result(), int(QDialog::Rejected));
  }

  void placesOnTheGroundAndDrawsTheSideView() {
    auto editor = Open();
    QCOMPARE(editor->windowTitle(), QStringLiteral("Luminaire Placement"));
    QVERIFY(!editor->findChild<QPushButton*>(QStringLiteral("Aim1")));
    const BuildingViewGeometry& g = editor->Geometry();
    // 5 m in front of the middle of the wall, aimed at its foot straight ahead.
    Click(*editor, QPoint(g.TopX(10), g.TopY(5)));
    Click(*editor, QPoint(g.TopX(10), g.wallLine));
    const PlacementList& list = model->List(CalcKind::BuildingExterior);
    QCOMPARE(int(list.Count), 1);
    QCOMPARE(list[0].MountingHeight, 0.0f);
    QCOMPARE(list[0].Orientation, 0.0f);
    QVERIFY(std::fabs(list[0].Tilt - 26.5651f) < 1e-3);  // arctan(5 / 10)
    QCOMPARE(Find<QPushButton>(editor.get(), "Erase1")->text(), QStringLiteral("Erase"));
    QCOMPARE(Find<QLineEdit>(editor.get(), "Tilt1")->toolTip(),
             QStringLiteral("Tilt Angle from Vertically Upwards"));
    // 0 is a height here; below it is not.
    QLineEdit* h = Find<QLineEdit>(editor.get(), "mHeight1");
    h->setFocus();
    h->selectAll();
    QTest::keyClicks(h, "2");
    QCOMPARE(list[0].MountingHeight, 2.0f);
    {
      ModalScript quiet;
      h->selectAll();
      QTest::keyClicks(h, "0");
      QTest::keyClick(h, Qt::Key_Return);
      QCOMPARE(quiet.Seen(), 0);
    }
    QCOMPARE(list[0].MountingHeight, 0.0f);
    {
      ModalScript poller;
      poller.ThenBox(QStringLiteral("Mounting Height must be above ground!"));
      h->selectAll();
      QTest::keyClicks(h, "-1");
      QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    }
    QCOMPARE(h->text(), QStringLiteral("0"));
    h->selectAll();
    QTest::keyClicks(h, "3");
    // The side view: the luminaire 5 m from the wall, 3 m up, its ray rising towards the wall,
    // aimed at 13 m, above the view, where it is cut.
    const QImage drawn = editor->View()->grab().toImage();
    const QPoint side(g.SideX(5), g.SideY(3));
    QCOMPARE(drawn.pixelColor(side), QColor(0, 0, 255));
    const std::optional<PixelSegment> ray =
        SideViewRay(g, side.x(), side.y(), list[0].Orientation, list[0].Tilt);
    QVERIFY(ray.has_value());
    QCOMPARE(ray->to.y, g.wallLine);
    QVERIFY(ray->to.x < g.sideWallX);
    const QPoint middle((ray->from.x + ray->to.x) / 2, (ray->from.y + ray->to.y) / 2);
    bool lit = false;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        lit |= drawn.pixelColor(middle + QPoint(dx, dy)) == QColor(0, 0, 255);
    QVERIFY(lit);
  }

  void abortLeavesThePlacementsAsTheyWere() {
    model->List(CalcKind::BuildingExterior)[0] = Floodlight(4, 3, 1);
    model->List(CalcKind::BuildingExterior).Count = 1;
    auto editor = Open();
    const BuildingViewGeometry& g = editor->Geometry();
    Click(*editor, QPoint(g.TopX(10), g.TopY(5)));
    Click(*editor, QPoint(g.TopX(12), g.wallLine));
    QTest::mouseClick(Find<QPushButton>(editor.get(), "Erase1"), Qt::LeftButton);
    QCOMPARE(int(model->List(CalcKind::BuildingExterior).Count), 1);
    QTest::mouseClick(Find<QPushButton>(editor.get(), "btnAbort"), Qt::LeftButton);
    QCOMPARE(editor->result(), int(QDialog::Rejected));
    const PlacementList& list = model->List(CalcKind::BuildingExterior);
    QCOMPARE(int(list.Count), 1);
    QCOMPARE(list[0].x, 4.0f);
    QCOMPARE(list[0].MountingHeight, 1.0f);
  }

  void undoTakesBackEachChangeAndAbortStillRestores() {
    PlacementList& list = model->List(CalcKind::BuildingExterior);
    list[0] = Floodlight(4, 3, 1);
    list.Count = 1;
    auto editor = Open();
    const BuildingViewGeometry& g = editor->Geometry();
    Click(*editor, QPoint(g.TopX(10), g.TopY(5)));
    Click(*editor, QPoint(g.TopX(10), g.wallLine));
    QCOMPARE(int(list.Count), 2);
    const LuminairePlacement aimed = list[1];
    QLineEdit* h = Find<QLineEdit>(editor.get(), "mHeight2");
    h->setFocus();
    h->selectAll();
    QTest::keyClicks(h, "12");  // one step for the whole number typed
    QCOMPARE(list[1].MountingHeight, 12.0f);
    QTest::keyClick(h, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list[1].MountingHeight, aimed.MountingHeight);
    QTest::keyClick(editor->View(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(list.Count), 1);
    QTest::keyClick(editor->View(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(int(list.Count), 2);
    QCOMPARE(list[1].Tilt, aimed.Tilt);
    QCOMPARE(list[1].Orientation, aimed.Orientation);
    QTest::mouseClick(Find<QPushButton>(editor.get(), "Erase1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(int(list.Count), 1);
    QCOMPARE(list[0].x, 10.0f);
    QTest::keyClick(editor->View(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(int(list.Count), 2);
    QCOMPARE(list[0].x, 4.0f);
    QCOMPARE(Find<QLineEdit>(editor.get(), "xPos2")->text(), QStringLiteral("10.0"));
    QTest::keyClick(editor->View(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(int(list.Count), 1);
    // Abort goes back to the opened list whatever the history holds.
    QTest::mouseClick(Find<QPushButton>(editor.get(), "btnAbort"), Qt::LeftButton);
    QCOMPARE(int(list.Count), 1);
    QCOMPARE(list[0].x, 4.0f);
    QCOMPARE(list[0].MountingHeight, 1.0f);
  }

  void showLightGivesTheWallsStatisticsAndLaysItsLinesDown() {
    PlacementList& list = model->List(CalcKind::BuildingExterior);
    list[0] = Floodlight(10, 5, 1, 60);
    list.Count = 1;
    auto editor = Open();
    const BuildingViewGeometry& g = editor->Geometry();
    auto* figures = Find<QLabel>(editor.get(), "LiveLight");
    QVERIFY(figures->text().isEmpty());
    // The wall's face laid down in front of it: 10 m high, 196 pixels below the wall line.
    const QRect face(g.TopX(0), g.wallLine + 1, g.topWidth, g.TopY(10) - g.wallLine);
    const int unlit = BandPixels(editor->View()->grab().toImage(), face);

    const auto expected = [this] {
      const Result<CalculationRequest> request =
          LiveLightRequest(*model, CalcKind::BuildingExterior, LiveDetail::Full);
      LiveGeneration changes;
      const Result<CalculationResult> run =
          RunLiveLight(request.value(), changes, changes.Next(), 1);
      return QString::fromStdString(LiveLightSummary(run.value().Statistics));
    };
    const QString atFirst = expected();
    QVERIFY(atFirst.startsWith(QStringLiteral("Average ")));
    QVERIFY(atFirst.contains(QStringLiteral(" lx   Minimum ")));
    QVERIFY(atFirst.contains(QStringLiteral(" lx   Uo ")));
    Find<QCheckBox>(editor.get(), "chShowLight")->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(figures->text(), atFirst, 30000);
    QVERIFY(BandPixels(editor->View()->grab().toImage(), face) > unlit + 20);

    // A typed height changes the light on the wall.
    QLineEdit* h = Find<QLineEdit>(editor.get(), "mHeight1");
    h->setFocus();
    h->selectAll();
    QTest::keyClicks(h, "4");
    QCOMPARE(list[0].MountingHeight, 4.0f);
    const QString raised = expected();
    QVERIFY(raised != atFirst);
    QTRY_COMPARE_WITH_TIMEOUT(figures->text(), raised, 30000);

    Find<QCheckBox>(editor.get(), "chShowLight")->setChecked(false);
    QVERIFY(figures->text().isEmpty());
    QCOMPARE(BandPixels(editor->View()->grab().toImage(), face), unlit);
  }

  void aDraggedFloodlightKeepsItsAimingPoint() {
    auto editor = Open();
    const BuildingViewGeometry& g = editor->Geometry();
    // 5 m in front of the wall's middle, aimed at its foot there: (10, 0).
    Click(*editor, QPoint(g.TopX(10), g.TopY(5)));
    Click(*editor, QPoint(g.TopX(10), g.wallLine));
    const PlacementList& list = model->List(CalcKind::BuildingExterior);
    QCOMPARE(int(list.Count), 1);
    // With no type selected a press picks the placement instead of beginning another.
    ClickBox(Find<QCheckBox>(editor.get(), "Selected1"));
    QCOMPARE(editor->Types()->SelectedSlot(), 0);
    const QPoint from(g.TopX(10), g.TopY(5));
    const QPoint to(g.TopX(15), g.TopY(5));
    QTest::mousePress(editor->View(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(editor->View(), to);
    QTest::mouseRelease(editor->View(), Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(int(list.Count), 1);
    // Moved by the pointer's metres, to within a pixel of where it was let go.
    const double pixel = 20.0 / 392.0;
    QVERIFY(std::fabs(list[0].x - 15.0) <= pixel);
    QVERIFY(std::fabs(list[0].y - 5.0) <= pixel);
    // Still aimed at (10, 0): turned to the left of the wall's normal, tilted over the wall's
    // height.
    const double dx = 10.0 - list[0].x, dy = list[0].y;
    const double degrees = 180.0 / 3.14159265358979;
    QVERIFY(std::fabs(list[0].Orientation - std::atan2(dx, dy) * degrees) < 1e-3);
    QVERIFY(std::fabs(list[0].Tilt -
                      std::atan(std::hypot(dx, dy) / model->Building.Height) * degrees) < 1e-3);
    QVERIFY(list[0].Orientation < -40.0f);
    QCOMPARE(editor->PickedPlacements(), std::vector<int>{0});
    QTest::keyClick(editor->View(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(list[0].x, 10.0f);
  }

 private:
  // Both views in a drawing of 1000 x 600 pixels at zoom level 8: the divider at 500, the wall
  // 392 pixels wide in the top view.
  std::unique_ptr<BuildingExteriorEditor> Open() {
    auto editor = std::make_unique<BuildingExteriorEditor>(*model);
    editor->show();
    FitView(*editor, 1000, 600);
    return editor;
  }

  std::unique_ptr<ProjectModel> model;
};

QTEST_MAIN(BuildingExteriorEditorTest)
#include "BuildingExteriorEditorTest.moc"
