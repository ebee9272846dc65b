#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "app/mainwindow/MainWindow.h"
#include "app/outdoor/BuildingExteriorEditor.h"
#include "app/outdoor/CustomAreaDialog.h"
#include "app/outdoor/OutdoorPlacementEditor.h"
#include "app/outdoor/OutdoorTypeDialog.h"
#include "app/outdoor/RoadwayDialog.h"
#include "app/outdoor/RunOutdoorDialogs.h"
#include "app/outdoor/SportsFieldDialog.h"
#include "app/outdoor/WhichCourtBox.h"
#include "engine/core/ProjectModel.h"
#include "engine/photometry/IESReader.h"
#include "tests/app/ModalScript.h"
#include "tests/app/OutdoorTestSupport.h"

using namespace veltaro;
using namespace veltaro::app;
using outdoor_test::Click;
using outdoor_test::FitView;

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

// A click that may open a modal window: it happens once the handler has returned, so that the
// script can deal with that window too.
void Later(QAbstractButton* button) {
  QTimer::singleShot(0, button, [button] { button->click(); });
}

// On the mark itself: a radio button or check box takes clicks on its mark and label only.
void ClickRadio(QAbstractButton* radio) {
  QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
}

// The file dialog: the Type B floodlight for type 1, the Type C downlight for type 2.
QString ChooseFile(QWidget*, const QString& title, const QString&) {
  return title.endsWith('1') ? outdoor_test::kTypeB : outdoor_test::kTypeC;
}

MainWindow::Options WithOutdoorDialogs() {
  MainWindow::Options options;
  options.outdoorDialogs = RunOutdoorDialogs;
  options.chooseIesFile = ChooseFile;
  return options;
}

// Collects what a handler found wrong, for the test to report once the run is over.
struct Checks {
  QStringList failures;
  void operator()(bool ok, const QString& what) {
    if (!ok) failures << what;
  }
};

// Answers the outdoor type dialog with the item of `type`.
ModalScript::Handler ChooseType(OutdoorType type) {
  return [type](QWidget* w) {
    auto* dialog = qobject_cast<OutdoorTypeDialog*>(w);
    if (!dialog) return ModalScript::Close(w);
    ClickRadio(Find<QRadioButton>(dialog, QStringLiteral("rOutDoorType%1").arg(Code(type))));
    Later(Find<QPushButton>(dialog, "btnOK"));
  };
}

// Presses a button of the roadway dialog.
ModalScript::Handler PressInRoadway(const char* button) {
  return [button](QWidget* w) {
    auto* dialog = qobject_cast<RoadwayDialog*>(w);
    if (!dialog) return ModalScript::Close(w);
    Later(Find<QPushButton>(dialog, button));
  };
}

ModalScript::Handler EnterArea(const QString& length, const QString& width) {
  return [=](QWidget* w) {
    auto* dialog = qobject_cast<CustomAreaDialog*>(w);
    if (!dialog) return ModalScript::Close(w);
    for (auto [name, text] : {std::pair{"eLength", length}, std::pair{"eWidth", width}}) {
      QLineEdit* edit = Find<QLineEdit>(dialog, name);
      edit->clear();
      QTest::keyClicks(edit, text);
    }
    Later(Find<QPushButton>(dialog, "btnOK"));
  };
}

