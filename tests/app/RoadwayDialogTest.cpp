#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>

#include "app/editors/CanvasView.h"
#include "app/mainwindow/MainWindow.h"
#include "app/outdoor/OutdoorTypeDialog.h"
#include "app/outdoor/RoadwayDialog.h"
#include "app/outdoor/RunOutdoorDialogs.h"
#include "app/results/ResultWindow.h"
#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/core/Progress.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/RoadwayPlan.h"
#include "engine/editors/RoadwayCommit.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/IESReader.h"
#include "tests/app/ModalScript.h"
#include "tests/app/OutdoorTestSupport.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

// The road luminaire of the example project: 7884 lm per lamp.
QString RoadLuminaire() {
  return QFileInfo(QStringLiteral(VELTARO_TEST_DATA_DIR "/../../examples/VX-R5.IES"))
      .canonicalFilePath();
}

// What the file dialog answers.
QString chosenFile;
QString ChosenFile(QWidget*, const QString&, const QString&) {
  return chosenFile;
}

// A click that may open a modal window: it happens once the caller has armed its script.
void Later(QAbstractButton* button) {
  QTimer::singleShot(0, button, [button] { button->click(); });
}

QLineEdit* Edit(QWidget* dialog, const char* name) {
  return Find<QLineEdit>(dialog, QString::fromLatin1(name));
}

// Typed over the whole field, one key at a time, as a user replaces a value.
void Type(QWidget* dialog, const char* name, const QString& text) {
  QLineEdit* edit = Edit(dialog, name);
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

QRadioButton* ArrangementItem(QWidget* dialog, RoadwayArrangement arrangement) {
  const QString name = QString::fromLatin1(kRoadwayArrangementNames[Code(arrangement)].data());
  for (QRadioButton* item : Find<QGroupBox>(dialog, "rArrange")->findChildren<QRadioButton*>())
    if (QString(item->text()).remove(QLatin1Char('&')) == name) return item;  // without its key
  qWarning("no arrangement item %s", qPrintable(name));
  return nullptr;
}

void ClickOk(QWidget* dialog) {
  QTest::mouseClick(Find<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
}

// A fresh project whose roadway slot holds the road luminaire.
std::unique_ptr<ProjectModel> ModelWithLuminaire() {
  auto model = std::make_unique<ProjectModel>();
  const Status read = ReadIESFile(model->Slots[kRoadwaySlot], RoadLuminaire().toStdString());
  if (!read) qFatal("cannot read the road luminaire: %s", read.message.text.c_str());
  return model;
}

bool SamePlacements(const PlacementList& got, const PlacementList& want) {
  if (got.Count != want.Count) {
    qWarning("%d placements, %d expected", got.Count, want.Count);
    return false;
  }
  for (int i = 0; i < got.Count; ++i) {
    const LuminairePlacement &g = got[i], &w = want[i];
    if (g.x != w.x || g.y != w.y || g.MountingHeight != w.MountingHeight ||
        g.Orientation != w.Orientation || g.Tilt != w.Tilt || g.Slot != w.Slot) {
      qWarning(
          "placement %d: (%g, %g, h %g, o %g, t %g, type %d), expected (%g, %g, h %g, o %g, "
          "t %g, type %d)",
          i, g.x, g.y, g.MountingHeight, g.Orientation, g.Tilt, g.Slot, w.x, w.y, w.MountingHeight,
          w.Orientation, w.Tilt, w.Slot);
      return false;
    }
  }
  return true;
}

}  // namespace

class RoadwayDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void opensWithTheProjectsRoadway();
  void eachArrangementGivesTheGridOfTheCommandLine_data();
  void eachArrangementGivesTheGridOfTheCommandLine();
  void theMainWindowCalculatesTheRoadwayEntered();
  void fieldsTakeEffectAsTheyAreTyped();
  void eachMessageForItsBadInputKeepsTheDialogOpen_data();
  void eachMessageForItsBadInputKeepsTheDialogOpen();
  void aRefusedOkCanBePutRight();
  void abortKeepsTheFieldsButNotTheChoices();
  void aFileThatCannotBeReadLeavesNone();
  void planFollowsTheWindowSize();
};

