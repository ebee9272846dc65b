#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/editors/LuminaireArrayDialog.h"
#include "app/editors/PlanView.h"
#include "app/editors/PointByPointEditor.h"
#include "app/indoor/QuickLayoutDialog.h"
#include "app/indoor/RoomDialog.h"
#include "app/indoor/RunIndoorDialogs.h"
#include "app/mainwindow/CalculationDialogs.h"
#include "app/mainwindow/MainWindow.h"
#include "app/results/ResultWindow.h"
#include "app/widgets/IesFileChooser.h"
#include "engine/core/ProjectModel.h"
#include "engine/core/TextRoutines.h"
#include "engine/indoor/QuickLayout.h"
#include "engine/photometry/IESReader.h"

#include "tests/app/ModalScript.h"
#include "tests/support/CalculationRun.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

// A click that may open a modal window: it happens once the handler has returned, so that the
// poller can deal with that window too.
void Later(QAbstractButton* button) {
  QTimer::singleShot(0, button, [button] { button->click(); });
}

const QString kCorpus = QStringLiteral(VELTARO_CORPUS_DIR);
// A 1.143 m x 0.558 m troffer of 2675 lm, and a file whose angles fail the zonal test.
const QString kTroffer = QStringLiteral("prb_2ALS8_3_32_G835EXL28.ies");
const QString kNotLm57 = QStringLiteral("thumb_sample.ies");

bool HaveCorpus() {
  return std::filesystem::exists((kCorpus + "/" + kTroffer).toStdString()) &&
         std::filesystem::exists((kCorpus + "/" + kNotLm57).toStdString());
}

// What the file dialog answers: empty (cancelled) unless a test has chosen a corpus file.
QString chosenFile;

void ChooseFromCorpus(const QString& name) {
  chosenFile = kCorpus + "/" + name;
}

QString ChosenFile(QWidget*, const QString&, const QString&) {
  return chosenFile;
}

// The main window as the application makes it, with the test's file dialog.
MainWindow::Options WithIndoorDialogs() {
  MainWindow::Options options;
  options.indoorDialogs = RunIndoorDialogs;
  options.chooseIesFile = ChosenFile;
  return options;
}

QString Text(QWidget* in, const char* name) {
  return Find<QLineEdit>(in, name)->text();
}

void Type(QWidget* in, const char* name, const QString& text) {
  QLineEdit* edit = Find<QLineEdit>(in, name);
  edit->clear();
  QTest::keyClicks(edit, text);
}

// The model a fresh start gives, with the room the tests use: 4 m wide and 6 m long.
std::unique_ptr<ProjectModel> FreshModel() {
  auto m = std::make_unique<ProjectModel>();
  m->RoomWidth = 4.0f;
  m->RoomLength = 6.0f;
  m->CeilingHeight = 2.7f;
  m->WorkPlaneHeight = 0.7f;
  return m;
}

LuminairePlacement At(float x, float y, std::uint8_t type, float h) {
  LuminairePlacement p;
  p.x = x;
  p.y = y;
  p.MountingHeight = h;
  p.Slot = type;
  return p;
}

void CompareStatistics(const GridStatistics& got, const GridStatistics& want) {
  // The same engine on the same placements: equal to the last bit.
  QCOMPARE(got.Max, want.Max);
  QCOMPARE(got.Min, want.Min);
  QCOMPARE(got.Average, want.Average);
  QVERIFY(want.Max > 0.0f);
  QVERIFY(got.Max == want.Max && got.Min == want.Min && got.Average == want.Average);
}

}  // namespace

class IndoorFlowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();
  void roomDialogTakesTheRoomAndTheChoice();
  void roomDialogRefusesWhatIsNotARoom();
  void roomDialogKeepsExactValuesItOnlyShowed();
  void pointByPointFlowCalculatesWhatWasPlaced();
  void emptyLayoutSaysNoLuminairesAndAbortRunsNothing();
  void quickLayoutTwoDirections();
  void quickLayoutDirectCalcsNeedMoreLuminaires();
  void quickLayoutRefusesFilesOutsideLm57();
  void quickLayoutOkChecks();
  void quickLayoutOpensWithTheSavedFileAndLux();
  void quickFlowTwelveLuminaires();

 private:
  std::unique_ptr<ProjectModel> model;
};

