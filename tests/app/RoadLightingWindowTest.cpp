// The "Road Lighting" result window: opened on a project's roadway, with its evaluation or the
// reason there is none.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/editors/CanvasView.h"
#include "app/results/ResultActions.h"
#include "app/results/RoadLightingWindow.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/IESReader.h"
#include "engine/road/RoadField.h"
#include "engine/road/RoadLightingDrawing.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

std::unique_ptr<ProjectModel> ModelWithLuminaire() {
  auto model = std::make_unique<ProjectModel>();
  const QString file = QFileInfo(QStringLiteral(VELTARO_TEST_DATA_DIR "/../../examples/VX-R5.IES"))
                           .canonicalFilePath();
  const Status read = ReadIESFile(model->Slots[kRoadwaySlot], file.toStdString());
  if (!read) qFatal("cannot read the road luminaire: %s", read.message.text.c_str());
  model->Road.Lanes = 3;
  return model;
}

}  // namespace

class RoadLightingWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void opensWithTheEvaluationOfTheRoadway() {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto model = ModelWithLuminaire();
    RoadLightingWindow* window = ShowRoadLighting(&area, *model);
    QVERIFY(window);
    QCOMPARE(area.subWindowList().size(), 1);
    QCOMPARE(area.subWindowList().front()->windowTitle(), QStringLiteral("Road Lighting"));
    QVERIFY(window->Evaluation());
    QCOMPARE(window->Evaluation()->lanes.size(), size_t(3));
    // The picture is drawn: something other than white on it.
    const QImage picture = window->Picture()->grab().toImage();
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; y += 3)
      for (int x = 0; x < picture.width() && !drawn; x += 3)
        drawn = picture.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY(drawn);
    // A second one gets a caption of its own.
    ShowRoadLighting(&area, *model);
    QCOMPARE(area.subWindowList().size(), 2);
    QVERIFY(area.subWindowList()[1]->windowTitle() != area.subWindowList()[0]->windowTitle());
  }

  void savesItsPictureAsPngAndCopiesIt() {
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    auto model = ModelWithLuminaire();
    RoadLightingWindow* window = ShowRoadLighting(&area, *model);
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    const QSize diagram = window->Picture()->size() * window->Picture()->devicePixelRatioF();
    QVERIFY(diagram.width() > 100 && diagram.height() > 100);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("road.png"));
    QVERIFY(window->WritePicture(png));
    const QImage read(png);
    QCOMPARE(read.size(), diagram);
    // What was written is the window's picture, not a blank page of its size.
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32),
             window->Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(!window->WritePicture(QStringLiteral("/nonexistent/folder/road.png")));

    // The window's own menu and the Window menu offer the same commands; Copy Picture puts the
    // picture on the clipboard.
    QWidget menu;
    const QList<QAction*> actions = AddPictureActions(&menu, [window] { return window; });
    QStringList names;
    for (const QAction* a : actions) names << a->objectName();
    QCOMPARE(names, QStringList({"SavePicture1", "CopyPicture1"}));
    QApplication::clipboard()->clear();
    actions[1]->trigger();
    const QImage copied = QApplication::clipboard()->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(copied.size(), diagram);
    // The result windows' list has commands of a result alone (the grid, the measurements): given
    // the road window, they do nothing (no box, no file).
    const QList<QAction*> all = AddResultActions(&menu, [window] { return window; });
    QCOMPARE(all.size(), 5);
    for (QAction* a : all)
      if (NeedsResultWindow(a->objectName())) a->trigger();
    QVERIFY(!QApplication::activeModalWidget());
  }

  void aCrossRoadIsEvaluatedAsItsStraightRoadsAndSaysSo() {
    QMdiArea area;
    area.show();
    auto model = ModelWithLuminaire();
    model->RoadWay.Arrangement = RoadwayArrangement::CrossRoad;
    RoadLightingWindow* window = ShowRoadLighting(&area, *model);
    QVERIFY(window->Evaluation());
    QVERIFY(!window->Evaluation()->warnings.empty());
    const std::string& note = window->Evaluation()->warnings.front();
    QCOMPARE(QString::fromStdString(note.substr(0, note.find(" long"))),
             QStringLiteral("\"Cross Road\": each of its two roads is evaluated as a straight "
                            "road %1 m")
                 .arg(2 * model->RoadWay.RoadLength + model->RoadWay.LaneWidth));
    // The window writes it under the table, in lines broken at spaces: its first words are there.
    const std::vector<std::string> lines = RoadLightingTableLines(*window->Evaluation());
    bool shown = false;
    for (const std::string& line : lines)
      shown = shown || line.rfind("\"Cross Road\": each", 0) == 0;
    QVERIFY(shown);
  }
};

QTEST_MAIN(RoadLightingWindowTest)
#include "RoadLightingWindowTest.moc"
