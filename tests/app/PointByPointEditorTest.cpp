#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/editors/LuminaireArrayDialog.h"
#include "app/editors/LuminaireTypeDialog.h"
#include "app/editors/PlanView.h"
#include "app/editors/PointByPointEditor.h"
#include "app/widgets/IesFileChooser.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/LiveLight.h"
#include "engine/photometry/IESReader.h"

#include "tests/app/ModalScript.h"
#include "tests/support/EulumdatText.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

const QString kCorpus = QStringLiteral(VELTARO_CORPUS_DIR);
// A 1.143 m x 0.558 m troffer of 2675 lm, and a file that fails the zonal test.
const QString kTroffer = QStringLiteral("prb_2ALS8_3_32_G835EXL28.ies");

bool HaveCorpus() {
  return std::filesystem::exists((kCorpus + "/" + kTroffer).toStdString());
}

LuminairePlacement Placement(float x, float y, std::uint8_t type, float h = 2.7f, float r = 0.0f) {
  LuminairePlacement p;
  p.x = x;
  p.y = y;
  p.Slot = type;
  p.MountingHeight = h;
  p.Orientation = r;
  return p;
}

}  // namespace

class EditorPutLumsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init();
  void cleanup();
  void opensWithTheModelsPlacementsAndFiles();
  void selectReadsTheFileAtOnce();
  void selectReadsEulumdatFilesAndTellsWhatTheySay();
  void selectedBoxesActAsOneChoice();
  void clicksPlaceInsideThePlanEdgesIncluded();
  void cellsClampByRewritingTheirText();
  void cellsRefuseWhatIsNotANumber();
  void placementsCanBeTypedIntoTheTable();
  void typeLabelReclassifiesThroughTheTypeDialog();
  void eraseClosesTheGap();
  void hundredIsTheLimit();
  void readoutsAndNi();
  void swatchTakesTheChosenColour();
  void lumensBoxRestoresItsLastValidText();
  void okRefusesTypesWithoutFile();
  void okCommitsAndAbortRestoresTheOpenedList();
  void arrayDialogWarnsAndChecksSpacings();
  void arrayFromARowAddsAndCentres();
  void undoAndRedoTakeBackEachChange();
  void placementsAreDraggedSnappedAndNudged();
  void showLightGivesTheCalculationsStatisticsAndLines();

 private:
  // The editor on screen, with a plan area of 610 x 310 pixels where the window allows it: a room
  // of 4 m x 6 m is then drawn 200 x 300 pixels at 0.02 m per pixel.
  std::unique_ptr<PointByPointEditor> OpenEditor();
  QPoint Pixel(PointByPointEditor& editor, double x, double y) {
    const PlanFrame& f = editor.plan()->frame();
    return {f.ToPixelX(x), f.ToPixelY(y)};
  }
  void Click(PointByPointEditor& editor, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(editor.plan(), button, Qt::NoModifier, at);
  }
  PlacementList& Points() { return model->List(CalcKind::IndoorPointByPoint); }

  std::unique_ptr<ProjectModel> model;
  // What the file dialog answers; cancelled while empty.
  IesFileChooser choose;
};

void EditorPutLumsTest::init() {
  model = std::make_unique<ProjectModel>();
  model->RoomWidth = 4.0f;
  model->RoomLength = 6.0f;
  model->CeilingHeight = 2.7f;
  model->WorkPlaneHeight = 0.7f;
  choose = {};
}

void EditorPutLumsTest::cleanup() {
  choose = {};
}

std::unique_ptr<PointByPointEditor> EditorPutLumsTest::OpenEditor() {
  auto editor = std::make_unique<PointByPointEditor>(
      *model, [this](QWidget* parent, const QString& title, const QString& folder) {
        return choose ? choose(parent, title, folder) : QString();
      });
  editor->show();
  editor->setWindowState(Qt::WindowNoState);
  QWidget* plan = editor->plan();
  // The four type boxes stand two by two in a narrow window, which changes the height left for
  // the plan: resize until the plan has its size.
  for (int attempt = 0; attempt < 3 && (plan->width() != 610 || plan->height() != 310); ++attempt) {
    editor->resize(editor->width() + 610 - plan->width(), editor->height() + 310 - plan->height());
    QCoreApplication::processEvents();
  }
  const PlanFrame& f = editor->plan()->frame();
  // The panels may keep the plan wider than asked; the height alone then sets the scale.
  if (model->RoomWidth == 4.0f && model->RoomLength == 6.0f &&
      (plan->height() != 310 || plan->width() < 610 || f.scale != 0.02f || f.top != 5))
    qWarning("plan area is %dx%d, scale %g", plan->width(), plan->height(), f.scale);
  return editor;
}

