#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/editors/LuminaireDataSheetWindow.h"
#include "app/outdoor/OutdoorPlacementEditor.h"
#include "app/outdoor/RoadwayDialog.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorRunSteps.h"
#include "engine/photometry/PhotometricFile.h"
#include "tests/app/ModalScript.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

const QString kFixture = QStringLiteral(VELTARO_TEST_DATA_DIR "/ies/nadir_planes_differ_2002.ies");

template <class T>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no control %s", name);
  return child;
}

SlotPhotometry Read(const QString& path) {
  SlotPhotometry slot;
  if (!ReadPhotometricFile(slot, path.toStdString())) qFatal("cannot read %s", qPrintable(path));
  return slot;
}

QByteArray Head(const QString& path, int n) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(n);
}

QString chosenFile;
QString ChosenFile(QWidget*, const QString&, const QString&) {
  return chosenFile;
}

}  // namespace

// The rightmost and lowest pixel that is not white, in the image's own pixels.
QPoint DrawnExtent(const QImage& image) {
  QPoint far(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255))
        far = QPoint(std::max(far.x(), x), std::max(far.y(), y));
  return far;
}

class LuminaireDataSheetWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsTheSheetWithItsControls() {
    LuminaireDataSheetWindow window(Read(kFixture));
    QCOMPARE(window.windowTitle(), QStringLiteral("Luminaire Data: nadir_planes_differ_2002.ies"));
    QCOMPARE(Child<QCheckBox>(&window, "chPlane1")->text(), QStringLiteral("C0-C180"));
    QCOMPARE(Child<QCheckBox>(&window, "chPlane2")->text(), QStringLiteral("C90-C270"));
    for (const char* name : {"btnCopy", "btnSavePng", "btnSavePdf", "btnClose"})
      QVERIFY(Child<QPushButton>(&window, name)->isEnabled());
    QCOMPARE(qRound(window.Picture().width() / window.Picture().devicePixelRatio()), 620);
  }

  void zoomAndPlanesRedrawThePicture() {
    LuminaireDataSheetWindow window(Read(kFixture));
    const QImage first = window.Picture();
    Child<QSpinBox>(&window, "eZoom")->setValue(200);
    QCOMPARE(qRound(window.Picture().width() / window.Picture().devicePixelRatio()), 1240);
    // The zoom magnifies the page's own layout: what is drawn reaches twice as far to the right
    // and down as at 100 %, and half as far at 50 %.
    const QPoint far200 = DrawnExtent(window.Picture());
    Child<QSpinBox>(&window, "eZoom")->setValue(50);
    const QPoint far50 = DrawnExtent(window.Picture());
    Child<QSpinBox>(&window, "eZoom")->setValue(100);
    const QPoint far100 = DrawnExtent(window.Picture());
    QVERIFY2(
        std::abs(far200.x() - 2 * far100.x()) <= 4 && std::abs(far200.y() - 2 * far100.y()) <= 4,
        qPrintable(QStringLiteral("%1,%2 at 200 %, %3,%4 at 100 %")
                       .arg(far200.x())
                       .arg(far200.y())
                       .arg(far100.x())
                       .arg(far100.y())));
    QVERIFY2(std::abs(2 * far50.x() - far100.x()) <= 4 && std::abs(2 * far50.y() - far100.y()) <= 4,
             qPrintable(QStringLiteral("%1,%2 at 50 %, %3,%4 at 100 %")
                            .arg(far50.x())
                            .arg(far50.y())
                            .arg(far100.x())
                            .arg(far100.y())));
    QCOMPARE(window.Picture(), first);
    Child<QCheckBox>(&window, "chPlane2")->setChecked(false);
    QVERIFY(window.Picture() != first);
  }

  void savesPngAndPdf() {
    QTemporaryDir dir;
    QString asked;
    LuminaireDataSheetWindow window(
        Read(kFixture), [&](QWidget*, const QString& title, const QString&, const QString& name) {
          asked = title + QStringLiteral(" / ") + name;
          return dir.filePath(name);
        });
    Child<QPushButton>(&window, "btnSavePng")->click();
    QCOMPARE(asked, QStringLiteral("Save Data Sheet as PNG / nadir_planes_differ_2002.png"));
    QCOMPARE(Head(dir.filePath(QStringLiteral("nadir_planes_differ_2002.png")), 4),
             QByteArray("\x89PNG"));
    Child<QPushButton>(&window, "btnSavePdf")->click();
    QCOMPARE(Head(dir.filePath(QStringLiteral("nadir_planes_differ_2002.pdf")), 5),
             QByteArray("%PDF-"));
  }

  void theRoadwayOpensTheSheetOfItsFile() {
    auto model = std::make_unique<ProjectModel>();
    RoadwayDialog dialog(*model, ChosenFile);
    dialog.show();
    QPushButton* data = Child<QPushButton>(&dialog, "btnLuminaireData");
    QVERIFY(!data->isEnabled());
    chosenFile = QFileInfo(kFixture).canonicalFilePath();
    Child<QPushButton>(&dialog, "btnSelect")->click();
    QVERIFY(data->isEnabled());
    QString title;
    ModalScript script;
    script.Then([&title](QWidget* w) {
      if (qobject_cast<LuminaireDataSheetWindow*>(w)) title = w->windowTitle();
      ModalScript::Close(w);
    });
    ModalScript::ClickLater(data);
    QTRY_VERIFY(script.Done());
    QCOMPARE(title, QStringLiteral("Luminaire Data: nadir_planes_differ_2002.ies"));
  }

  // From the outdoor editor the sheet of a floodlight type gives its uplight at every tilt the
  // area's placements mount it at.
  void theOutdoorEditorShowsTheUplightAsMounted() {
    auto model = std::make_unique<ProjectModel>();
    model->OutdoorAreaWidth = 30.0f;
    model->OutdoorAreaLength = 20.0f;
    model->OutDoorType = OutdoorType::CustomArea;
    AdoptCustomArea(*model);
    model->Slots[27] = Read(QStringLiteral(VELTARO_TEST_DATA_DIR "/ies/typeb_half_2002.ies"));
    PlacementList& list = model->List(CalcKind::CustomArea);
    list.Count = 3;
    const float tilts[] = {30.0f, 0.0f, 30.0f};
    for (int i = 0; i < 3; ++i) {
      list[i].x = 5.0f + 5.0f * static_cast<float>(i);
      list[i].y = 5.0f;
      list[i].MountingHeight = 8.0f;
      list[i].Slot = 27;
      list[i].Tilt = tilts[i];
    }
    OutdoorPlacementEditor editor(*model);
    editor.show();
    QPushButton* data = Child<QPushButton>(&editor, "btnLuminaireData1");
    QVERIFY(data->isEnabled());
    std::vector<double> shown;
    ModalScript script;
    script.Then([&shown](QWidget* w) {
      if (auto* sheet = qobject_cast<LuminaireDataSheetWindow*>(w))
        for (const DataSheetOptions::MountedUplight& m : sheet->Options().mountedUplight)
          shown.push_back(m.tilt);
      ModalScript::Close(w);
    });
    ModalScript::ClickLater(data);
    QTRY_VERIFY(script.Done());
    QCOMPARE(shown, (std::vector<double>{0.0, 30.0}));
  }
};

QTEST_MAIN(LuminaireDataSheetWindowTest)
#include "LuminaireDataSheetWindowTest.moc"