void IndoorFlowTest::initTestCase() {}

void IndoorFlowTest::init() {
  model = FreshModel();
  chosenFile.clear();
}

void IndoorFlowTest::cleanup() {
  chosenFile.clear();
}

void IndoorFlowTest::roomDialogTakesTheRoomAndTheChoice() {
  model->Name = "Office 3";
  {
    RoomDialog room(*model);
    room.show();
    QCOMPARE(room.windowTitle(), QStringLiteral("Project: Office 3"));
    QCOMPARE(Text(&room, "eLength"), QStringLiteral("6.00"));
    QCOMPARE(Text(&room, "eWidth"), QStringLiteral("4.00"));
    QCOMPARE(Text(&room, "eCeilingHeight"), QStringLiteral("2.70"));
    QCOMPARE(Text(&room, "eWorkPlaneHeight"), QStringLiteral("0.70"));
    Type(&room, "eLength", "12.5");
    Type(&room, "eWidth", "8");
    Type(&room, "eCeilingHeight", "3.2");
    Type(&room, "eWorkPlaneHeight", "0.85");
    QTest::mouseClick(Find<QPushButton>(&room, "btnQuick"), Qt::LeftButton);
    QCOMPARE(room.result(), int(QDialog::Accepted));
  }
  QCOMPARE(model->RoomLength, 12.5f);
  QCOMPARE(model->RoomWidth, 8.0f);
  QCOMPARE(model->CeilingHeight, 3.2f);
  QCOMPARE(model->WorkPlaneHeight, 0.85f);
  QVERIFY(model->IndoorQuickChosen);
  {
    // Enter in a field chooses the point-by-point calculation.
    RoomDialog room(*model);
    room.show();
    QTest::keyClick(Find<QLineEdit>(&room, "eWidth"), Qt::Key_Return);
    QCOMPARE(room.result(), int(QDialog::Accepted));
  }
  QVERIFY(!model->IndoorQuickChosen);
  {
    RoomDialog room(*model);
    room.show();
    Type(&room, "eLength", "99");
    QTest::keyClick(&room, Qt::Key_Escape);
    QCOMPARE(room.result(), int(QDialog::Rejected));
  }
  QCOMPARE(model->RoomLength, 12.5f);
  QVERIFY(!model->IndoorQuickChosen);
}

void IndoorFlowTest::roomDialogRefusesWhatIsNotARoom() {
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"eWidth", "4,5",
       "The Width \"4,5\" is not a number.  Please enter it in metres, for example 4.5."},
      {"eLength", "",
       "The Length \"\" is not a number.  Please enter it in metres, for example 4.5."},
      {"eCeilingHeight", "0", "The Ceiling Height must be greater than 0."},
      {"eWorkPlaneHeight", "3", "The Workplane Height must be below the Ceiling Height."},
  };
  for (const Case& c : cases) {
    RoomDialog dialog(*model);
    dialog.show();
    Type(&dialog, c.field, QString::fromLatin1(c.text));
    ModalScript poller;
    poller.ThenBox(QString::fromLatin1(c.message));
    QTest::mouseClick(Find<QPushButton>(&dialog, "btnPointByPoint"), Qt::LeftButton);
    QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.focusWidget(), Find<QLineEdit>(&dialog, c.field));
  }
  QCOMPARE(model->RoomWidth, 4.0f);
  QCOMPARE(model->RoomLength, 6.0f);
  QCOMPARE(model->CeilingHeight, 2.7f);
}

void IndoorFlowTest::roomDialogKeepsExactValuesItOnlyShowed() {
  model->RoomLength = 12.345f;
  model->RoomWidth = 7.777f;
  RoomDialog room(*model);
  room.show();
  QCOMPARE(Text(&room, "eLength"), QStringLiteral("12.3"));
  Type(&room, "eWidth", "7.5");
  QTest::mouseClick(Find<QPushButton>(&room, "btnPointByPoint"), Qt::LeftButton);
  QCOMPARE(model->RoomLength, 12.345f);
  QCOMPARE(model->RoomWidth, 7.5f);
}