void RoadwayDialogTest::init() {
  chosenFile.clear();
}

void RoadwayDialogTest::opensWithTheProjectsRoadway() {
  auto model = ModelWithLuminaire();
  model->Slots[kRoadwaySlot].UserLumens = 7000.5f;
  RoadwaySettings& road = model->RoadWay;
  road.Arrangement = RoadwayArrangement::Opposite;
  road.Tilt = 5.0f;
  road.IntsctnDistance = 12.5f;
  road.MountingHeight = 10.125f;  // shown as three figures, kept exactly
  road.BeyondRight = false;
  RoadwayDialog dialog(*model, ChosenFile);
  dialog.show();
  QCOMPARE(dialog.objectName(), QStringLiteral("frmRoadway"));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Roadway"));
  QVERIFY(dialog.windowState().testFlag(Qt::WindowMaximized));
  QCOMPARE(dialog.focusWidget(), Find<QPushButton>(&dialog, "btnSelect"));
  QCOMPARE(Edit(&dialog, "IESFileName")->text(), QStringLiteral("vx-r5.ies"));
  QVERIFY(Edit(&dialog, "IESFileName")->isReadOnly());
  QCOMPARE(Edit(&dialog, "Lumens")->text(), QStringLiteral("7000.5"));
  QCOMPARE(Edit(&dialog, "eMountHeight")->text(), QStringLiteral("10.1"));
  QCOMPARE(Edit(&dialog, "eArmLength")->text(), QStringLiteral("1.50"));
  QCOMPARE(Edit(&dialog, "eTilt")->text(), QStringLiteral("5.0"));
  QCOMPARE(Edit(&dialog, "eSpacing")->text(), QStringLiteral("30.0"));
  QCOMPARE(Edit(&dialog, "eLaneWidth")->text(), QStringLiteral("10.0"));
  QCOMPARE(Edit(&dialog, "eRoadLength")->text(), QStringLiteral("60.0"));
  QCOMPARE(Edit(&dialog, "eDistance")->text(), QStringLiteral("12.5"));
  QVERIFY(ArrangementItem(&dialog, RoadwayArrangement::Opposite)->isChecked());
  QVERIFY(Find<QCheckBox>(&dialog, "chLeft")->isChecked());
  QVERIFY(!Find<QCheckBox>(&dialog, "chRight")->isChecked());
  QCOMPARE(dialog.shownRoad().Arrangement, RoadwayArrangement::Opposite);

  // Two columns: the first three items down the left, the other two down the right.
  QRadioButton* single = ArrangementItem(&dialog, RoadwayArrangement::SingleSide);
  QRadioButton* stagger = ArrangementItem(&dialog, RoadwayArrangement::Stagger);
  QRadioButton* doubleArm = ArrangementItem(&dialog, RoadwayArrangement::DoubleArm);
  QCOMPARE(stagger->x(), single->x());
  QVERIFY(stagger->y() > single->y());
  QVERIFY(doubleArm->x() > single->x());
  QCOMPARE(doubleArm->y(), single->y());

  // Confirmed untouched, the exact values stay: the rounded figures on screen are not read back.
  ClickOk(&dialog);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(model->RoadWay.MountingHeight, 10.125f);
  QCOMPARE(model->Slots[kRoadwaySlot].UserLumens, 7000.5f);
  QCOMPARE(model->List(CalcKind::Roadway)[0].MountingHeight, 10.125f);
}