void EditorPutLumsTest::opensWithTheModelsPlacementsAndFiles() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  Points().Count = 0;
  Points()[0] = Placement(1.5f, 2.25f, 3, 2.5f, 45.0f);
  Points()[1] = Placement(3.0f, 4.0f, 2);
  Points().Count = 2;
  for (int slot : {2, 3}) {
    QVERIFY(ReadIESFile(model->Slots[slot], (kCorpus + "/" + kTroffer).toStdString()));
    model->Slots[slot].UserLumens = 2000.0f + slot;
  }
  model->DirectCalcsOnly = true;
  auto editor = OpenEditor();
  QCOMPARE(editor->windowTitle(), QStringLiteral("Point-by-point Calculations"));
  QCOMPARE(Find<QLineEdit>(editor.get(), "xPos1")->text(), QStringLiteral("1.50"));
  QCOMPARE(Find<QLineEdit>(editor.get(), "yPos1")->text(), QStringLiteral("2.25"));
  QCOMPARE(Find<QLineEdit>(editor.get(), "Hang1")->text(), QStringLiteral("2.50"));
  QCOMPARE(Find<QLineEdit>(editor.get(), "Rotate1")->text(), QStringLiteral("45.0"));
  QCOMPARE(Find<QLabel>(editor.get(), "Type1")->text(), QStringLiteral("3"));
  QCOMPARE(Find<QLabel>(editor.get(), "Num2")->text(), QStringLiteral("2"));
  QVERIFY(!editor->findChild<QLineEdit*>("xPos3"));
  QCOMPARE(Find<QLineEdit>(editor.get(), "IESFileName2")->text(), kTroffer.toLower());
  QCOMPARE(Find<QLineEdit>(editor.get(), "Lumens3")->text(), QStringLiteral("2003"));
  QVERIFY(Find<QLineEdit>(editor.get(), "IESFileName1")->text().isEmpty());
  // The lowest type with a file ends selected, and only that one.
  QCOMPARE(editor->selectedType(), 2);
  QVERIFY(Find<QCheckBox>(editor.get(), "Selected2")->isChecked());
  QVERIFY(!Find<QCheckBox>(editor.get(), "Selected3")->isChecked());
  QVERIFY(Find<QCheckBox>(editor.get(), "chDirect")->isChecked());
}

void EditorPutLumsTest::selectReadsTheFileAtOnce() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  model->PathToIESFiles = "/somewhere/else";
  QString askedTitle, askedFolder;
  choose = [&](QWidget*, const QString& title, const QString& folder) {
    askedTitle = title;
    askedFolder = folder;
    return kCorpus + "/" + kTroffer;
  };
  auto editor = OpenEditor();
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnSelect2"), Qt::LeftButton);
  QCOMPARE(askedTitle, QStringLiteral("Select IES File for Luminaire Type 2"));
  QCOMPARE(askedFolder, QStringLiteral("/somewhere/else"));
  const SlotPhotometry& slot = model->Slots[2];
  QVERIFY(slot.HasFile());
  QCOMPARE(QString::fromStdString(slot.FileName), kCorpus + "/" + kTroffer);
  QCOMPARE(QString::fromStdString(model->PathToIESFiles), kCorpus);
  QCOMPARE(Find<QLineEdit>(editor.get(), "IESFileName2")->text(), kTroffer.toLower());
  // The file's own figure, not a rounded one that the calculation would then use.
  QCOMPARE(Find<QLineEdit>(editor.get(), "Lumens2")->text(), QStringLiteral("2675"));
  QCOMPARE(editor->selectedType(), 2);

  // A file that cannot be read says so and leaves the type without a file.
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString broken = dir.filePath(QStringLiteral("not_ies.ies"));
  {
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is not a photometric file\n");
  }
  choose = [&](QWidget*, const QString&, const QString&) { return broken; };
  ModalScript poller;
  // Which file, and why.
  poller.ThenBox(QStringLiteral("Bad IES File: not_ies.ies: it has no TILT= line"));
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnSelect2"), Qt::LeftButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QVERIFY(!model->Slots[2].HasFile());
  QVERIFY(Find<QLineEdit>(editor.get(), "IESFileName2")->text().isEmpty());
  QVERIFY(Find<QLineEdit>(editor.get(), "Lumens2")->text().isEmpty());
}

void EditorPutLumsTest::selectReadsEulumdatFilesAndTellsWhatTheySay() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  testing::LdtContent ldt;
  ldt.company = "Leuchten AG";
  ldt.name = "Pendel P-60";
  ldt.number = "P60-840";
  ldt.isym = 1;
  ldt.mc = 1;
  ldt.ng = 181;
  ldt.dg = 1.0;
  ldt.sets = {{2, "LED 840", 6400.0, "4000", "80", 48.0}};
  // A uniform 400 cd/klm: 4 pi x 400 x 6.4 = 32170 lm of the 6400 lm, which no ratio can be.
  ldt.value = [](int, int) { return 400.0; };
  const QString path = dir.filePath(QStringLiteral("Pendel_P60.LDT"));
  {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(testing::LdtText(ldt)));
  }
  choose = [&](QWidget*, const QString&, const QString&) { return path; };
  auto editor = OpenEditor();
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnSelect3"), Qt::LeftButton);
  const SlotPhotometry& slot = model->Slots[3];
  QVERIFY(slot.HasFile());
  QCOMPARE(QString::fromStdString(slot.Format), QStringLiteral("EULUMDAT"));
  QCOMPARE(Find<QLineEdit>(editor.get(), "IESFileName3")->text(), QStringLiteral("pendel_p60.ldt"));
  // Lumens per lamp: the first lamp set's flux over its lamps.
  QCOMPARE(Find<QLineEdit>(editor.get(), "Lumens3")->text(), QStringLiteral("3200"));
  const QString tip = Find<QLineEdit>(editor.get(), "IESFileName3")->toolTip();
  QVERIFY2(tip.contains(QStringLiteral("Manufacturer: Leuchten AG")), qPrintable(tip));
  QVERIFY2(tip.contains(QStringLiteral("Luminaire: Pendel P-60")), qPrintable(tip));
  QVERIFY2(tip.contains(QStringLiteral("Lamp set 1: 2 x LED 840, 6400 lm")), qPrintable(tip));

  // A stated light output ratio the table contradicts is shown as it is read; the file is used.
  ldt.lorl = 80.0;
  const QString stated = dir.filePath(QStringLiteral("stated.ldt"));
  {
    QFile f(stated);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(testing::LdtText(ldt)));
  }
  choose = [&](QWidget*, const QString&, const QString&) { return stated; };
  QString shown;
  ModalScript poller;
  poller.ThenMessage(&shown);
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnSelect3"), Qt::LeftButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QVERIFY2(shown.startsWith(QStringLiteral("The light output ratio that ") + stated +
                            QStringLiteral(" states (80.0 %) disagrees")),
           qPrintable(shown));
  QVERIFY(model->Slots[3].HasFile());
  QCOMPARE(Find<QLineEdit>(editor.get(), "IESFileName3")->text(), QStringLiteral("stated.ldt"));

  // A broken one says what is wrong with it, and the type has no file and no description.
  ldt.isym = 7;
  const QString broken = dir.filePath(QStringLiteral("broken.ldt"));
  {
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(testing::LdtText(ldt)));
  }
  choose = [&](QWidget*, const QString&, const QString&) { return broken; };
  ModalScript refused;
  refused.ThenBox(
      QStringLiteral("Bad EULUMDAT File: ") + QFileInfo(broken).fileName() +
      QStringLiteral(": line 3 gives the symmetry indicator Isym 7; it must be 0 to 4"));
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnSelect3"), Qt::LeftButton);
  QVERIFY2(refused.Done(), qPrintable(refused.Report()));
  QVERIFY(!model->Slots[3].HasFile());
  QVERIFY(Find<QLineEdit>(editor.get(), "IESFileName3")->toolTip().isEmpty());
}