// Both types' files chosen, type 1 selected.
void ChooseFiles(AimedPlacementEditor& editor) {
  QTest::mouseClick(Find<QPushButton>(&editor, "btnSelect2"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(&editor, "btnSelect1"), Qt::LeftButton);
}

// One luminaire placed at one pixel and aimed at another.
struct Aimed {
  QPoint at;
  QPoint aim;
  int type;  // 1: the Type B floodlight, 2: the Type C downlight
};

void Place(AimedPlacementEditor& editor, const Aimed& a) {
  auto* selected = Find<QCheckBox>(&editor, QStringLiteral("Selected%1").arg(a.type));
  if (!selected->isChecked()) QTest::mouseClick(selected, Qt::LeftButton);
  Click(editor, a.at);
  Click(editor, a.aim);
}

// The placement as the formulas give it: the pixels in metres, the orientation towards the aiming
// point, the tilt over `height` (Type B only).
QString Differences(const LuminairePlacement& p, double x0, double y0, double ax, double ay,
                    double height, bool wall, bool tiltable) {
  const double dx = ax - x0;
  const double forward = wall ? y0 - ay : ay - y0;
  const double orientation = std::atan2(dx, forward) * kDeg;
  const double tilt = tiltable ? std::atan(std::hypot(dx, ay - y0) / height) * kDeg : 0.0;
  QStringList out;
  auto near = [&](double got, double want, double tolerance, const char* what) {
    if (std::fabs(got - want) > tolerance)
      out << QStringLiteral("%1 %2 instead of %3").arg(what).arg(got).arg(want);
  };
  near(p.x, x0, 1e-5, "x");
  near(p.y, y0, 1e-5, "y");
  near(p.Orientation, orientation, 1e-4, "orientation");
  near(p.Tilt, tilt, 1e-4, "tilt");
  return out.join(", ");
}

}  // namespace

class OutdoorFlowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void tennisTwoCourtsEightFloodlights();
  void customAreaThreeFloodlights();
  void theKindsStoredQuantityIsCalculated();
  void footballWithTrackToItsBoundaryArea();
  void facadeThreeFloodlights();
  void roadwayRunsItsSettings();
  void abortAfterAConfirmedDialogKeepsIt();
  void anEmptyEditorHasNothingToCalculate();
};

void OutdoorFlowTest::tennisTwoCourtsEightFloodlights() {
  MainWindow window(WithOutdoorDialogs());
  window.show();
  window.Model().xCalcs = 60;
  window.Model().yCalcs = 80;
  Checks check;
  // Four floodlights each side of the two courts, aimed into them; two of them downlights.
  const Aimed lights[] = {
      {{230, 470}, {300, 420}, 1}, {{230, 330}, {300, 380}, 1}, {{230, 260}, {300, 210}, 1},
      {{230, 120}, {300, 170}, 2}, {{670, 470}, {600, 420}, 1}, {{670, 330}, {600, 380}, 2},
      {{670, 260}, {600, 210}, 1}, {{670, 120}, {600, 170}, 1},
  };
  ModalScript script;
  script.Then(ChooseType(OutdoorType::SportsField))
      .Then([&](QWidget* w) {
        auto* dialog = qobject_cast<SportsFieldDialog*>(w);
        if (!dialog) return ModalScript::Close(w);
        ClickRadio(Find<QRadioButton>(dialog, "rSportsType0"));
        ClickRadio(Find<QRadioButton>(dialog, "tCourts2"));
        Later(Find<QPushButton>(dialog, "btnOK"));
      })
      .Then([&](QWidget* w) {
        auto* editor = qobject_cast<OutdoorPlacementEditor*>(w);
        if (!editor) return ModalScript::Close(w);
        check(FitView(*editor, 900, 600), "drawing size");
        // 30 m x 32.4 m: 420 pixels high (zoom level 5) and 389 wide, from (255, 90).
        const OutdoorAreaFrame& f = editor->Frame();
        check(f.left == 255 && f.top == 90 && f.width == 389 && f.height == 420,
              QStringLiteral("area at %1, %2, %3 x %4")
                  .arg(f.left)
                  .arg(f.top)
                  .arg(f.width)
                  .arg(f.height));
        ChooseFiles(*editor);
        for (const Aimed& a : lights) Place(*editor, a);
        const PlacementList& list = window.Model().List(CalcKind::Tennis);
        check(list.Count == 8, QStringLiteral("%1 placements").arg(list.Count));
        const double s = f.scale;
        for (int i = 0; i < list.Count && i < 8; ++i) {
          const Aimed& a = lights[i];
          const QString d =
              Differences(list[i], (a.at.x() - 255) * s, (510 - a.at.y()) * s,
                          (a.aim.x() - 255) * s, (510 - a.aim.y()) * s, 8.0, false, a.type == 1);
          check(d.isEmpty(), QStringLiteral("luminaire %1: %2").arg(i + 1).arg(d));
          check(list[i].Slot == 5 + a.type, QStringLiteral("type of %1").arg(i + 1));
        }
        check(Find<QLineEdit>(editor, "Tilt4")->text() == "N/A", "downlight's tilt");
        Later(Find<QPushButton>(editor, "btnOK"));
      });
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join("; ")));
  const auto result = window.LatestResult();
  QVERIFY(result);
  QCOMPARE(result->Kind, CalcKind::Tennis);
  QCOMPARE(result->GridWidth, 30.0f);
  QCOMPARE(result->GridHeight, 32.4f);
  QCOMPARE(int(result->Placements.Count), 8);
  QVERIFY(result->Statistics.Max > 0.0f);
  QCOMPARE(window.ResultWindows().size(), 3);
  QCOMPARE(result->GridOriginX, 0.0f);
  QCOMPARE(result->GridOriginY, 0.0f);
  QCOMPARE(result->xCalcs, window.Model().xCalcs);
  QCOMPARE(result->yCalcs, window.Model().yCalcs);
}