void RoadwayDialogTest::eachArrangementGivesTheGridOfTheCommandLine_data() {
  QTest::addColumn<int>("arrangement");
  QTest::addColumn<QStringList>("fields");  // height, arm, tilt, spacing, lane, length, distance
  QTest::addColumn<QString>("lumens");
  QTest::addColumn<bool>("left");
  QTest::addColumn<bool>("right");
  QTest::newRow("single side") << Code(RoadwayArrangement::SingleSide)
                               << QStringList{"10", "2", "5", "25", "8", "80", "5"}
                               << QString("7884") << false << true;
  QTest::newRow("opposite") << Code(RoadwayArrangement::Opposite)
                            << QStringList{"12", "1.5", "-10", "20", "12", "100", "5"}
                            << QString("9000") << true << true;
  QTest::newRow("stagger") << Code(RoadwayArrangement::Stagger)
                           << QStringList{"8.5", "1", "15", "35", "10", "70", "5"}
                           << QString("6000") << true << false;
  QTest::newRow("double arm") << Code(RoadwayArrangement::DoubleArm)
                              << QStringList{"11", "0.75", "0", "30", "14", "90", "5"}
                              << QString("") << false << false;
  QTest::newRow("cross road") << Code(RoadwayArrangement::CrossRoad)
                              << QStringList{"9", "1.5", "8", "15", "9", "40", "4"}
                              << QString("7884") << true << true;
}

void RoadwayDialogTest::eachArrangementGivesTheGridOfTheCommandLine() {
  QFETCH(int, arrangement);
  QFETCH(QStringList, fields);
  QFETCH(QString, lumens);
  QFETCH(bool, left);
  QFETCH(bool, right);
  ProjectModel model;
  model.OutDoorType = OutdoorType::Roadway;  // as the outdoor type dialog leaves it
  model.xCalcs = 60;
  model.yCalcs = 40;
  chosenFile = RoadLuminaire();
  RoadwayDialog dialog(model, ChosenFile);
  dialog.show();
  QTest::mouseClick(Find<QPushButton>(&dialog, "btnSelect"), Qt::LeftButton);
  QCOMPARE(Edit(&dialog, "IESFileName")->text(), QStringLiteral("vx-r5.ies"));
  QCOMPARE(Edit(&dialog, "Lumens")->text(), QStringLiteral("7884"));
  QCOMPARE(QString::fromStdString(model.PathToIESFiles), QFileInfo(chosenFile).absolutePath());

  const auto chosen = FromCode<RoadwayArrangement>(arrangement);
  QTest::mouseClick(ArrangementItem(&dialog, chosen), Qt::LeftButton);
  const char* names[] = {"eMountHeight", "eArmLength",  "eTilt",    "eSpacing",
                         "eLaneWidth",   "eRoadLength", "eDistance"};
  for (int i = 0; i < 7; ++i) Type(&dialog, names[i], fields[i]);
  Type(&dialog, "Lumens", lumens);
  // One extent through its label, the other through its box.
  if (!left) QTest::mouseClick(Find<QLabel>(&dialog, "lblBeyondLeft"), Qt::LeftButton);
  if (!right) QTest::mouseClick(Find<QCheckBox>(&dialog, "chRight"), Qt::LeftButton);
  QCOMPARE(Find<QCheckBox>(&dialog, "chLeft")->isChecked(), left);
  QCOMPARE(Find<QCheckBox>(&dialog, "chRight")->isChecked(), right);
  QCOMPARE(dialog.shownRoad().Arrangement, chosen);

  ModalScript none;
  ClickOk(&dialog);
  QVERIFY2(none.Done(), qPrintable(none.Report()));
  QCOMPARE(dialog.result(), int(QDialog::Accepted));

  RoadwaySettings expected;
  expected.Arrangement = chosen;
  expected.MountingHeight = fields[0].toFloat();
  expected.ArmLength = fields[1].toFloat();
  expected.Tilt = fields[2].toFloat();
  expected.Spacing = fields[3].toFloat();
  expected.LaneWidth = fields[4].toFloat();
  expected.RoadLength = fields[5].toFloat();
  expected.IntsctnDistance = fields[6].toFloat();
  expected.BeyondLeft = left;
  expected.BeyondRight = right;
  const Result<PlacementList> generated = GenerateRoadwayPlacements(expected);
  QVERIFY(generated.ok());
  QVERIFY(generated->Count > 0);
  QVERIFY(SamePlacements(model.List(CalcKind::Roadway), generated.value()));
  const float userLumens = lumens.isEmpty() ? 7884.0f : lumens.toFloat();
  QCOMPARE(model.Slots[kRoadwaySlot].UserLumens, userLumens);
  QCOMPARE(model.Slots[kRoadwaySlot].LumenScale, userLumens / 7884.0f);

  // The calculation the driver runs next: the road entered, over its own area.
  const Result<CalculationRequest> request = BuildCalculationRequest(model, CalcKind::Roadway);
  QVERIFY2(request.ok(), request.ok() ? "" : request.message().text.c_str());
  QVERIFY(SamePlacements(request->Placements, generated.value()));
  QCOMPARE(request->Area, RoadwayCalculationArea(expected));
  NoProgress progress;
  const Result<CalculationResult> result = RunCalculationRequest(request.value(), progress);
  QVERIFY2(result.ok(), result.ok() ? "" : result.message().text.c_str());
  QVERIFY(result->Statistics.Max > 0.0f);
}

