// The "Road Lighting" result window: opened on a project's roadway, with its evaluation or the
// reason there is none.

#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include <memory>

#include "app/editors/CanvasView.h"
#include "app/results/RoadLightingWindow.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/IESReader.h"
#include "engine/road/RoadField.h"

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

  void aCrossRoadShowsWhyThereIsNone() {
    QMdiArea area;
    area.show();
    auto model = ModelWithLuminaire();
    model->RoadWay.Arrangement = RoadwayArrangement::CrossRoad;
    RoadLightingWindow* window = ShowRoadLighting(&area, *model);
    QVERIFY(!window->Evaluation());
  }
};

QTEST_MAIN(RoadLightingWindowTest)
#include "RoadLightingWindowTest.moc"