void OutdoorFlowTest::customAreaThreeFloodlights() {
  MainWindow window(WithOutdoorDialogs());
  window.show();
  window.Model().xCalcs = 50;
  window.Model().yCalcs = 40;
  Checks check;
  const Aimed lights[] = {
      {{200, 480}, {380, 330}, 1}, {{700, 480}, {520, 330}, 1}, {{450, 120}, {450, 250}, 1}};
  ModalScript script;
  script.Then(ChooseType(OutdoorType::CustomArea))
      .Then(EnterArea("25", "40"))
      .Then([&](QWidget* w) {
        auto* editor = qobject_cast<OutdoorPlacementEditor*>(w);
        if (!editor) return ModalScript::Close(w);
        check(!Find<QCheckBox>(editor, "chCBA")->isVisible(), "no court boundary box");
        check(FitView(*editor, 900, 600), "drawing size");
        const OutdoorAreaFrame& f = editor->Frame();
        ChooseFiles(*editor);
        // A floodlight 12 m high: typed into its row after placing, and then the default.
        Place(*editor, lights[0]);
        QLineEdit* h = Find<QLineEdit>(editor, "mHeight1");
        h->setFocus();
        h->selectAll();
        QTest::keyClicks(h, "12");
        for (int i = 1; i < 3; ++i) Place(*editor, lights[i]);
        const PlacementList& list = window.Model().List(CalcKind::CustomArea);
        const double s = f.scale;
        for (int i = 0; i < list.Count; ++i) {
          const Aimed& a = lights[i];
          // The first was aimed over the 8 m it was placed at.
          const QString d = Differences(list[i], (a.at.x() - f.left) * s, (f.bottom - a.at.y()) * s,
                                        (a.aim.x() - f.left) * s, (f.bottom - a.aim.y()) * s,
                                        i == 0 ? 8.0 : 12.0, false, true);
          check(d.isEmpty(), QStringLiteral("luminaire %1: %2").arg(i + 1).arg(d));
          check(list[i].MountingHeight == 12.0f, QStringLiteral("height of %1").arg(i + 1));
        }
        check(list.Count == 3, QStringLiteral("%1 placements").arg(list.Count));
        Later(Find<QPushButton>(editor, "btnOK"));
      });
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join("; ")));
  QCOMPARE(window.Model().Custom.Width, 40.0f);
  QCOMPARE(window.Model().Custom.Length, 25.0f);
  const auto result = window.LatestResult();
  QVERIFY(result);
  QCOMPARE(QString::fromStdString(result->CalcCaption),
           QStringLiteral("Custom Horizontal Area (Outdoor)"));
  QCOMPARE(result->GridWidth, 40.0f);
  QCOMPARE(result->GridHeight, 25.0f);
  QCOMPARE(result->xCalcs, 50);
  QCOMPARE(result->yCalcs, 40);
}