void RoadwayDialogTest::theMainWindowCalculatesTheRoadwayEntered() {
  MainWindow::Options options;
  options.outdoorDialogs = RunOutdoorDialogs;
  options.chooseIesFile = ChosenFile;
  MainWindow window(std::move(options));
  window.show();
  ProjectModel& model = window.Model();
  model.xCalcs = 50;
  model.yCalcs = 50;
  chosenFile = RoadLuminaire();
  QStringList problems;
  ModalScript script;
  script
      .Then([](QWidget* w) {
        auto* type = qobject_cast<OutdoorTypeDialog*>(w);
        if (!type) return ModalScript::Close(w);
        Find<QRadioButton>(type, "rOutDoorType1")->click();
        Later(Find<QPushButton>(type, "btnOK"));
      })
      .Then([&problems](QWidget* w) {
        auto* dialog = qobject_cast<RoadwayDialog*>(w);
        if (!dialog) return ModalScript::Close(w);
        QTest::mouseClick(Find<QPushButton>(dialog, "btnSelect"), Qt::LeftButton);
        QTest::mouseClick(ArrangementItem(dialog, RoadwayArrangement::CrossRoad), Qt::LeftButton);
        Type(dialog, "eSpacing", "20");
        Type(dialog, "eDistance", "3");
        Type(dialog, "eLaneWidth", "8");
        Type(dialog, "eRoadLength", "45");
        Type(dialog, "Lumens", "8000");
        if (dialog->shownRoad().Arrangement != RoadwayArrangement::CrossRoad)
          problems << QStringLiteral("the plan does not show the cross road");
        Later(Find<QPushButton>(dialog, "btnOK"));
      });
  window.RunOutdoorCalculation();
  QVERIFY2(script.Done(), qPrintable(script.Report()));
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

  const auto result = window.LatestResult();
  QVERIFY(result);
  QCOMPARE(result->Kind, CalcKind::Roadway);
  QCOMPARE(QString::fromStdString(result->CalcCaption), QStringLiteral("Roadway (Outdoor)"));
  QCOMPARE(result->GridWidth, 98.0f);  // 2 x 45 + 8
  QCOMPARE(result->GridHeight, 98.0f);
  QCOMPARE(model.RoadWay.Arrangement, RoadwayArrangement::CrossRoad);
  QCOMPARE(model.Slots[kRoadwaySlot].UserLumens, 8000.0f);
  const Result<PlacementList> generated = GenerateRoadwayPlacements(model.RoadWay);
  QVERIFY(generated.ok());
  QCOMPARE(int(generated->Count), 40);  // h = 3, 23, ... 83 on each of the four arms
  QVERIFY(SamePlacements(result->Placements, generated.value()));
  QVERIFY(!window.ResultWindows().isEmpty());
  QCOMPARE(result->xCalcs, 50);
  QCOMPARE(result->yCalcs, 50);
}