void EditorPutLumsTest::selectedBoxesActAsOneChoice() {
  auto editor = OpenEditor();
  auto box = [&](int k) {
    return Find<QCheckBox>(editor.get(), QStringLiteral("Selected%1").arg(k));
  };
  QTest::mouseClick(box(3), Qt::LeftButton);
  QCOMPARE(editor->selectedType(), 3);
  QTest::mouseClick(box(1), Qt::LeftButton);
  QCOMPARE(editor->selectedType(), 1);
  for (int k = 1; k <= 4; ++k) QCOMPARE(box(k)->isChecked(), k == 1);
  // The checked box again: nothing is selected and the plan places nothing.
  QTest::mouseClick(box(1), Qt::LeftButton);
  QCOMPARE(editor->selectedType(), 0);
  for (int k = 1; k <= 4; ++k) QVERIFY(!box(k)->isChecked());
  Click(*editor, Pixel(*editor, 2.0, 3.0));
  QCOMPARE(int(Points().Count), 0);
}

void EditorPutLumsTest::clicksPlaceInsideThePlanEdgesIncluded() {
  auto editor = OpenEditor();
  const PlanFrame& f = editor->plan()->frame();
  QCOMPARE(f.scale, 0.02f);
  QCOMPARE(f.width, 200);
  QCOMPARE(f.height, 300);
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected4"), Qt::LeftButton);
  Click(*editor, QPoint(f.left + 50, f.top + 100));  // 1 m, 2 m
  Click(*editor, QPoint(f.left, f.top));             // the corner
  Click(*editor, QPoint(f.right, f.bottom));         // the far corner
  Click(*editor, QPoint(f.left - 1, f.top + 10));    // one pixel outside
  Click(*editor, QPoint(f.left + 10, f.bottom + 1));
  Click(*editor, QPoint(f.left + 60, f.top + 60), Qt::RightButton);
  QCOMPARE(int(Points().Count), 3);
  const std::pair<float, float> expected[] = {{1.0f, 2.0f}, {0.0f, 0.0f}, {4.0f, 6.0f}};
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(Points()[i].x, expected[i].first);
    QCOMPARE(Points()[i].y, expected[i].second);
    QCOMPARE(Points()[i].MountingHeight, 2.7f);
    QCOMPARE(Points()[i].Orientation, 0.0f);
    QCOMPARE(Points()[i].Tilt, 0.0f);
    QCOMPARE(int(Points()[i].Slot), 4);
  }
  QCOMPARE(Find<QLineEdit>(editor.get(), "xPos1")->text(), QStringLiteral("1.00"));
  QCOMPARE(Find<QLineEdit>(editor.get(), "Hang3")->text(), QStringLiteral("2.70"));
  QCOMPARE(Find<QLabel>(editor.get(), "Type3")->text(), QStringLiteral("4"));

  // The symbol is drawn where the luminaire is: a dot (no file) in the type's colour, with its
  // orientation tick pointing up.
  const QImage shot = editor->plan()->grab().toImage();
  const QPoint at = Pixel(*editor, 1.0, 2.0);
  QCOMPARE(shot.pixelColor(at.x(), at.y() - 8), editor->typeColour(4));
  QCOMPARE(shot.pixelColor(at.x() + 8, at.y() + 8), QColor(Qt::white));
}

