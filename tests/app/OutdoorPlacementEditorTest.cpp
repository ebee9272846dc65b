#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

#include "app/editors/LiveLightRunner.h"
#include "app/editors/LuminaireTypeDialog.h"
#include "app/editors/LuminaireTypesPanel.h"
#include "app/editors/PlacementTable.h"
#include "app/outdoor/OutdoorPlacementEditor.h"
#include "engine/core/ProjectModel.h"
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

constexpr double kDeg = 180.0 / std::numbers::pi;

QString Cell(QWidget* editor, const QString& name) {
  return Find<QLineEdit>(editor, name)->text();
}

void Type(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

LuminairePlacement Lum(float x, float y, float h, int type, float o = 0.0f, float t = 0.0f) {
  LuminairePlacement p;
  p.x = x;
  p.y = y;
  p.MountingHeight = h;
  p.Slot = static_cast<std::uint8_t>(type);
  p.Orientation = o;
  p.Tilt = t;
  return p;
}

}  // namespace

class OutdoorPlacementEditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void twoClicksPlaceAndAim();
  void aPlacementCanBeTypedIntoTheTable();
  void typeAPhotometryCannotTilt();
  void aimButtonReaims();
  void cellsCheckTheirValues();
  void zoomStopsAtBothEnds();
  void hundredIsTheLimit();
  void okRefusesATypeWithoutItsFile();
  void deleteRemovesTheChosenRows();
  void abortPutsBackThePlacementsItOpenedWith();
  void planFollowsTheWindow();
  void courtBoundaryBoxOnlyForSports();
  void showLightGivesTheCalculationsStatistics();
  void draggingTheAimingPointTurnsTheFloodlightWhereItStands();
  void figuresAreMarkedCoarseWhileDraggingUntilTheFullGridHasRun();

 private:
  // The editor with a drawing of 900 x 500 pixels: the 30 m x 20 m area then takes 525 x 350
  // pixels from (187, 75) at zoom level 5, 2/35 m per pixel.
  std::unique_ptr<OutdoorPlacementEditor> Open();
  QPoint Pixel(const OutdoorPlacementEditor& e, double x, double y) const {
    return {e.Frame().ToPixelX(x), e.Frame().ToPixelY(y)};
  }
  PlacementList& List() { return model->List(CalcKind::CustomArea); }

  std::unique_ptr<ProjectModel> model;
};

void OutdoorPlacementEditorTest::init() {
  model = std::make_unique<ProjectModel>();
  model->OutDoorType = OutdoorType::CustomArea;
  model->OutdoorAreaWidth = 30.0f;
  model->OutdoorAreaLength = 20.0f;
  AdoptCustomArea(*model);
  QVERIFY(ReadIESFile(model->Slots[27], outdoor_test::kTypeB.toStdString()));
  QVERIFY(ReadIESFile(model->Slots[28], outdoor_test::kTypeC.toStdString()));
}

std::unique_ptr<OutdoorPlacementEditor> OutdoorPlacementEditorTest::Open() {
  auto editor = std::make_unique<OutdoorPlacementEditor>(*model);
  editor->show();
  FitView(*editor, 900, 500);
  const OutdoorAreaFrame& f = editor->Frame();
  if (f.left != 187 || f.top != 75 || f.width != 525 || f.height != 350)
    qWarning("area at %d, %d, %d x %d", f.left, f.top, f.width, f.height);
  return editor;
}

void OutdoorPlacementEditorTest::aPlacementCanBeTypedIntoTheTable() {
  auto editor = Open();
  QLineEdit* x = Find<QLineEdit>(editor.get(), "xPosNew");
  QLineEdit* y = Find<QLineEdit>(editor.get(), "yPosNew");
  QTest::keyClicks(x, "12.5");
  QTest::keyClicks(y, "-3");  // outside the area is a place as any, as in the cells
  QTest::keyClick(y, Qt::Key_Return);
  const PlacementList& list = model->List(CalcKind::CustomArea);
  QCOMPARE(int(list.Count), 1);
  QCOMPARE(list[0].x, 12.5f);
  QCOMPARE(list[0].y, -3.0f);
  QCOMPARE(list[0].MountingHeight, editor->Placing().defaultHeight);
  QCOMPARE(int(list[0].Slot), 27);  // the selected type's slot
  QCOMPARE(Find<QLineEdit>(editor.get(), "xPos1")->text(), QStringLiteral("12.5"));
  QVERIFY(x->text().isEmpty());
}