void IndoorFlowTest::pointByPointFlowCalculatesWhatWasPlaced() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  ChooseFromCorpus(kTroffer);
  MainWindow window(WithIndoorDialogs());
  window.show();
  QStringList checks;
  auto check = [&](bool ok, const QString& what) {
    if (!ok) checks << what;
  };
  ModalScript poller;
  poller
      .Then([&](QWidget* w) {
        auto* room = qobject_cast<RoomDialog*>(w);
        if (!room) return ModalScript::Close(w);
        Type(room, "eLength", "6");
        Type(room, "eWidth", "4");
        Later(Find<QPushButton>(room, "btnPointByPoint"));
      })
      .Then([&](QWidget* w) {
        auto* editor = qobject_cast<PointByPointEditor*>(w);
        if (!editor) return ModalScript::Close(w);
        // 600 x 300 pixels free for a 4 m x 6 m room: 0.02 m per pixel.
        editor->setWindowState(Qt::WindowNoState);
        QWidget* plan = editor->plan();
        editor->resize(editor->width() + 610 - plan->width(),
                       editor->height() + 310 - plan->height());
        QCoreApplication::processEvents();
        const PlanFrame& f = editor->plan()->frame();
        check(f.scale == 0.02f && f.height == 300 && f.width == 200 && f.top == 5,
              QStringLiteral("plan frame %1 x %2 at scale %3")
                  .arg(f.width)
                  .arg(f.height)
                  .arg(f.scale));
        QTest::mouseClick(Find<QPushButton>(editor, "btnSelect1"), Qt::LeftButton);
        check(Text(editor, "IESFileName1") == kTroffer.toLower(), "file name shown");
        auto click = [&](int dx, int dy) {
          QTest::mouseClick(plan, Qt::LeftButton, Qt::NoModifier, QPoint(f.left + dx, f.top + dy));
        };
        click(50, 100);   // (1, 2)
        click(150, 250);  // (3, 5)
        click(0, 0);      // (0, 0), then deleted
        click(-1, 0);     // outside
        QTest::mouseClick(Find<QPushButton>(editor, "Erase3"), Qt::LeftButton);
        Later(Find<QPushButton>(editor, "Array1"));
      })
      .Then([&](QWidget* w) {
        auto* array = qobject_cast<LuminaireArrayDialog*>(w);
        if (!array) return ModalScript::Close(w);
        Find<QSpinBox>(array, "xNum")->setValue(2);
        Find<QSpinBox>(array, "yNum")->setValue(2);
        Find<QLineEdit>(array, "xSp")->setText("2");
        Find<QLineEdit>(array, "ySp")->setText("3");
        Later(Find<QPushButton>(array, "btnOK"));
      })
      .Then([&](QWidget* w) {
        auto* editor = qobject_cast<PointByPointEditor*>(w);
        if (!editor) return ModalScript::Close(w);
        check(Text(editor, "xPos5") == "3.00" && Text(editor, "yPos5") == "5.00", "array rows");
        Later(Find<QPushButton>(editor, "btnOK"));
      });
  window.RunIndoorCalculation();
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QVERIFY2(checks.isEmpty(), qPrintable(checks.join("; ")));
  QVERIFY(window.isEnabled());

  // The same room, file and placements set up directly, without any window.
  auto direct = FreshModel();
  QVERIFY(ReadIESFile(direct->Slots[1], (kCorpus + "/" + kTroffer).toStdString()));
  direct->Slots[1].LumenScale = 1.0f;
  PlacementList& list = direct->List(CalcKind::IndoorPointByPoint);
  const std::pair<float, float> where[] = {{1, 2}, {3, 5}, {1, 5}, {3, 2}, {3, 5}};
  for (auto [x, y] : where) list[list.Count++] = At(x, y, 1, 2.7f);
  direct->Counts[1] = 5;  // the reflected light counts the lamps of every luminaire of the type
  NoProgress quietDirect;
  const Result<CalculationResult> want =
      testing::Calculate(*direct, CalcKind::IndoorPointByPoint, quietDirect);

  const auto got = window.LatestResult();
  QVERIFY(got && want.ok());
  QCOMPARE(int(got->Placements.Count), 5);
  for (int i = 0; i < 5; ++i) {
    QCOMPARE(got->Placements[i].x, where[i].first);
    QCOMPARE(got->Placements[i].y, where[i].second);
  }
  const QString caption = QStringLiteral("Point-by-Point Layout (Indoor)");
  QCOMPARE(QString::fromStdString(got->CalcCaption), caption);
  CompareStatistics(got->Statistics, want->Statistics);
  QStringList titles;
  for (ResultWindow* w : window.ResultWindows()) titles << w->windowTitle();
  QCOMPARE(titles, (QStringList{caption + ": 3D Lux Web", caption + ": Iso-Lux",
                                caption + ": Illuminance Tabulation"}));
}

