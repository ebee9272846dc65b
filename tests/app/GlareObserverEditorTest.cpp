// The glare observers' table of the point-by-point editor: typed in, edited, stood up, erased,
// drawn on the plan, kept in the model.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "app/editors/GlareObserversDialog.h"
#include "app/editors/PlanView.h"
#include "app/editors/PointByPointEditor.h"
#include "engine/core/ProjectModel.h"
#include "tests/app/ModalScript.h"

using namespace veltaro;
using namespace veltaro::app;

class GlareObserverEditorTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void observersAreTypedInEditedAndErased();
  void storedObserversAreShownWhenTheEditorOpens();

 private:
  std::unique_ptr<PointByPointEditor> OpenEditor(ProjectModel& model) {
    auto editor = std::make_unique<PointByPointEditor>(model);
    editor->show();
    QCoreApplication::processEvents();
    return editor;
  }
};

void GlareObserverEditorTest::observersAreTypedInEditedAndErased() {
  GlareObserversDialog dialog({}, 4.0, 6.0);
  dialog.show();
  QLineEdit* x = Find<QLineEdit>(&dialog, "ObsXNew");
  QLineEdit* y = Find<QLineEdit>(&dialog, "ObsYNew");
  QVERIFY(x && y);
  QTest::keyClicks(x, "1.5");
  QTest::keyClicks(y, "9");  // beyond the wall: at the wall
  QTest::keyClick(y, Qt::Key_Return);
  QCOMPARE(dialog.observers().size(), size_t{1});
  QCOMPARE(dialog.observers()[0].x, 1.5f);
  QCOMPARE(dialog.observers()[0].y, 6.0f);
  QCOMPARE(dialog.observers()[0].Direction, 0.0f);
  QVERIFY(!dialog.observers()[0].Standing);
  QCOMPARE(Find<QLabel>(&dialog, "ObsEye1")->text(), QStringLiteral("1.2"));

  // Turned beyond the limit, taken to 180; stood up by a click on its eye height.
  QLineEdit* direction = Find<QLineEdit>(&dialog, "ObsDir1");
  direction->selectAll();
  QTest::keyClicks(direction, "200");
  QCOMPARE(dialog.observers()[0].Direction, 180.0f);
  QTest::mouseClick(Find<QLabel>(&dialog, "ObsEye1"), Qt::LeftButton);
  QVERIFY(dialog.observers()[0].Standing);
  QCOMPARE(Find<QLabel>(&dialog, "ObsEye1")->text(), QStringLiteral("1.7"));

  QTest::mouseClick(Find<QPushButton>(&dialog, "ObsErase1"), Qt::LeftButton);
  QVERIFY(dialog.observers().empty());
}

void GlareObserverEditorTest::storedObserversAreShownWhenTheEditorOpens() {
  ProjectModel model;
  model.GlareObservers = {{1.0f, 2.0f, 90.0f, true}, {3.0f, 4.0f, -45.0f, false}};
  auto editor = OpenEditor(model);
  QVERIFY(Find<QPushButton>(editor.get(), "btnObservers"));
  QCOMPARE(editor->plan()->observers().size(), size_t{2});
  QCOMPARE(editor->plan()->observers()[0].direction, 90.0f);
  GlareObserversDialog dialog(model.GlareObservers, model.RoomWidth, model.RoomLength,
                              editor.get());
  QCOMPARE(Find<QLineEdit>(&dialog, "ObsX2")->text(), QStringLiteral("3.00"));
  QCOMPARE(Find<QLineEdit>(&dialog, "ObsDir1")->text(), QStringLiteral("90.0"));
  QCOMPARE(Find<QLabel>(&dialog, "ObsEye1")->text(), QStringLiteral("1.7"));
}

QTEST_MAIN(GlareObserverEditorTest)
#include "GlareObserverEditorTest.moc"