void OutdoorPlacementEditorTest::twoClicksPlaceAndAim() {
  auto editor = Open();
  QCOMPARE(editor->windowTitle(), QStringLiteral("Outdoor Luminaire Placement"));
  QCOMPARE(editor->Frame().scale, float((20.0 / 350 + 30.0 / 525) / 2));
  // Types with files can be selected, the lowest is; the others wait for a file.
  QVERIFY(Find<QCheckBox>(editor.get(), "Selected1")->isChecked());
  QVERIFY(Find<QCheckBox>(editor.get(), "Selected2")->isEnabled());
  QVERIFY(!Find<QCheckBox>(editor.get(), "Selected3")->isEnabled());
  QCOMPARE(editor->StatusText(4), QStringLiteral("Click on diagram to add luminaire."));

  // First click: the position, 10 m right and 10 m up.
  const QPoint at = Pixel(*editor, 10, 10);
  QCOMPARE(at, QPoint(187 + 175, 425 - 175));
  Click(*editor, at);
  QVERIFY(editor->Placing().Aiming());
  QCOMPARE(editor->StatusText(4), QStringLiteral("Select aiming point.  Right-click to cancel."));
  // The aiming line follows the pointer, inverting the white area under it.
  const QPoint aim = Pixel(*editor, 16, 16);
  QTest::mouseMove(editor->View(), aim);
  QCOMPARE(editor->StatusText(0), QStringLiteral("x = 16.0"));
  QCOMPARE(editor->StatusText(1), QStringLiteral("y = 16.0"));
  const double orientation = 45.0;
  const double tilt = std::atan(std::sqrt(72.0) / 8.0) * kDeg;  // over the default 8 m: 46.7
  QCOMPARE(editor->StatusText(2), QStringLiteral("O = 45.0\u00b0"));
  QCOMPARE(editor->StatusText(3), QStringLiteral("T = 46.7\u00b0"));
  const QImage drawn = editor->View()->grab().toImage();
  const QPoint middle = at + QPoint(50, -50);
  QCOMPARE(drawn.pixelColor(middle), QColor(Qt::black));
  QCOMPARE(drawn.pixelColor(middle + QPoint(0, 6)), QColor(Qt::white));

  Click(*editor, aim);
  QVERIFY(!editor->Placing().Aiming());
  QCOMPARE(int(List().Count), 1);
  const LuminairePlacement& p = List()[0];
  QCOMPARE(p.x, 10.0f);
  QCOMPARE(p.y, 10.0f);
  QCOMPARE(p.MountingHeight, 8.0f);
  QVERIFY(std::fabs(p.Orientation - orientation) < 1e-4);
  QVERIFY(std::fabs(p.Tilt - tilt) < 1e-4);
  QCOMPARE(int(p.Slot), 27);
  QCOMPARE(Cell(editor.get(), "xPos1"), QStringLiteral("10.0"));
  QCOMPARE(Cell(editor.get(), "mHeight1"), QStringLiteral("8.00"));
  QCOMPARE(Cell(editor.get(), "Orientation1"), QStringLiteral("45.0"));
  QCOMPARE(Cell(editor.get(), "Tilt1"), QStringLiteral("46.7"));
  QCOMPARE(Find<QLabel>(editor.get(), "Type1")->text(), QStringLiteral("1"));
  QCOMPARE(Find<QPushButton>(editor.get(), "Erase1")->toolTip(),
           QStringLiteral("Delete Luminaire Number 1"));
  QCOMPARE(editor->StatusText(2), QString());
  QCOMPARE(editor->StatusText(4), QStringLiteral("Click on diagram to add luminaire."));
  // The arrow ends where the floodlight lights the ground, in the type's colour.
  const QImage placed = editor->View()->grab().toImage();
  QCOMPARE(placed.pixelColor(at), QColor(0, 0, 255));
  QCOMPARE(placed.pixelColor(middle), QColor(0, 0, 255));

  // A right click and Esc each give up an aiming; with no type selected nothing starts.
  Click(*editor, Pixel(*editor, 20, 5));
  Click(*editor, Pixel(*editor, 25, 5), Qt::RightButton);
  QVERIFY(!editor->Placing().Aiming());
  Click(*editor, Pixel(*editor, 20, 5));
  QTest::keyClick(editor.get(), Qt::Key_Escape);
  QVERIFY(!editor->Placing().Aiming());
  QVERIFY(editor->isVisible());
  QCOMPARE(editor->StatusText(4), QStringLiteral("Click on diagram to add luminaire."));
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected1"), Qt::LeftButton);
  Click(*editor, Pixel(*editor, 20, 5));
  QVERIFY(!editor->Placing().Aiming());
  QCOMPARE(int(List().Count), 1);

  // Aimed at its own foot: pointing up, untilted, and drawn with a tick instead of an arrow.
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected1"), Qt::LeftButton);
  Click(*editor, Pixel(*editor, 5, 5));
  Click(*editor, Pixel(*editor, 5, 5));
  QCOMPARE(int(List().Count), 2);
  QCOMPARE(List()[1].Orientation, 0.0f);
  QCOMPARE(List()[1].Tilt, 0.0f);
  const QImage tick = editor->View()->grab().toImage();
  QCOMPARE(tick.pixelColor(Pixel(*editor, 5, 5) - QPoint(0, 10)), QColor(0, 0, 255));
}