// The quantity the configuration stored for the kind is what the run calculates and names.
void OutdoorFlowTest::theKindsStoredQuantityIsCalculated() {
  MainWindow window(WithOutdoorDialogs());
  window.show();
  window.Model().xCalcs = 20;
  window.Model().yCalcs = 20;
  window.Model().QuantityOf(CalcKind::CustomArea) = ParseQuantity("cylindrical").value();
  const Aimed light{{450, 300}, {450, 250}, 1};
  ModalScript script;
  script.Then(ChooseType(OutdoorType::CustomArea))
      .Then(EnterArea("25", "40"))
      .Then([&](QWidget* w) {
        auto* editor = qobject_cast<OutdoorPlacementEditor*>(w);
        if (!editor) return ModalScript::Close(w);
        FitView(*editor, 900, 600);
        ChooseFiles(*editor);
        Place(*editor, light);
        Later(Find<QPushButton>(editor, "btnOK"));
      });
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  const auto result = window.LatestResult();
  QVERIFY(result);
  QCOMPARE(result->Quantity.Kind, CalculatedQuantity::CylindricalIlluminance);
  QCOMPARE(result->PlaneHeight, 1.5);
  QCOMPARE(QString::fromStdString(result->CalcCaption),
           QStringLiteral("Custom Horizontal Area (Outdoor) - Cylindrical Illuminance at 1.5 m"));
}

void OutdoorFlowTest::footballWithTrackToItsBoundaryArea() {
  MainWindow window(WithOutdoorDialogs());
  window.show();
  window.Model().xCalcs = 90;
  window.Model().yCalcs = 50;
  Checks check;
  QStringList asked;
  ModalScript script;
  script.Then(ChooseType(OutdoorType::SportsField))
      .Then([&](QWidget* w) {
        auto* dialog = qobject_cast<SportsFieldDialog*>(w);
        if (!dialog) return ModalScript::Close(w);
        ClickRadio(Find<QRadioButton>(dialog, "rSportsType2"));
        Later(Find<QPushButton>(dialog, "btnOK"));
      })
      .Then([&](QWidget* w) {
        auto* editor = qobject_cast<OutdoorPlacementEditor*>(w);
        if (!editor) return ModalScript::Close(w);
        check(FitView(*editor, 900, 600), "drawing size");
        ChooseFiles(*editor);
        const OutdoorAreaFrame& f = editor->Frame();
        // Four floodlights at the corners of the track, aimed at the pitch.
        auto px = [&](double x, double y) { return QPoint(f.ToPixelX(x), f.ToPixelY(y)); };
        const Aimed lights[] = {{px(10, 10), px(60, 35), 1},
                                {px(170, 10), px(120, 35), 1},
                                {px(10, 90), px(60, 65), 1},
                                {px(170, 90), px(120, 65), 1}};
        for (const Aimed& a : lights) Place(*editor, a);
        QTest::mouseClick(Find<QCheckBox>(editor, "chCBA"), Qt::LeftButton);
        Later(Find<QPushButton>(editor, "btnOK"));
      })
      .Then([&](QWidget* w) {
        auto* box = qobject_cast<WhichCourtBox*>(w);
        if (!box) return ModalScript::Close(w);
        const QList<QRadioButton*> items = box->findChildren<QRadioButton*>();
        for (QRadioButton* r : items) asked << QString(r->text()).remove(QLatin1Char('&'));
        if (items.size() == 2) ClickRadio(items[1]);
        Later(Find<QPushButton>(box, "btnOK"));
      });
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join("; ")));
  // Asked once, in the editor; the calculation takes that answer.
  QCOMPARE(asked, (QStringList{"Football Pitch", "Football Pitch + Athletics Track"}));
  QVERIFY(window.Model().SportsCalcCBA);
  const auto result = window.LatestResult();
  QVERIFY(result);
  QCOMPARE(result->Kind, CalcKind::FootballTrack);
  QCOMPARE(result->GridOriginX, 5.0f);
  QCOMPARE(result->GridOriginY, 5.0f);
  QCOMPARE(result->GridWidth, 170.0f);
  QCOMPARE(result->GridHeight, 90.0f);
}