void RoadwayDialogTest::fieldsTakeEffectAsTheyAreTyped() {
  auto model = ModelWithLuminaire();
  RoadwayDialog dialog(*model, ChosenFile);
  dialog.show();
  Type(&dialog, "eRoadLength", "80");
  QCOMPARE(model->RoadWay.RoadLength, 80.0f);
  QCOMPARE(dialog.shownRoad().RoadLength, 80.0f);
  // What is no number goes back, without a word.
  QTest::keyClicks(Edit(&dialog, "eRoadLength"), "x");
  QCOMPARE(Edit(&dialog, "eRoadLength")->text(), QStringLiteral("80"));
  QTest::keyClicks(Edit(&dialog, "Lumens"), "k");
  QCOMPARE(Edit(&dialog, "Lumens")->text(), QStringLiteral("7884"));
  // A spacing of 0 is left on screen, the previous spacing stays in the plan.
  Type(&dialog, "eSpacing", "0");
  QCOMPARE(Edit(&dialog, "eSpacing")->text(), QStringLiteral("0"));
  QCOMPARE(model->RoadWay.Spacing, 30.0f);
  QCOMPARE(dialog.shownRoad().Spacing, 30.0f);
  Type(&dialog, "eSpacing", "20");
  QCOMPARE(dialog.shownRoad().Spacing, 20.0f);
  // "-" alone is a tilt being typed.
  Type(&dialog, "eTilt", "-");
  QCOMPARE(Edit(&dialog, "eTilt")->text(), QStringLiteral("-"));
  QCOMPARE(model->RoadWay.Tilt, 0.0f);
  QTest::keyClicks(Edit(&dialog, "eTilt"), "12");
  QCOMPARE(model->RoadWay.Tilt, -12.0f);
  // The arrangement chosen draws at once; the model takes it at OK.
  QTest::mouseClick(ArrangementItem(&dialog, RoadwayArrangement::CrossRoad), Qt::LeftButton);
  QCOMPARE(dialog.shownRoad().Arrangement, RoadwayArrangement::CrossRoad);
  QCOMPARE(model->RoadWay.Arrangement, RoadwayArrangement::SingleSide);
  // Arrow keys move through the items.
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  ArrangementItem(&dialog, RoadwayArrangement::CrossRoad)->setFocus();
  QTest::keyClick(ArrangementItem(&dialog, RoadwayArrangement::CrossRoad), Qt::Key_Up);
  QVERIFY(ArrangementItem(&dialog, RoadwayArrangement::DoubleArm)->isChecked());
  QCOMPARE(dialog.shownRoad().Arrangement, RoadwayArrangement::DoubleArm);
  // Clicking a label toggles its box.
  QCheckBox* right = Find<QCheckBox>(&dialog, "chRight");
  QTest::mouseClick(Find<QLabel>(&dialog, "lblBeyondRight"), Qt::LeftButton);
  QVERIFY(!right->isChecked());
  QTest::mouseClick(Find<QLabel>(&dialog, "lblBeyondRight"), Qt::LeftButton);
  QVERIFY(right->isChecked());
}