void OutdoorPlacementEditorTest::typeAPhotometryCannotTilt() {
  List()[0] = Lum(5, 5, 10, 28, 45, 30);
  List().Count = 1;
  auto editor = Open();
  QLineEdit* tilt = Find<QLineEdit>(editor.get(), "Tilt1");
  QCOMPARE(tilt->text(), QStringLiteral("N/A"));
  QVERIFY(tilt->isReadOnly());
  ModalScript poller;
  poller.ThenBox(
      QStringLiteral("Luminaires with Type A Photometry cannot be tilted.  Only Type B "
                     "luminaires such as floodlights may be tilted."));
  QTest::mouseClick(tilt, Qt::LeftButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  // Coming back from the box is not entering the cell again.
  QTest::qWait(50);
  QVERIFY(!poller.GaveUp());

  // A new one of that type only turns.
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected2"), Qt::LeftButton);
  Click(*editor, Pixel(*editor, 10, 10));
  QTest::mouseMove(editor->View(), Pixel(*editor, 10, 0));
  QCOMPARE(editor->StatusText(2), QStringLiteral("O = 180\u00b0"));
  QCOMPARE(editor->StatusText(3), QString());
  Click(*editor, Pixel(*editor, 10, 0));
  QCOMPARE(List()[1].Orientation, 180.0f);
  QCOMPARE(List()[1].Tilt, 0.0f);
  QCOMPARE(Cell(editor.get(), "Tilt2"), QStringLiteral("N/A"));
  QCOMPARE(Find<QLabel>(editor.get(), "Type2")->text(), QStringLiteral("2"));
}

void OutdoorPlacementEditorTest::aimButtonReaims() {
  List()[0] = Lum(10, 10, 12, 27);
  List().Count = 1;
  auto editor = Open();
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Aim1"), Qt::LeftButton);
  QVERIFY(editor->Placing().Aiming());
  QCOMPARE(editor->Placing().Reaimed(), 1);
  QCOMPARE(editor->StatusText(4), QStringLiteral("Select aiming point.  Right-click to cancel."));
  // 12 m to the left of a luminaire 12 m high: -90 and 45, over its own height.
  Click(*editor, Pixel(*editor, -2, 10));
  QCOMPARE(int(List().Count), 1);
  QVERIFY(std::fabs(List()[0].Orientation + 90.0f) < 1e-4);
  QVERIFY(std::fabs(List()[0].Tilt - 45.0f) < 1e-3);
  QCOMPARE(Cell(editor.get(), "Orientation1"), QStringLiteral("-90.0"));
  QCOMPARE(Cell(editor.get(), "Tilt1"), QStringLiteral("45.0"));
  QCOMPARE(List()[0].x, 10.0f);
}

void OutdoorPlacementEditorTest::cellsCheckTheirValues() {
  List()[0] = Lum(5, 5, 10, 27, 0, 20);
  List().Count = 1;
  auto editor = Open();
  struct Case {
    const char* cell;
    const char* typed;
    const char* message;  // empty: none
    const char* shown;
  };
  const Case cases[] = {
      {"mHeight1", "-1", "Mounting Height must be above ground!", "10.0"},
      {"mHeight1", "12a", "", "12"},
      // Checked at every key: "20" was valid, "200" is not and goes back to it.
      {"Orientation1", "200",
       "Orientation Rotation Angle must be between -180\u00b0 and 180\u00b0!", "20"},
      {"Tilt1", "95", "Tilt Rotation Angle must be between 0\u00b0 and 90\u00b0!", "9"},
      {"xPos1", "7b", "Real numbers, please!", "7"},
      {"yPos1", "-3.5", "", "-3.5"},
  };
  for (const Case& c : cases) {
    QLineEdit* cell = Find<QLineEdit>(editor.get(), QString::fromLatin1(c.cell));
    ModalScript poller;
    if (*c.message) poller.ThenBox(QString::fromUtf8(c.message));
    Type(cell, QString::fromLatin1(c.typed));
    QVERIFY2(poller.Done(), qPrintable(QString::fromLatin1(c.cell) + ": " + poller.Report()));
    QCOMPARE(cell->text(), QString::fromLatin1(c.shown));
  }
  QCOMPARE(List()[0].MountingHeight, 12.0f);
  QCOMPARE(List()[0].x, 7.0f);
  QCOMPARE(List()[0].y, -3.5f);
  QCOMPARE(List()[0].Orientation, 20.0f);
  QCOMPARE(List()[0].Tilt, 9.0f);

  // "0.5" can be typed although it starts as "0"; a 0 left in the cell is refused then.
  QLineEdit* height = Find<QLineEdit>(editor.get(), "mHeight1");
  {
    ModalScript quiet;
    Type(height, "0.5");
    QVERIFY(!quiet.GaveUp());
    QCOMPARE(quiet.Seen(), 0);
  }
  QCOMPARE(List()[0].MountingHeight, 0.5f);
  {
    ModalScript poller;
    poller.ThenBox(QStringLiteral("Mounting Height must be above ground!"));
    Type(height, "0");
    QTest::keyClick(height, Qt::Key_Return);
    QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    QCOMPARE(height->text(), QStringLiteral("0.5"));
  }
  // The last height typed is the one new luminaires get.
  Type(height, "15");
  Click(*editor, Pixel(*editor, 20, 10));
  Click(*editor, Pixel(*editor, 20, 5));
  QCOMPARE(int(List().Count), 2);
  QCOMPARE(List()[1].MountingHeight, 15.0f);
  QCOMPARE(Cell(editor.get(), "mHeight2"), QStringLiteral("15.0"));
}

void OutdoorPlacementEditorTest::zoomStopsAtBothEnds() {
  auto editor = Open();
  auto* in = Find<QPushButton>(editor.get(), "btnZoomIn");
  auto* out = Find<QPushButton>(editor.get(), "btnZoomOut");
  QCOMPARE(editor->ZoomLevel(), 5);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(in, Qt::LeftButton);
  QCOMPARE(editor->ZoomLevel(), 8);
  QVERIFY(!in->isEnabled());
  QVERIFY(out->isEnabled());
  // The whole space: 500 pixels high.
  QCOMPARE(editor->Frame().height, 500);
  QCOMPARE(editor->Frame().width, 750);
  for (int i = 0; i < 8; ++i) QTest::mouseClick(out, Qt::LeftButton);
  QCOMPARE(editor->ZoomLevel(), 0);
  QVERIFY(!out->isEnabled());
  QVERIFY(in->isEnabled());
  QCOMPARE(editor->Frame().height, 100);
  QCOMPARE(editor->Frame().width, 150);
  QCOMPARE(editor->Frame().left, 375);
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnRefresh"), Qt::LeftButton);
  QCOMPARE(editor->Frame().height, 100);
}

void OutdoorPlacementEditorTest::hundredIsTheLimit() {
  for (int i = 0; i < 99; ++i) List()[i] = Lum(float(i % 30), 2.0f, 10, 27);
  List().Count = 99;
  auto editor = Open();
  Click(*editor, Pixel(*editor, 15, 15));
  Click(*editor, Pixel(*editor, 15, 10));
  QCOMPARE(int(List().Count), 100);
  QVERIFY(Find<QLineEdit>(editor.get(), "xPos100"));
  // The 101st does not even begin.
  Click(*editor, Pixel(*editor, 25, 15));
  QVERIFY(!editor->Placing().Aiming());
  QCOMPARE(int(List().Count), 100);
  // A full list can still be re-aimed.
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Aim100"), Qt::LeftButton);
  Click(*editor, Pixel(*editor, 25, 15));
  QCOMPARE(List()[99].Orientation, 90.0f);
  QCOMPARE(int(List().Count), 100);
}

void OutdoorPlacementEditorTest::okRefusesATypeWithoutItsFile() {
  List()[0] = Lum(5, 5, 10, 29);  // type 3: slot 29 has no file
  List().Count = 1;
  auto editor = Open();
  ModalScript poller;
  poller.ThenBox(
      QStringLiteral("You have included a luminaire of Type 3 in this project, but no IES File "
                     "has been specified for that type.  Please either specify an IES File; "
                     "remove the luminaire; or re-classify that luminaire."));
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnOK"), Qt::LeftButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QVERIFY(editor->isVisible());
  QCOMPARE(editor->result(), 0);

  // Re-classified through the type dialog, it goes.
  QStringList items;
  ModalScript types;
  types.Then([&](QWidget* w) {
    auto* dialog = qobject_cast<LuminaireTypeDialog*>(w);
    if (!dialog) return ModalScript::Close(w);
    for (QRadioButton* r : dialog->findChildren<QRadioButton*>()) {
      items << QString(r->text()).remove(QLatin1Char('&'));  // without the access keys
      if (r->isChecked()) items << QStringLiteral("(chosen)");
    }
    dialog->setItemIndex(0);
    Find<QPushButton>(dialog, "btnOK")->click();
  });
  QTest::mouseClick(Find<QLabel>(editor.get(), "Type1"), Qt::LeftButton);
  QVERIFY2(types.Done(), qPrintable(types.Report()));
  QCOMPARE(items, (QStringList{"1 - typeb_half_2002.ies", "2 - basic_1995.ies",
                               "3 - Unspecified Type", "(chosen)", "4 - Unspecified Type"}));
  QCOMPARE(int(List()[0].Slot), 27);
  QCOMPARE(Find<QLabel>(editor.get(), "Type1")->text(), QStringLiteral("1"));
  Find<QLineEdit>(editor.get(), "Lumens1")->setText("30000");
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnOK"), Qt::LeftButton);
  QCOMPARE(editor->result(), int(QDialog::Accepted));
  QCOMPARE(model->Slots[27].UserLumens, 30000.0f);
  QVERIFY(!editor->ChosenCourt());  // the custom area has no courts to ask about
}

void OutdoorPlacementEditorTest::deleteRemovesTheChosenRows() {
  for (int i = 0; i < 4; ++i) List()[i] = Lum(float(i + 1), 1.0f, 10, 27);
  List().Count = 4;
  auto editor = Open();
  // Row 1 and, with Ctrl, row 3, then Delete.
  QTest::mouseClick(Find<QLabel>(editor.get(), "Num1"), Qt::LeftButton);
  QTest::mouseClick(Find<QLabel>(editor.get(), "Num3"), Qt::LeftButton, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  QCOMPARE(int(List().Count), 2);
  QCOMPARE(List()[0].x, 2.0f);
  QCOMPARE(List()[1].x, 4.0f);
  QCOMPARE(Cell(editor.get(), "xPos2"), QStringLiteral("4.00"));
  // In a cell Delete edits the text and removes nothing.
  QTest::mouseClick(Find<QLabel>(editor.get(), "Num2"), Qt::LeftButton);
  QLineEdit* x1 = Find<QLineEdit>(editor.get(), "xPos1");
  x1->setFocus();
  x1->setCursorPosition(0);
  QTest::keyClick(x1, Qt::Key_Delete);
  QCOMPARE(int(List().Count), 2);
  // The row's own button.
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Erase1"), Qt::LeftButton);
  QCOMPARE(int(List().Count), 1);
  QCOMPARE(List()[0].x, 4.0f);
  QTRY_VERIFY(!editor->findChild<QLineEdit*>(QStringLiteral("xPos2")));
}

void OutdoorPlacementEditorTest::abortPutsBackThePlacementsItOpenedWith() {
  {
    auto editor = Open();
    Click(*editor, Pixel(*editor, 10, 10));
    Click(*editor, Pixel(*editor, 12, 12));
    QCOMPARE(int(List().Count), 1);
    QTest::mouseClick(Find<QPushButton>(editor.get(), "btnAbort"), Qt::LeftButton);
    QCOMPARE(editor->result(), int(QDialog::Rejected));
    QCOMPARE(int(List().Count), 0);
  }
  List()[0] = Lum(8.0f, 10.0f, 8.0f, 27);
  List().Count = 1;
  auto editor = Open();
  Click(*editor, Pixel(*editor, 20, 20));
  Click(*editor, Pixel(*editor, 22, 22));
  QLineEdit* x = Find<QLineEdit>(editor.get(), "xPos1");
  x->setFocus();
  x->selectAll();
  QTest::keyClicks(x, "15");
  QCOMPARE(List()[0].x, 15.0f);
  QCOMPARE(int(List().Count), 2);
  // Esc with nothing being aimed is Abort too.
  editor->View()->setFocus();
  QTest::keyClick(editor->View(), Qt::Key_Escape);
  QCOMPARE(editor->result(), int(QDialog::Rejected));
  QCOMPARE(int(List().Count), 1);
  QCOMPARE(List()[0].x, 8.0f);
  QCOMPARE(List()[0].y, 10.0f);
}

void OutdoorPlacementEditorTest::planFollowsTheWindow() {
  auto editor = Open();
  const OutdoorAreaFrame before = editor->Frame();
  QVERIFY(FitView(*editor, 1200, 500));
  // Still the height limits, now centred in a wider space.
  QCOMPARE(editor->Frame().height, before.height);
  QCOMPARE(editor->Frame().left, (1200 - 525) / 2);
  QVERIFY(FitView(*editor, 1200, 700));
  QCOMPARE(editor->Frame().height, 490);
  // The pointer in metres, wherever it is.
  QTest::mouseMove(editor->View(), QPoint(editor->Frame().left - 14, editor->Frame().bottom));
  QCOMPARE(editor->StatusText(0), QStringLiteral("x = -0.57"));
  QCOMPARE(editor->StatusText(1), QStringLiteral("y = 0.00"));
}

void OutdoorPlacementEditorTest::courtBoundaryBoxOnlyForSports() {
  {
    auto editor = Open();
    QVERIFY(!Find<QCheckBox>(editor.get(), "chCBA")->isVisible());
  }
  model->OutDoorType = OutdoorType::SportsField;
  model->SportsCalcCBA = true;
  QVERIFY(ApplySportsFieldChoice(*model, SportsType::Basketball, 2, 2, 1));
  auto editor = std::make_unique<OutdoorPlacementEditor>(*model);
  editor->show();
  QVERIFY(FitView(*editor, 900, 500));
  auto* cba = Find<QCheckBox>(editor.get(), "chCBA");
  QVERIFY(cba->isVisible());
  QVERIFY(cba->isChecked());
  QCOMPARE(QString(cba->text()).remove(QLatin1Char('&')),  // without its access key
           QStringLiteral("Calculate to Court Boundary Area Only"));
  // Basketball's own slots, and its court drawn under the luminaires.
  QVERIFY(!Find<QCheckBox>(editor.get(), "Selected1")->isEnabled());
  QCOMPARE(editor->StatusText(4), QStringLiteral("Select an IES File"));
  const QImage drawn = editor->View()->grab().toImage();
  const QPoint courtCorner(editor->Frame().ToPixelX(2.25), editor->Frame().ToPixelY(3.75));
  QCOMPARE(drawn.pixelColor(courtCorner + QPoint(20, 0)), QColor(Qt::black));
  QTest::mouseClick(cba, Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnOK"), Qt::LeftButton);
  QCOMPARE(editor->result(), int(QDialog::Accepted));
  QVERIFY(!model->SportsCalcCBA);
  QVERIFY(!editor->ChosenCourt());  // the whole field: nothing asked
}

void OutdoorPlacementEditorTest::showLightGivesTheCalculationsStatistics() {
  List()[0] = Lum(8.0f, 10.0f, 8.0f, 27);
  List()[1] = Lum(22.0f, 10.0f, 8.0f, 28);
  List().Count = 2;
  auto editor = Open();
  auto* shown = Find<QLabel>(editor.get(), "LiveLight");
  QVERIFY(shown->text().isEmpty());
  const Result<CalculationRequest> request =
      LiveLightRequest(*model, CalcKind::CustomArea, LiveDetail::Full);
  QVERIFY(request.ok());
  LiveGeneration changes;
  const Result<CalculationResult> run = RunLiveLight(request.value(), changes, changes.Next(), 1);
  QVERIFY(run.ok());
  const QString expected = QString::fromStdString(LiveLightSummary(run.value().Statistics));
  QVERIFY(expected.contains(QStringLiteral(" lx")));
  Find<QCheckBox>(editor.get(), "chShowLight")->setChecked(true);
  QTRY_COMPARE_WITH_TIMEOUT(shown->text(), expected, 30000);
  Find<QCheckBox>(editor.get(), "chShowLight")->setChecked(false);
  QVERIFY(shown->text().isEmpty());
}

void OutdoorPlacementEditorTest::draggingTheAimingPointTurnsTheFloodlightWhereItStands() {
  // 10 m up at (10, 10), aimed at (10, 20) on the area's top edge: tan 45 = 10 / 10.
  List()[0] = Lum(10.0f, 10.0f, 10.0f, 27, 0.0f, 45.0f);
  List()[1] = Lum(25.0f, 5.0f, 8.0f, 27, 30.0f, 20.0f);
  List().Count = 2;
  auto editor = Open();
  // With no type selected a press picks instead of placing.
  if (editor->Types()->SelectedSlot() != 0)
    QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, 8));
  QCOMPARE(editor->Types()->SelectedSlot(), 0);
  Find<QDoubleSpinBox>(editor.get(), "eSnap")->setValue(1.0);
  const LuminairePlacement other = List()[1];
  const auto drag = [&](QPoint from, QPoint to) {
    QTest::mousePress(editor->View(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(editor->View(), to);
    QTest::mouseRelease(editor->View(), Qt::LeftButton, Qt::NoModifier, to);
  };
  // From the arrow's tip by (4.2, -2.9) m: the point lands on (14, 17), 4 m across and 7 m up
  // from the floodlight: Orientation atan2(4, 7), Tilt atan(sqrt(16 + 49) / 10).
  drag(Pixel(*editor, 10, 20), Pixel(*editor, 14.2, 17.1));
  QCOMPARE(int(List().Count), 2);
  QCOMPARE(List()[0].x, 10.0f);
  QCOMPARE(List()[0].y, 10.0f);
  QCOMPARE(List()[0].MountingHeight, 10.0f);
  QVERIFY2(std::fabs(List()[0].Orientation - 29.7449) < 1e-3,
           qPrintable(Cell(editor.get(), "Orientation1")));
  QVERIFY2(std::fabs(List()[0].Tilt - 38.8767) < 1e-3, qPrintable(Cell(editor.get(), "Tilt1")));
  QCOMPARE(Cell(editor.get(), "Orientation1"), QStringLiteral("29.7"));
  QCOMPARE(Cell(editor.get(), "Tilt1"), QStringLiteral("38.9"));
  QCOMPARE(List()[1].Orientation, other.Orientation);
  QCOMPARE(List()[1].Tilt, other.Tilt);
  QCOMPARE(editor->PickedPlacements(), std::vector<int>{0});
  // The luminaire itself, dragged by 2 m, keeps the new point: from (12, 10), 2 m across and 7 up.
  drag(Pixel(*editor, 10, 10), Pixel(*editor, 12, 10));
  QCOMPARE(List()[0].x, 12.0f);
  QVERIFY(std::fabs(List()[0].Orientation - std::atan2(2.0, 7.0) * kDeg) < 1e-3);
  // Each drag is one step to undo.
  QTest::keyClick(editor->View(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(editor->View(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(List()[0].x, 10.0f);
  QCOMPARE(List()[0].Orientation, 0.0f);
  QCOMPARE(List()[0].Tilt, 45.0f);
}

void OutdoorPlacementEditorTest::figuresAreMarkedCoarseWhileDraggingUntilTheFullGridHasRun() {
  List()[0] = Lum(8.0f, 10.0f, 8.0f, 27);
  List()[1] = Lum(22.0f, 10.0f, 8.0f, 28);
  List().Count = 2;
  auto editor = Open();
  if (editor->Types()->SelectedSlot() != 0)
    QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected1"), Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, 8));
  auto* figures = Find<QLabel>(editor.get(), "LiveLight");
  Find<QCheckBox>(editor.get(), "chShowLight")->setChecked(true);
  const auto expected = [this](LiveDetail detail) {
    const Result<CalculationRequest> request =
        LiveLightRequest(*model, CalcKind::CustomArea, detail);
    LiveGeneration changes;
    const Result<CalculationResult> run = RunLiveLight(request.value(), changes, changes.Next(), 1);
    return QString::fromStdString(LiveLightSummary(run.value().Statistics, detail));
  };
  QTRY_COMPARE_WITH_TIMEOUT(figures->text(), expected(LiveDetail::Full), 30000);
  QVERIFY(!figures->text().contains(QStringLiteral("(coarse)")));

  // The pointer drags the first luminaire to and fro by a pixel 6 m further right, so that the
  // changes never rest however slowly the runs come back, until the coarse picture of where it
  // then stood is shown.
  QTest::mousePress(editor->View(), Qt::LeftButton, Qt::NoModifier, Pixel(*editor, 8, 10));
  const QPoint there = Pixel(*editor, 14, 10);
  bool coarseShown = false;
  for (int step = 0; step < 200 && !coarseShown; ++step) {
    QTest::mouseMove(editor->View(), there + QPoint(step % 2, 0));
    QVERIFY(std::fabs(List()[0].x - 14.0f) < 0.12f);
    const QString coarse = expected(LiveDetail::Coarse);
    QVERIFY(coarse.endsWith(QStringLiteral("   (coarse)")));
    QTest::qWait(LiveLightRunner::kRestMilliseconds / 5);
    coarseShown = figures->text() == coarse;
  }
  QVERIFY(coarseShown);
  QTest::mouseMove(editor->View(), there);
  // At rest, still held, the full grid of the same placements takes the mark away.
  const QString full = expected(LiveDetail::Full);
  QTRY_COMPARE_WITH_TIMEOUT(figures->text(), full, 30000);
  QTest::mouseRelease(editor->View(), Qt::LeftButton, Qt::NoModifier, there);
  // Letting go starts nothing new.
  QTest::qWait(2 * LiveLightRunner::kRestMilliseconds);
  QCOMPARE(figures->text(), full);
}

QTEST_MAIN(OutdoorPlacementEditorTest)
#include "OutdoorPlacementEditorTest.moc"