void IndoorFlowTest::emptyLayoutSaysNoLuminairesAndAbortRunsNothing() {
  MainWindow window(WithIndoorDialogs());
  window.show();
  ModalScript empty;
  empty.Then([](QWidget* w) { Later(Find<QPushButton>(w, "btnPointByPoint")); })
      .Then([](QWidget* w) { Later(Find<QPushButton>(w, "btnOK")); })
      .ThenBox(QStringLiteral("No Luminaires in Room!"));
  window.RunIndoorCalculation();
  QVERIFY2(empty.Done(), qPrintable(empty.Report()));

  ModalScript abortRoom;
  abortRoom.Then([](QWidget* w) { Later(Find<QPushButton>(w, "btnAbort")); });
  window.RunIndoorCalculation();
  QVERIFY2(abortRoom.Done(), qPrintable(abortRoom.Report()));

  window.Model().List(CalcKind::IndoorQuick).Count = 3;
  ModalScript abortQuick;
  abortQuick.Then([](QWidget* w) { Later(Find<QPushButton>(w, "btnQuick")); }).Then([](QWidget* w) {
    QCOMPARE(w->windowTitle(), QStringLiteral("Quick Layout Calculations"));
    Later(Find<QPushButton>(w, "btnAbort"));
  });
  window.RunIndoorCalculation();
  QVERIFY2(abortQuick.Done(), qPrintable(abortQuick.Report()));
  QVERIFY(!window.LatestResult());
  QVERIFY(window.ResultWindows().isEmpty());
  QVERIFY(window.isEnabled());
}

void IndoorFlowTest::quickLayoutTwoDirections() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  ChooseFromCorpus(kTroffer);
  QuickLayoutDialog quick(*model, ChosenFile);
  quick.show();
  QCOMPARE(Text(&quick, "MountingHeight"), QStringLiteral("2.70"));
  QTest::mouseClick(Find<QPushButton>(&quick, "btnSelect"), Qt::LeftButton);
  QCOMPARE(Text(&quick, "IESFileName"), kTroffer.toLower());
  QCOMPARE(Text(&quick, "Lumens"), QStringLiteral("2675"));
  const Result<double> unit = QuickEstimate(*model, 5);
  QVERIFY(unit.ok() && unit.value() > 0.0);
  QCOMPARE(quick.layoutState().QuickUnitLux, unit.value());

  auto* luxGroup = Find<QGroupBox>(&quick, "LuxGroup");
  auto* lumGroup = Find<QGroupBox>(&quick, "LumGroup");
  auto* count = Find<QSpinBox>(&quick, "NumLuminaires");
  Type(&quick, "LuxLevel", "300");
  QCOMPARE(luxGroup->title(), QStringLiteral("Required Lux Level"));
  QCOMPARE(lumGroup->title(), QStringLiteral("Estimated # Luminaires"));
  const int n = static_cast<int>(std::nearbyint(1.7 * 300 / unit.value()));
  QVERIFY(n > 0 && n < 100);
  QCOMPARE(count->value(), n);
  QCOMPARE(int(quick.plan()->luminaires().size()), n);

  count->setValue(12);
  QCOMPARE(luxGroup->title(), QStringLiteral("Estimated Lux Level"));
  QCOMPARE(lumGroup->title(), QStringLiteral("Required # Luminaires"));
  QCOMPARE(Text(&quick, "LuxLevel"),
           QString::fromStdString(FormatTwoFigures(12 * unit.value() / 1.7)));
  QCOMPARE(quick.layoutState().QuickColumns, 3);
  QCOMPARE(quick.layoutState().QuickRows, 4);
  // The plan shows the twelve at the centres of their cells.
  const auto& drawn = quick.plan()->luminaires();
  QCOMPARE(int(drawn.size()), 12);
  QCOMPARE(drawn[0].x, float(4.0 / 6.0));
  QCOMPARE(drawn[11].y, float(6.0 / 8.0 * 7));

  // A lux level far beyond the room's needs stops at 100.
  Type(&quick, "LuxLevel", "1000000");
  QCOMPARE(count->value(), 100);
  QCOMPARE(luxGroup->title(), QStringLiteral("Required Lux Level"));
  // A letter is refused by putting the last good text back.
  QTest::keyClicks(Find<QLineEdit>(&quick, "LuxLevel"), "x");
  QCOMPARE(Text(&quick, "LuxLevel"), QStringLiteral("1000000"));
}