void EditorPutLumsTest::cellsClampByRewritingTheirText() {
  Points()[0] = Placement(1.0f, 1.0f, 1);
  Points().Count = 1;
  auto editor = OpenEditor();
  struct Case {
    const char* cell;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"xPos1", "-5", "0.00"},     {"xPos1", "9", "4.00"},    {"xPos1", "2.5", "2.5"},
      {"yPos1", "7", "6.00"},      {"yPos1", "-0.5", "0.00"}, {"Hang1", "3", "2.70"},
      {"Hang1", "-1", "0.00"},     {"Hang1", "2.2", "2.2"},   {"Rotate1", "270", "180"},
      {"Rotate1", "-200", "-180"}, {"Rotate1", "30", "30"},
  };
  for (const Case& c : cases) {
    QLineEdit* cell = Find<QLineEdit>(editor.get(), QString::fromLatin1(c.cell));
    cell->clear();
    QTest::keyClicks(cell, QString::fromLatin1(c.typed));
    QCOMPARE(cell->text(), QString::fromLatin1(c.shown));
  }
  QCOMPARE(Points()[0].x, 2.5f);
  QCOMPARE(Points()[0].y, 0.0f);
  QCOMPARE(Points()[0].MountingHeight, 2.2f);
  QCOMPARE(Points()[0].Orientation, 30.0f);
}

void EditorPutLumsTest::cellsRefuseWhatIsNotANumber() {
  Points()[0] = Placement(1.0f, 1.0f, 1);
  Points().Count = 1;
  auto editor = OpenEditor();
  QLineEdit* cell = Find<QLineEdit>(editor.get(), "yPos1");
  cell->clear();
  QTest::keyClicks(cell, "2");
  QString shownWithTheBox;
  ModalScript poller;
  poller.Then([&](QWidget* w) {
    shownWithTheBox = cell->text();  // what the cell says while the box is up
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box || box->text() != QStringLiteral("Real numbers, please!"))
      qWarning("expected the number box, got %s", qPrintable(ModalScript::Describe(w)));
    ModalScript::Close(w);
  });
  QTest::keyClicks(cell, "x");
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QCOMPARE(Points()[0].y, 2.0f);
  // The kept value, not the refused text.
  QCOMPARE(shownWithTheBox, QStringLiteral("2.00"));
  QCOMPARE(cell->text(), QStringLiteral("2.00"));
}

void EditorPutLumsTest::placementsCanBeTypedIntoTheTable() {
  Points()[0] = Placement(1.0f, 1.0f, 1);
  Points().Count = 1;
  auto editor = OpenEditor();
  QLineEdit* x = Find<QLineEdit>(editor.get(), "xPosNew");
  QLineEdit* y = Find<QLineEdit>(editor.get(), "yPosNew");
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected3"), Qt::LeftButton);
  // Return in x with y still empty goes on to y; Return there places the luminaire.
  x->setFocus();
  QTest::keyClicks(x, "1.5");
  QTest::keyClick(x, Qt::Key_Return);
  QCOMPARE(int(Points().Count), 1);
  QTest::keyClicks(y, "9");  // beyond the wall: at the wall, as in the cells
  QTest::keyClick(y, Qt::Key_Return);
  QCOMPARE(int(Points().Count), 2);
  QCOMPARE(Points()[1].x, 1.5f);
  QCOMPARE(Points()[1].y, 6.0f);
  QCOMPARE(Points()[1].MountingHeight, 2.7f);
  QCOMPARE(int(Points()[1].Slot), 3);
  QCOMPARE(Find<QLineEdit>(editor.get(), "yPos2")->text(), QStringLiteral("6.00"));
  QCOMPARE(editor->plan()->luminaires().size(), size_t{2});
  // The row is empty again for the next one.
  QVERIFY(x->text().isEmpty() && y->text().isEmpty());

  // A position that is no number is refused with its cell to correct, and nothing is placed.
  QTest::keyClicks(x, "1");
  QTest::keyClicks(y, "2m");
  ModalScript poller;
  poller.ThenBox(QStringLiteral("Real numbers, please!"));
  QTest::keyClick(y, Qt::Key_Return);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QCOMPARE(int(Points().Count), 2);
  QCOMPARE(editor->focusWidget(), y);

  // Without a type selected, it says so.
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected3"), Qt::LeftButton);
  y->setText(QStringLiteral("2"));
  ModalScript noType;
  noType.ThenBox(QStringLiteral("Please select the type of the luminaire first."));
  QTest::keyClick(y, Qt::Key_Return);
  QVERIFY2(noType.Done(), qPrintable(noType.Report()));
  QCOMPARE(int(Points().Count), 2);
}

void EditorPutLumsTest::typeLabelReclassifiesThroughTheTypeDialog() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  QVERIFY(ReadIESFile(model->Slots[3], (kCorpus + "/" + kTroffer).toStdString()));
  Points()[0] = Placement(1.0f, 1.0f, 2);
  Points().Count = 1;
  auto editor = OpenEditor();
  QStringList items;
  int preselected = -1;
  ModalScript poller;
  poller.Then([&](QWidget* w) {
    auto* dialog = qobject_cast<LuminaireTypeDialog*>(w);
    if (!dialog) return ModalScript::Close(w);
    for (QRadioButton* r : dialog->findChildren<QRadioButton*>()) items << r->text();
    preselected = dialog->itemIndex();
    Find<QRadioButton>(dialog, "Type3")->setChecked(true);
    Find<QPushButton>(dialog, "btnOK")->click();
  });
  QTest::mouseClick(Find<QLabel>(editor.get(), "Type1"), Qt::LeftButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  // Each item's number is its access key.
  QCOMPARE(items, (QStringList{"&1 - ", "&2 - ", "&3 - " + kTroffer.toLower(), "&4 - "}));
  QCOMPARE(preselected, 1);
  QCOMPARE(int(Points()[0].Slot), 3);
  QCOMPARE(Find<QLabel>(editor.get(), "Type1")->text(), QStringLiteral("3"));

  // Cancel changes nothing.
  ModalScript cancel;
  cancel.Then([](QWidget* w) {
    Find<QRadioButton>(w, "Type1")->setChecked(true);
    Find<QPushButton>(w, "btnCancel")->click();
  });
  QTest::mouseClick(Find<QLabel>(editor.get(), "Type1"), Qt::LeftButton);
  QVERIFY2(cancel.Done(), qPrintable(cancel.Report()));
  QCOMPARE(int(Points()[0].Slot), 3);
}