void RoadwayDialogTest::eachMessageForItsBadInputKeepsTheDialogOpen_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("atOk");  // the message comes at OK rather than as typed
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");  // the field's text afterwards
  auto text = [](std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); };
  const QString height = QStringLiteral("Mounting Height must be above ground!");
  const QString tilt = QString::fromUtf8("Tilt must be between -90\u00b0 and 90\u00b0");
  const struct {
    const char* row;
    const char* field;
    const char* typed;
    bool atOk;
    QString message;
    const char* shown;
  } cases[] = {
      // 0 is how 0.5 begins: only OK refuses it.
      {"height 0", "eMountHeight", "0", true, height, "0"},
      {"height below ground", "eMountHeight", "-4", false, height, "8.00"},
      // "9" is taken on the way, "95" is not.
      {"tilt 95", "eTilt", "95", false, tilt, "9"},
      {"tilt -91", "eTilt", "-91", false, tilt, "-9"},
      {"no file", "", "", true, "Please select an IES File for the Luminaire Type", ""},
      {"spacing 0", "eSpacing", "0", true, text(kSpacingNotPositive), "0"},
      {"spacing -5", "eSpacing", "-5", true, text(kSpacingNotPositive), "-5"},
      {"240 luminaires", "eSpacing", "1", true,
       "This arrangement needs 240 luminaires; at most 100 fit.", "1"},
      {"lane width 0", "eLaneWidth", "0", true, text(kLaneWidthNotPositive), "0"},
      {"road length 0", "eRoadLength", "0", true, text(kRoadLengthNotPositive), "0"},
      {"arm being typed", "eArmLength", "-", true, "'-' is not a valid floating point value", "-"},
      {"distance emptied", "eDistance", "", true, "'' is not a valid floating point value", ""},
      {"lumens 0", "Lumens", "0", true, text(kRoadwayLumensNotPositive), "0"},
  };
  for (const auto& c : cases)
    QTest::newRow(c.row) << QString(c.field) << QString(c.typed) << c.atOk << c.message
                         << QString(c.shown);
}

void RoadwayDialogTest::eachMessageForItsBadInputKeepsTheDialogOpen() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(bool, atOk);
  QFETCH(QString, message);
  QFETCH(QString, shown);
  auto model = field.isEmpty() ? std::make_unique<ProjectModel>() : ModelWithLuminaire();
  model->RoadWay.Arrangement = RoadwayArrangement::Opposite;
  const RoadwaySettings before = model->RoadWay;
  RoadwayDialog dialog(*model, ChosenFile);
  dialog.show();
  QString seen;
  {
    ModalScript script;
    script.ThenMessage(&seen);
    if (!field.isEmpty()) Type(&dialog, field.toLatin1().constData(), typed);
    if (atOk) ClickOk(&dialog);
    QTRY_VERIFY2(script.Done(), qPrintable(script.Report()));
  }
  QCOMPARE(seen, message);
  QVERIFY(dialog.isVisible());
  QVERIFY(dialog.result() != QDialog::Accepted);
  if (!field.isEmpty()) {
    QCOMPARE(Edit(&dialog, field.toLatin1().constData())->text(), shown);
    // The keyboard goes back to the field the message is about.
    if (atOk) QCOMPARE(dialog.focusWidget(), Edit(&dialog, field.toLatin1().constData()));
  }
  // Nothing was generated, and the arrangement is still the stored one.
  QCOMPARE(model->List(CalcKind::Roadway).Count, 0);
  QCOMPARE(model->RoadWay.Arrangement, before.Arrangement);
}

void RoadwayDialogTest::aRefusedOkCanBePutRight() {
  auto model = ModelWithLuminaire();
  RoadwayDialog dialog(*model, ChosenFile);
  dialog.show();
  Type(&dialog, "eSpacing", "1");
  QTest::mouseClick(ArrangementItem(&dialog, RoadwayArrangement::Stagger), Qt::LeftButton);
  {
    ModalScript script;
    script.ThenBox(QStringLiteral("This arrangement needs 241 luminaires; at most 100 fit."));
    ClickOk(&dialog);
    QTRY_VERIFY2(script.Done(), qPrintable(script.Report()));
  }
  QVERIFY(ArrangementItem(&dialog, RoadwayArrangement::Stagger)->isChecked());
  Type(&dialog, "eSpacing", "3");
  ClickOk(&dialog);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(model->RoadWay.Arrangement, RoadwayArrangement::Stagger);
  QCOMPARE(model->List(CalcKind::Roadway).Count, 81);
}