void OutdoorFlowTest::facadeThreeFloodlights() {
  MainWindow window(WithOutdoorDialogs());
  window.show();
  window.Model().xCalcs = 60;
  window.Model().yCalcs = 24;
  Checks check;
  // Before the 30 m wall: three floodlights aimed at points of its foot.
  const Aimed lights[] = {
      {{100, 200}, {120, 20}, 1}, {{250, 150}, {250, 20}, 1}, {{420, 260}, {380, 20}, 1}};
  ModalScript script;
  script.Then(ChooseType(OutdoorType::BuildingExterior))
      .Then([&](QWidget* w) {
        check(Find<QLabel>(w, "Label2") &&
                  QString(Find<QLabel>(w, "Label2")->text()).remove(QLatin1Char('&')) == "Height:",
              "the wall's height field");
        EnterArea("12", "30")(w);
      })
      .Then([&](QWidget* w) {
        auto* editor = qobject_cast<BuildingExteriorEditor*>(w);
        if (!editor) return ModalScript::Close(w);
        check(FitView(*editor, 1000, 600), "drawing size");
        // Both views at zoom level 8: the divider at 500, the wall 392 pixels wide from 54.
        const BuildingViewGeometry& g = editor->Geometry();
        check(g.divider == 500 && g.topWidth == 392 && g.topLeft == 54 && g.wallLine == 20,
              QStringLiteral("top view %1, %2, %3").arg(g.divider).arg(g.topWidth).arg(g.topLeft));
        check(editor->StatusText(4) == "Select an IES File", "the prompt before a file");
        ChooseFiles(*editor);
        check(editor->StatusText(4) == "Click on Top View diagram area to add luminaire.",
              "the prompt with a file");
        // A first click in the side view places nothing.
        Click(*editor, {700, 300});
        check(!editor->Placing().Aiming(), "no placement begins in the side view");
        for (const Aimed& a : lights) Place(*editor, a);
        const PlacementList& list = window.Model().List(CalcKind::BuildingExterior);
        check(list.Count == 3, QStringLiteral("%1 placements").arg(list.Count));
        const double s = g.topScale;
        for (int i = 0; i < list.Count; ++i) {
          const Aimed& a = lights[i];
          const QString d =
              Differences(list[i], (a.at.x() - 54) * s, (a.at.y() - 20) * s, (a.aim.x() - 54) * s,
                          (a.aim.y() - 20) * s, 12.0, true, true);
          check(d.isEmpty(), QStringLiteral("luminaire %1: %2").arg(i + 1).arg(d));
          check(list[i].MountingHeight == 0.0f, "standing on the ground");
        }
        // The side view alone, which the project then keeps.
        ClickRadio(Find<QCheckBox>(editor, "chTopView"));
        check(editor->Geometry().divider == 0 && !editor->Geometry().topView, "side view only");
        Later(Find<QPushButton>(editor, "btnOK"));
      });
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join("; ")));
  QVERIFY(!window.Model().Building.TopView);
  QVERIFY(window.Model().Building.SideView);
  QCOMPARE(window.Model().Building.Width, 30.0f);
  QCOMPARE(window.Model().Building.Height, 12.0f);
  const auto result = window.LatestResult();
  QVERIFY(result);
  QCOMPARE(result->Kind, CalcKind::BuildingExterior);
  QCOMPARE(result->GridWidth, 30.0f);
  QCOMPARE(result->GridHeight, 12.0f);
  QVERIFY(result->Statistics.Max > 0.0f);
  QCOMPARE(result->GridOriginX, 0.0f);
  QCOMPARE(result->GridOriginY, 0.0f);
}