void EditorPutLumsTest::eraseClosesTheGap() {
  for (int i = 0; i < 3; ++i) Points()[i] = Placement(1.0f + i, 1.0f, 1);
  Points().Count = 3;
  auto editor = OpenEditor();
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Erase2"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(int(Points().Count), 2);
  QCOMPARE(Points()[1].x, 3.0f);
  QCOMPARE(Find<QLineEdit>(editor.get(), "xPos2")->text(), QStringLiteral("3.00"));
  QVERIFY(!editor->findChild<QLineEdit*>("xPos3"));
  // The last row's own button, then the only one left.
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Erase2"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Erase1"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(int(Points().Count), 0);
  QVERIFY(!editor->findChild<QLineEdit*>("xPos1"));
  // A new placement after that gets row 1 again.
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected1"), Qt::LeftButton);
  Click(*editor, Pixel(*editor, 2.0, 2.0));
  QCOMPARE(int(Points().Count), 1);
  QCOMPARE(Find<QLineEdit>(editor.get(), "xPos1")->text(), QStringLiteral("2.00"));
}

void EditorPutLumsTest::hundredIsTheLimit() {
  for (int i = 0; i < 99; ++i) Points()[i] = Placement(0.04f * i, 1.0f, 1);
  Points().Count = 99;
  auto editor = OpenEditor();
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected1"), Qt::LeftButton);
  Click(*editor, Pixel(*editor, 2.0, 3.0));
  Click(*editor, Pixel(*editor, 2.0, 4.0));
  QCOMPARE(int(Points().Count), 100);
  QVERIFY(editor->findChild<QLineEdit*>("xPos100"));
  QVERIFY(!editor->findChild<QLineEdit*>("xPos101"));
  // The table scrolled to the new row.
  auto* scrolly = Find<QScrollArea>(editor.get(), "Scrolly");
  QCOMPARE(scrolly->verticalScrollBar()->value(), scrolly->verticalScrollBar()->maximum());
}

void EditorPutLumsTest::readoutsAndNi() {
  auto editor = OpenEditor();
  QTest::mouseMove(editor->plan(), Pixel(*editor, 1.0, 2.5));
  QCOMPARE(Find<QLabel>(editor.get(), "xPos")->text(), QStringLiteral("x = 1.00"));
  QCOMPARE(Find<QLabel>(editor.get(), "yPos")->text(), QStringLiteral("y = 2.50"));
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected1"), Qt::LeftButton);
  ModalScript poller;
  poller.ThenBox(QStringLiteral("Ni!"));
  Click(*editor, Pixel(*editor, 1.0, 1.0), Qt::MiddleButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QCOMPARE(int(Points().Count), 0);
}

void EditorPutLumsTest::swatchTakesTheChosenColour() {
  auto editor = OpenEditor();
  QCOMPARE(editor->typeColour(4), QColor(128, 0, 255));
  QColor offered;
  ModalScript poller;
  poller.Then([&](QWidget* w) {
    auto* dialog = qobject_cast<QColorDialog*>(w);
    if (!dialog) return ModalScript::Close(w);
    offered = dialog->currentColor();
    dialog->setCurrentColor(QColor(10, 120, 30));
    dialog->accept();
  });
  QTest::mouseClick(Find<QFrame>(editor.get(), "Shape4"), Qt::LeftButton, Qt::NoModifier,
                    QPoint(8, 8));
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QCOMPARE(offered, QColor(128, 0, 255));
  QCOMPARE(QColorDialog::customColor(0), QColor(128, 0, 255));
  QCOMPARE(editor->typeColour(4), QColor(10, 120, 30));
}

void EditorPutLumsTest::lumensBoxRestoresItsLastValidText() {
  auto editor = OpenEditor();
  QLineEdit* lumens = Find<QLineEdit>(editor.get(), "Lumens1");
  lumens->setFocus();
  QTest::keyClicks(lumens, "1500");
  QTest::keyClicks(lumens, "x");
  QCOMPARE(lumens->text(), QStringLiteral("1500"));
  lumens->clear();  // an empty box is left alone
  QCOMPARE(lumens->text(), QString());
  QTest::keyClicks(lumens, "12,");
  QCOMPARE(lumens->text(), QStringLiteral("12"));
}

void EditorPutLumsTest::okRefusesTypesWithoutFile() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  QVERIFY(ReadIESFile(model->Slots[1], (kCorpus + "/" + kTroffer).toStdString()));
  Points()[0] = Placement(1.0f, 1.0f, 1);
  Points()[1] = Placement(2.0f, 1.0f, 3);
  Points().Count = 2;
  auto editor = OpenEditor();
  const QString one = QStringLiteral(
      "You have included a luminaire of Type 3 in this project, but no IES File has been "
      "specified for that type.  Please either specify an IES File; remove the luminaire; or "
      "re-classify that luminaire.");
  const QString many = QStringLiteral(
      "You have included luminaires of Type 3 in this project, but no IES File has been "
      "specified for that type.  Please either specify an IES File; remove those luminaires; or "
      "re-classify those luminaires.");
  ModalScript poller;
  poller.ThenBox(one);
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnOK"), Qt::LeftButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QVERIFY(editor->isVisible());
  QCOMPARE(editor->result(), 0);

  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected3"), Qt::LeftButton);
  Click(*editor, Pixel(*editor, 3.0, 3.0));
  ModalScript again;
  again.ThenBox(many);
  QTest::mouseClick(Find<QPushButton>(editor.get(), "btnOK"), Qt::LeftButton);
  QVERIFY2(again.Done(), qPrintable(again.Report()));
  QVERIFY(editor->isVisible());
}