void IndoorFlowTest::quickLayoutDirectCalcsNeedMoreLuminaires() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  ChooseFromCorpus(kTroffer);
  QuickLayoutDialog quick(*model, ChosenFile);
  quick.show();
  QTest::mouseClick(Find<QPushButton>(&quick, "btnSelect"), Qt::LeftButton);
  Type(&quick, "LuxLevel", "400");
  const int withReflections = Find<QSpinBox>(&quick, "NumLuminaires")->value();
  Find<QCheckBox>(&quick, "chDirect")->click();
  QVERIFY(model->DirectCalcsOnly);
  const int directOnly = Find<QSpinBox>(&quick, "NumLuminaires")->value();
  QVERIFY2(directOnly > withReflections,
           qPrintable(QStringLiteral("%1 then %2").arg(withReflections).arg(directOnly)));
  QCOMPARE(Find<QGroupBox>(&quick, "LuxGroup")->title(), QStringLiteral("Required Lux Level"));
}

void IndoorFlowTest::quickLayoutRefusesFilesOutsideLm57() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  ChooseFromCorpus(kNotLm57);
  QuickLayoutDialog quick(*model, ChosenFile);
  quick.show();
  ModalScript poller;
  poller.Then([](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Elevation Angles do not comply with IESNA LM-57.  "
                                         "Cannot do Quick Layout Calculations."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    ModalScript::Close(w);
  });
  QTest::mouseClick(Find<QPushButton>(&quick, "btnSelect"), Qt::LeftButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QVERIFY(Text(&quick, "IESFileName").isEmpty());
  QVERIFY(Text(&quick, "Lumens").isEmpty());
  QVERIFY(!model->Slots[5].HasFile());
}

void IndoorFlowTest::quickLayoutOkChecks() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  QuickLayoutDialog quick(*model, ChosenFile);
  quick.show();
  auto pressOk = [&](const QString& message) {
    ModalScript poller;
    poller.ThenBox(message);
    QTest::mouseClick(Find<QPushButton>(&quick, "btnOK"), Qt::LeftButton);
    QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    QVERIFY(quick.isVisible());
  };
  pressOk(QStringLiteral("Please load an IES File."));
  ChooseFromCorpus(kTroffer);
  QTest::mouseClick(Find<QPushButton>(&quick, "btnSelect"), Qt::LeftButton);
  Find<QLineEdit>(&quick, "LuxLevel")->clear();
  pressOk(QStringLiteral("Please specify a lux level."));
  Type(&quick, "LuxLevel", "300");
  Type(&quick, "MountingHeight", "-");
  pressOk(QStringLiteral("Please check mounting height."));
  QCOMPARE(quick.result(), 0);
  QCOMPARE(int(model->List(CalcKind::IndoorQuick).Count), 0);
}