void RoadwayDialogTest::abortKeepsTheFieldsButNotTheChoices() {
  auto model = ModelWithLuminaire();
  for (const char* how : {"btnAbort", "Escape"}) {
    RoadwayDialog dialog(*model, ChosenFile);
    dialog.show();
    Type(&dialog, "eLaneWidth", "7");
    QTest::mouseClick(ArrangementItem(&dialog, RoadwayArrangement::DoubleArm), Qt::LeftButton);
    QTest::mouseClick(Find<QCheckBox>(&dialog, "chLeft"), Qt::LeftButton);
    if (QByteArray(how) == "Escape")
      QTest::keyClick(Edit(&dialog, "eLaneWidth"), Qt::Key_Escape);
    else
      QTest::mouseClick(Find<QPushButton>(&dialog, how), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(model->RoadWay.LaneWidth, 7.0f);
    QCOMPARE(model->RoadWay.Arrangement, RoadwayArrangement::SingleSide);
    QVERIFY(model->RoadWay.BeyondLeft);
    QCOMPARE(model->List(CalcKind::Roadway).Count, 0);
  }
}

void RoadwayDialogTest::aFileThatCannotBeReadLeavesNone() {
  auto model = ModelWithLuminaire();
  RoadwayDialog dialog(*model, ChosenFile);
  dialog.show();
  chosenFile = QStringLiteral(VELTARO_TEST_DATA_DIR "/ies/truncated.ies");
  QString seen;
  {
    ModalScript script;
    script.ThenMessage(&seen);
    Later(Find<QPushButton>(&dialog, "btnSelect"));
    QTRY_VERIFY2(script.Done(), qPrintable(script.Report()));
  }
  QVERIFY(!seen.isEmpty());
  QVERIFY(!model->Slots[kRoadwaySlot].HasFile());
  QCOMPARE(Edit(&dialog, "IESFileName")->text(), QString());
  QCOMPARE(Edit(&dialog, "Lumens")->text(), QString());
  // Cancelling the file dialog changes nothing.
  chosenFile.clear();
  QTest::mouseClick(Find<QPushButton>(&dialog, "btnSelect"), Qt::LeftButton);
  QVERIFY(!model->Slots[kRoadwaySlot].HasFile());
}

void RoadwayDialogTest::planFollowsTheWindowSize() {
  auto model = ModelWithLuminaire();
  RoadwayDialog dialog(*model, ChosenFile);
  dialog.setWindowState(Qt::WindowNoState);
  dialog.resize(900, 600);
  dialog.show();
  CanvasView* plan = dialog.plan();
  QTRY_VERIFY(plan->width() > 0);
  auto expectFits = [&] {
    const MetreFrame f = FitRoadwayPlan(dialog.shownRoad(), plan->width(), plan->height());
    QVERIFY(f.valid);
    // A 60 m x 10 m road is wider than the space: it spans the width less the margin, centred.
    QCOMPARE(f.width, plan->width() - 10);
    QCOMPARE(f.left, 5);
    const QImage picture = plan->grab().toImage();
    const double ratio = plan->devicePixelRatioF();
    auto at = [&](int x, int y) {
      return picture.pixelColor(qRound(x * ratio), qRound(y * ratio));
    };
    QCOMPARE(at(f.left + f.width / 2, f.Bottom()), QColor(Qt::blue));
    QCOMPARE(at(f.left + f.width / 2, f.Bottom() - 20), QColor(Qt::white));
    QCOMPARE(at(f.left + f.width / 2, f.Bottom() + 20), plan->palette().color(QPalette::Window));
    QCOMPARE(at(f.Right(), f.top), QColor(Qt::blue));
  };
  expectFits();
  const int before = plan->width();
  dialog.resize(1200, 600);
  QTRY_VERIFY(plan->width() > before);
  expectFits();
}

QTEST_MAIN(RoadwayDialogTest)
#include "RoadwayDialogTest.moc"