void EditorPutLumsTest::okCommitsAndAbortRestoresTheOpenedList() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  QVERIFY(ReadIESFile(model->Slots[1], (kCorpus + "/" + kTroffer).toStdString()));
  model->Slots[1].UserLumens = 2675.0f;
  Points()[0] = Placement(1.0f, 1.0f, 1);
  Points().Count = 1;
  {
    // Abort: the placements go back to those the editor opened with, undo or not; the lumens and
    // the check box are not taken.
    auto editor = OpenEditor();
    QLineEdit* x = Find<QLineEdit>(editor.get(), "xPos1");
    x->clear();
    QTest::keyClicks(x, "3");
    Click(*editor, Pixel(*editor, 2.0, 5.0));
    Find<QLineEdit>(editor.get(), "Lumens1")->setText("5000");
    Find<QCheckBox>(editor.get(), "chDirect")->click();
    QTest::keyClick(editor.get(), Qt::Key_Escape);  // as Abort
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->result(), int(QDialog::Rejected));
  }
  QCOMPARE(int(Points().Count), 1);
  QCOMPARE(Points()[0].x, 1.0f);
  QCOMPARE(Points()[0].y, 1.0f);
  QCOMPARE(model->Slots[1].UserLumens, 2675.0f);
  QVERIFY(!model->DirectCalcsOnly);
  {
    auto editor = OpenEditor();
    QCOMPARE(Find<QLineEdit>(editor.get(), "xPos1")->text(), QStringLiteral("1.00"));
    QVERIFY(!editor->findChild<QLineEdit*>(QStringLiteral("xPos2")));
    Click(*editor, Pixel(*editor, 2.0, 5.0));
    Find<QLineEdit>(editor.get(), "Lumens1")->clear();
    QTest::keyClicks(Find<QLineEdit>(editor.get(), "Lumens1"), "5350");
    Find<QCheckBox>(editor.get(), "chDirect")->click();
    // Enter in a cell does not end the editor; the OK button does.
    QTest::keyClick(Find<QLineEdit>(editor.get(), "Lumens1"), Qt::Key_Return);
    QVERIFY(editor->isVisible());
    QTest::mouseClick(Find<QPushButton>(editor.get(), "btnOK"), Qt::LeftButton);
    QCOMPARE(editor->result(), int(QDialog::Accepted));
  }
  QCOMPARE(model->Slots[1].UserLumens, 5350.0f);
  QCOMPARE(model->Slots[1].LumenScale, 2.0f);
  QCOMPARE(int(model->Counts[1]), 2);
  QVERIFY(model->DirectCalcsOnly);
}

void EditorPutLumsTest::arrayDialogWarnsAndChecksSpacings() {
  LuminaireArrayDialog dialog(6.0, 8.0);
  dialog.setStart(1.0, 1.0);
  dialog.show();
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Luminaire Array"));
  QCOMPARE(Find<QLabel>(&dialog, "StartPos")->text(), QStringLiteral("x = 1.00, y = 1.00"));
  auto* xNum = Find<QSpinBox>(&dialog, "xNum");
  auto* yNum = Find<QSpinBox>(&dialog, "yNum");
  auto* xSp = Find<QLineEdit>(&dialog, "xSp");
  auto* ySp = Find<QLineEdit>(&dialog, "ySp");
  auto* xTooFar = Find<QLabel>(&dialog, "xTooFar");
  auto* yTooFar = Find<QLabel>(&dialog, "yTooFar");
  QCOMPARE(xNum->minimum(), 1);
  QCOMPARE(xNum->maximum(), 99);
  QCOMPARE(xSp->text(), QStringLiteral("0.0"));
  QVERIFY(xTooFar->isHidden() && yTooFar->isHidden());
  QCOMPARE(xTooFar->text(), QStringLiteral("Columns extend beyond room"));
  QCOMPARE(yTooFar->text(), QStringLiteral("Rows extend beyond room"));

  xSp->setText("2.5");
  xNum->setValue(3);  // reaches 6 m: the wall line
  QVERIFY(!xTooFar->isHidden());
  xSp->setText("2");
  QVERIFY(xTooFar->isHidden());
  ySp->setText("3");
  yNum->setValue(4);  // reaches 10 m in 8
  QVERIFY(!yTooFar->isHidden());
  Find<QCheckBox>(&dialog, "chCenter")->click();  // 9 m in 8
  QVERIFY(!yTooFar->isHidden());
  yNum->setValue(3);  // 6 m centred
  QVERIFY(yTooFar->isHidden());

  // A typed letter puts back the text the box had when it was entered.
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  xSp->setFocus();
  ySp->setFocus();
  QTest::keyClicks(ySp, "a");
  QCOMPARE(ySp->text(), QStringLiteral("3"));

  // OK refuses spacings that are no numbers yet.
  struct Case {
    const char* x;
    const char* y;
    const char* message;
    QLineEdit* focus;
  };
  const Case cases[] = {{"", "3", "Please check x Spacing", xSp},
                        {"-", "3", "Please check x Spacing", xSp},
                        {"2", ".", "Please check y Spacing", ySp}};
  for (const Case& c : cases) {
    xSp->setText(QString::fromLatin1(c.x));
    ySp->setText(QString::fromLatin1(c.y));
    ModalScript poller;
    poller.ThenBox(QString::fromLatin1(c.message));
    QTest::mouseClick(Find<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
    QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), c.focus);
  }
  ySp->setText("3");
  QTest::mouseClick(Find<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  const ArrayRequest s = dialog.request();
  QCOMPARE(s.columns, 3);
  QCOMPARE(s.rows, 3);
  QCOMPARE(s.xSpacing, 2.0);
  QCOMPARE(s.ySpacing, 3.0);
  QVERIFY(s.centred);
}