void IndoorFlowTest::quickLayoutOpensWithTheSavedFileAndLux() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  QVERIFY(ReadIESFile(model->Slots[5], (kCorpus + "/" + kTroffer).toStdString()));
  model->Slots[5].UserLumens = 3000.0f;
  model->LuxLevel = 1234.0f;
  model->Counts[5] = 0;
  const float ceiling = model->CeilingHeight = 2.745f;
  QuickLayoutDialog quick(*model, ChosenFile);
  quick.show();
  QCOMPARE(Text(&quick, "IESFileName"), kTroffer.toLower());
  QCOMPARE(Text(&quick, "Lumens"), QStringLiteral("3000"));
  QCOMPARE(model->Slots[5].LumenScale, 3000.0f / 2675.0f);
  QCOMPARE(int(model->Counts[5]), 1);
  QCOMPARE(Text(&quick, "LuxLevel"), QStringLiteral("1230"));
  const Result<double> unit = QuickEstimate(*model, 5);
  QVERIFY(unit.ok());
  // The count follows from the saved 1234 lux, not from the 1230 on screen.
  const int n = std::min(100, static_cast<int>(std::nearbyint(1.7 * 1234 / unit.value())));
  QCOMPARE(Find<QSpinBox>(&quick, "NumLuminaires")->value(), n);
  QTest::mouseClick(Find<QPushButton>(&quick, "btnOK"), Qt::LeftButton);
  QCOMPARE(quick.result(), int(QDialog::Accepted));
  QCOMPARE(model->LuxLevel, 1234.0f);
  const PlacementList& list = model->List(CalcKind::IndoorQuick);
  QCOMPARE(int(list.Count), n);
  QCOMPARE(list[0].MountingHeight, ceiling);
}

void IndoorFlowTest::quickFlowTwelveLuminaires() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  ChooseFromCorpus(kTroffer);
  MainWindow window(WithIndoorDialogs());
  window.show();
  ModalScript poller;
  poller
      .Then([](QWidget* w) {
        Type(w, "eLength", "6");
        Type(w, "eWidth", "4");
        Later(Find<QPushButton>(w, "btnQuick"));
      })
      .Then([](QWidget* w) {
        QTest::mouseClick(Find<QPushButton>(w, "btnSelect"), Qt::LeftButton);
        Find<QSpinBox>(w, "NumLuminaires")->setValue(12);
        Later(Find<QPushButton>(w, "btnOK"));
      });
  window.RunIndoorCalculation();
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));

  // Four rows of three along the 6 m length.
  const PlacementList& list = window.Model().List(CalcKind::IndoorQuick);
  QCOMPARE(int(list.Count), 12);
  const double xs[] = {0.667, 2.0, 3.333};
  const double ys[] = {0.75, 2.25, 3.75, 5.25};
  for (int k = 0; k < 12; ++k) {
    QVERIFY(std::fabs(list[k].x - xs[k % 3]) < 0.001);
    QVERIFY(std::fabs(list[k].y - ys[k / 3]) < 1e-6);
    QCOMPARE(list[k].MountingHeight, 2.7f);
    QCOMPARE(int(list[k].Slot), 5);
  }

  auto direct = FreshModel();
  direct->IndoorQuickChosen = true;
  QVERIFY(ReadIESFile(direct->Slots[5], (kCorpus + "/" + kTroffer).toStdString()));
  direct->Slots[5].LumenScale = 1.0f;
  PlacementList& want = direct->List(CalcKind::IndoorQuick);
  for (int k = 0; k < 12; ++k)
    want[want.Count++] = At(static_cast<float>(4.0 / 6.0 * (2 * (k % 3) + 1)),
                            static_cast<float>(6.0 / 8.0 * (2 * (k / 3) + 1)), 5, 2.7f);
  NoProgress quiet;
  const Result<CalculationResult> expected =
      testing::Calculate(*direct, CalcKind::IndoorQuick, quiet);
  const auto got = window.LatestResult();
  QVERIFY(got && expected.ok());
  QCOMPARE(got->GridWidth, 4.0f);  // the room's width along x, its length along y
  QCOMPARE(got->GridHeight, 6.0f);
  QCOMPARE(QString::fromStdString(got->CalcCaption), QStringLiteral("Quick Layout (Indoor)"));
  CompareStatistics(got->Statistics, expected->Statistics);
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  IndoorFlowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "IndoorFlowTest.moc"