void OutdoorFlowTest::roadwayRunsItsSettings() {
  MainWindow window(WithOutdoorDialogs());
  window.show();
  ProjectModel& model = window.Model();
  model.xCalcs = 40;
  model.yCalcs = 20;
  model.RoadWay.Arrangement = RoadwayArrangement::Stagger;
  QVERIFY(ReadIESFile(model.Slots[26], outdoor_test::kTypeC.toStdString()));
  ModalScript script;
  script.Then(ChooseType(OutdoorType::Roadway)).Then(PressInRoadway("btnOK"));
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  const auto result = window.LatestResult();
  QVERIFY(result);
  QCOMPARE(result->Kind, CalcKind::Roadway);
  QCOMPARE(QString::fromStdString(result->CalcCaption), QStringLiteral("Roadway (Outdoor)"));
  QVERIFY(model.List(CalcKind::Roadway).Count > 0);
  QCOMPARE(int(result->Placements.Count), int(model.List(CalcKind::Roadway).Count));
  // The road's length along x, its lane across.
  QCOMPARE(result->GridWidth, model.RoadWay.RoadLength);
  QCOMPARE(result->GridHeight, model.RoadWay.LaneWidth);
  QCOMPARE(result->xCalcs, 40);
  QCOMPARE(result->yCalcs, 20);

  // Without its file the roadway dialog says so and stays; aborted, nothing runs.
  model.Slots[26] = SlotPhotometry();
  QString shown;
  ModalScript refused;
  refused.Then(ChooseType(OutdoorType::Roadway))
      .Then(PressInRoadway("btnOK"))
      .ThenMessage(&shown)
      .Then(PressInRoadway("btnAbort"));
  window.RunOutdoorCalculation();
  QVERIFY2(refused.Done(), qPrintable(refused.Report()));
  QVERIFY(shown.contains("Please select an IES File for the Luminaire Type"));
  QCOMPARE(window.LatestResult(), result);
}

void OutdoorFlowTest::abortAfterAConfirmedDialogKeepsIt() {
  MainWindow window(WithOutdoorDialogs());
  window.show();
  ModalScript script;
  script.Then(ChooseType(OutdoorType::CustomArea))
      .Then(EnterArea("20", "50"))
      .Then([&](QWidget* w) {
        auto* editor = qobject_cast<OutdoorPlacementEditor*>(w);
        if (!editor) return ModalScript::Close(w);
        ChooseFiles(*editor);
        Click(*editor, {400, 300});
        Click(*editor, {450, 300});
        Later(Find<QPushButton>(editor, "btnAbort"));
      });
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  // What the area dialog wrote stays, the editor puts back the placements it opened with;
  // nothing was calculated.
  QCOMPARE(window.Model().OutDoorType, OutdoorType::CustomArea);
  QCOMPARE(window.Model().Custom.Width, 50.0f);
  QCOMPARE(window.Model().Custom.Length, 20.0f);
  QCOMPARE(int(window.Model().List(CalcKind::CustomArea).Count), 0);
  QVERIFY(!window.LatestResult());
  QVERIFY(window.ResultWindows().isEmpty());

  // Abort in the first dialog ends it at once too.
  window.Model().OutDoorType = OutdoorType::Roadway;
  ModalScript first;
  first.Then([](QWidget* w) {
    if (auto* dialog = qobject_cast<OutdoorTypeDialog*>(w))
      Later(Find<QPushButton>(dialog, "btnAbort"));
  });
  window.RunOutdoorCalculation();
  QVERIFY2(first.Done(), qPrintable(first.Report()));
  QCOMPARE(window.Model().OutDoorType, OutdoorType::Roadway);
  QVERIFY(window.isEnabled());
}

void OutdoorFlowTest::anEmptyEditorHasNothingToCalculate() {
  MainWindow window(WithOutdoorDialogs());
  window.show();
  ModalScript script;
  script.Then(ChooseType(OutdoorType::CustomArea))
      .Then(EnterArea("20", "50"))
      .Then([](QWidget* w) {
        if (auto* editor = qobject_cast<OutdoorPlacementEditor*>(w))
          Later(Find<QPushButton>(editor, "btnOK"));
      })
      .ThenBox(QStringLiteral("No Luminaires in Outdoor Project!"));
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  QVERIFY(!window.LatestResult());
}

QTEST_MAIN(OutdoorFlowTest)
#include "OutdoorFlowTest.moc"