void EditorPutLumsTest::arrayFromARowAddsAndCentres() {
  model->RoomWidth = 6.0f;
  model->RoomLength = 8.0f;
  Points()[0] = Placement(9.0f, 9.0f, 1);  // not the starting one
  Points()[1] = Placement(1.0f, 1.0f, 2, 2.4f, 90.0f);
  Points().Count = 2;
  auto editor = OpenEditor();
  auto arrange = [&](bool centred) {
    return [centred](QWidget* w) {
      auto* dialog = qobject_cast<LuminaireArrayDialog*>(w);
      if (!dialog) return ModalScript::Close(w);
      Find<QSpinBox>(dialog, "xNum")->setValue(3);
      Find<QSpinBox>(dialog, "yNum")->setValue(2);
      Find<QLineEdit>(dialog, "xSp")->setText("2");
      Find<QLineEdit>(dialog, "ySp")->setText("3");
      if (centred) Find<QCheckBox>(dialog, "chCenter")->setChecked(true);
      Find<QPushButton>(dialog, "btnOK")->click();
    };
  };
  ModalScript poller;
  poller.Then(arrange(false));
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Array2"), Qt::LeftButton);
  QVERIFY2(poller.Done(), qPrintable(poller.Report()));
  QCOMPARE(int(Points().Count), 7);
  const std::pair<float, float> grown[] = {{1, 4}, {3, 1}, {3, 4}, {5, 1}, {5, 4}};
  for (int i = 0; i < 5; ++i) {
    const LuminairePlacement& p = Points()[2 + i];
    QCOMPARE(p.x, grown[i].first);
    QCOMPARE(p.y, grown[i].second);
    QCOMPARE(p.MountingHeight, 2.4f);
    QCOMPARE(p.Orientation, 90.0f);
    QCOMPARE(int(p.Slot), 2);
  }
  QCOMPARE(Find<QLineEdit>(editor.get(), "yPos7")->text(), QStringLiteral("4.00"));

  // Centred from the last row: the start moves to the first point; of the five others only two
  // fit in the room's capacity once the list is nearly full.
  for (int i = Points().Count; i < 97; ++i) Points()[i] = Placement(0.5f, 0.5f, 1);
  Points().Count = 97;
  editor.reset();
  editor = OpenEditor();
  ModalScript centred;
  centred.Then(arrange(true));
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Array2"), Qt::LeftButton);
  QVERIFY2(centred.Done(), qPrintable(centred.Report()));
  QCOMPARE(Points()[1].x, 1.0f);
  QCOMPARE(Points()[1].y, 2.5f);
  QCOMPARE(Find<QLineEdit>(editor.get(), "yPos2")->text(), QStringLiteral("2.50"));
  QCOMPARE(int(Points().Count), 100);
  QCOMPARE(Points()[97].y, 5.5f);
  QCOMPARE(Points()[99].x, 3.0f);
  QCOMPARE(Points()[99].y, 5.5f);
}

void EditorPutLumsTest::undoAndRedoTakeBackEachChange() {
  Points()[0] = Placement(1.0f, 1.0f, 1);
  Points().Count = 1;
  auto editor = OpenEditor();
  QLineEdit* x = Find<QLineEdit>(editor.get(), "xPos1");
  x->setFocus();
  x->clear();  // an empty cell changes nothing
  QTest::keyClicks(x, "2.5");
  QCOMPARE(Points()[0].x, 2.5f);
  // With the cell still in focus, the keys undo the placement's change, not the cell's text.
  QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Points()[0].x, 1.0f);
  QCOMPARE(x->text(), QStringLiteral("1.00"));
  QTest::keyClick(x, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Points()[0].x, 2.5f);
  QCOMPARE(x->text(), QStringLiteral("2.50"));

  // A placement clicked on the plan, then the first one deleted.
  QTest::mouseClick(Find<QCheckBox>(editor.get(), "Selected2"), Qt::LeftButton);
  Click(*editor, Pixel(*editor, 3.0, 4.0));
  QCOMPARE(int(Points().Count), 2);
  QTest::mouseClick(Find<QPushButton>(editor.get(), "Erase1"), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(int(Points().Count), 1);
  QCOMPARE(int(Points()[0].Slot), 2);

  QTest::keyClick(editor->plan(), Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(int(Points().Count), 2);
  QCOMPARE(Points()[0].x, 2.5f);
  QCOMPARE(Find<QLineEdit>(editor.get(), "xPos1")->text(), QStringLiteral("2.50"));
  QCOMPARE(Find<QLabel>(editor.get(), "Type2")->text(), QStringLiteral("2"));
  QTest::keyClick(editor->plan(), Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(int(Points().Count), 1);
  QVERIFY(!editor->findChild<QLineEdit*>("xPos2"));
  QTest::keyClick(editor->plan(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Points()[0].x, 1.0f);
  // Nothing before what the editor opened with.
  QTest::keyClick(editor->plan(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Points()[0].x, 1.0f);
  QCOMPARE(int(Points().Count), 1);
  // Ctrl+Y redoes as Ctrl+Shift+Z does.
  for (int i = 0; i < 3; ++i) QTest::keyClick(editor->plan(), Qt::Key_Y, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(int(Points().Count), 1);
  QCOMPARE(int(Points()[0].Slot), 2);
  QCOMPARE(Points()[0].x, 3.0f);
  QCOMPARE(Find<QLineEdit>(editor.get(), "xPos1")->text(), QStringLiteral("3.00"));
}

void EditorPutLumsTest::placementsAreDraggedSnappedAndNudged() {
  Points()[0] = Placement(1.0f, 1.0f, 1);
  Points()[1] = Placement(3.0f, 5.0f, 1);
  Points().Count = 2;
  auto editor = OpenEditor();
  QCOMPARE(editor->selectedType(), 0);
  QWidget* plan = editor->plan();
  // 0.02 m per pixel: 50 pixels right and 25 down are 1 m and 0.5 m.
  const QPoint from = Pixel(*editor, 1.0, 1.0);
  QTest::mousePress(plan, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(plan, from + QPoint(50, 25));
  QTest::mouseRelease(plan, Qt::LeftButton, Qt::NoModifier, from + QPoint(50, 25));
  QCOMPARE(int(Points().Count), 2);
  QCOMPARE(Points()[0].x, 2.0f);
  QCOMPARE(Points()[0].y, 1.5f);
  QCOMPARE(Find<QLineEdit>(editor.get(), "xPos1")->text(), QStringLiteral("2.00"));
  QCOMPARE(Points()[1].x, 3.0f);
  QCOMPARE(editor->pickedPlacements(), std::vector<int>{0});

  // On a 0.5 m grid, 2.0 + 0.3 and 1.5 + 0.16 land on 2.5 and 1.5.
  Find<QDoubleSpinBox>(editor.get(), "eSnap")->setValue(0.5);
  const QPoint at = Pixel(*editor, 2.0, 1.5);
  QTest::mousePress(plan, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseMove(plan, at + QPoint(15, 8));
  QTest::mouseRelease(plan, Qt::LeftButton, Qt::NoModifier, at + QPoint(15, 8));
  QCOMPARE(Points()[0].x, 2.5f);
  QCOMPARE(Points()[0].y, 1.5f);

  // The arrow keys move the picked placements a grid step.
  plan->setFocus();
  QTest::keyClick(plan, Qt::Key_Left);
  QCOMPARE(Points()[0].x, 2.0f);
  // Each drag and nudge is one step to undo.
  QTest::keyClick(plan, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Points()[0].x, 2.5f);
  QTest::keyClick(plan, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(plan, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Points()[0].x, 1.0f);
  QCOMPARE(Points()[0].y, 1.0f);
}

void EditorPutLumsTest::showLightGivesTheCalculationsStatisticsAndLines() {
  if (!HaveCorpus()) QSKIP("IES corpus not present");
  QVERIFY(ReadIESFile(model->Slots[1], (kCorpus + "/" + kTroffer).toStdString()));
  Points()[0] = Placement(1.0f, 1.5f, 1);
  Points()[1] = Placement(3.0f, 4.5f, 1);
  Points().Count = 2;
  auto editor = OpenEditor();
  auto* status = Find<QLabel>(editor.get(), "LiveLight");
  QVERIFY(status->text().isEmpty());
  QVERIFY(editor->plan()->contours().empty());

  const auto expected = [this] {
    const Result<CalculationRequest> request =
        LiveLightRequest(*model, CalcKind::IndoorPointByPoint, LiveDetail::Full);
    LiveGeneration changes;
    const Result<CalculationResult> run = RunLiveLight(request.value(), changes, changes.Next(), 1);
    return QString::fromStdString(LiveLightSummary(run.value().Statistics));
  };
  Find<QCheckBox>(editor.get(), "chShowLight")->setChecked(true);
  const QString atFirst = expected();
  QVERIFY(atFirst.contains(QStringLiteral(" lx")));
  QTRY_COMPARE_WITH_TIMEOUT(status->text(), atFirst, 30000);
  QVERIFY(!editor->plan()->contours().empty());

  // A placement typed elsewhere: once the changes rest, the full grid of the new placements.
  auto* x1 = Find<QLineEdit>(editor.get(), "xPos1");
  x1->clear();
  QTest::keyClicks(x1, QStringLiteral("2"));
  QCOMPARE(Points()[0].x, 2.0f);
  const QString moved = expected();
  QVERIFY(moved != atFirst);
  QTRY_COMPARE_WITH_TIMEOUT(status->text(), moved, 30000);

  Find<QCheckBox>(editor.get(), "chShowLight")->setChecked(false);
  QVERIFY(status->text().isEmpty());
  QVERIFY(editor->plan()->contours().empty());
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  EditorPutLumsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "PointByPointEditorTest.moc"
