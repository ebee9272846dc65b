// The roadway dialog's road lighting fields: shown from the project, taken at OK, refused with
// their message and nothing changed.

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "app/outdoor/RoadwayDialog.h"
#include "engine/core/ProjectModel.h"
#include "engine/core/RoadDescription.h"
#include "engine/core/RoadSurface.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/photometry/IESReader.h"
#include "engine/road/RoadField.h"
#include "tests/app/ModalScript.h"
#include "tests/app/OutdoorTestSupport.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

std::unique_ptr<ProjectModel> ModelWithLuminaire() {
  auto model = std::make_unique<ProjectModel>();
  const QString file = QFileInfo(QStringLiteral(VELTARO_TEST_DATA_DIR "/../../examples/VX-R5.IES"))
                           .canonicalFilePath();
  const Status read = ReadIESFile(model->Slots[kRoadwaySlot], file.toStdString());
  if (!read) qFatal("cannot read the road luminaire: %s", read.message.text.c_str());
  return model;
}

QString NoFile(QWidget*, const QString&, const QString&) {
  return {};
}

void SetText(QWidget* dialog, const char* name, const QString& text) {
  Find<QLineEdit>(dialog, QString::fromLatin1(name))->setText(text);
}

void ClickOk(QWidget* dialog) {
  QTest::mouseClick(Find<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
}

}  // namespace

class RoadLightingFieldsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsTheProjectsRoadDescription() {
    auto model = ModelWithLuminaire();
    model->Road.Lanes = 3;
    model->Road.Surface = "R2";
    model->Road.ObserverAge = 45.0f;
    model->Road.LightingClass = "M4";
    model->Road.C0Rotation = 90.0f;
    RoadwayDialog dialog(*model, NoFile);
    dialog.show();
    QCOMPARE(Find<QLineEdit>(&dialog, "eLanes")->text(), QStringLiteral("3"));
    QCOMPARE(Find<QComboBox>(&dialog, "cbSurface")->currentText(), QStringLiteral("R2"));
    QCOMPARE(Find<QLineEdit>(&dialog, "eAge")->text(), QStringLiteral("45"));
    QCOMPARE(Find<QComboBox>(&dialog, "cbClass")->currentText(), QStringLiteral("M4"));
    QCOMPARE(Find<QLineEdit>(&dialog, "eC0Rotation")->text(), QStringLiteral("90"));
    // The class list is the requirement table's, after "none".
    QComboBox* classes = Find<QComboBox>(&dialog, "cbClass");
    QCOMPARE(classes->itemText(0), QStringLiteral("none"));
    QVERIFY(classes->findText(QStringLiteral("P6")) > 0);
  }

  void okTakesTheRoadLighting() {
    auto model = ModelWithLuminaire();
    RoadwayDialog dialog(*model, NoFile);
    dialog.show();
    SetText(&dialog, "eLanes", QStringLiteral("4"));
    Find<QComboBox>(&dialog, "cbSurface")->setCurrentText(QStringLiteral("R4"));
    SetText(&dialog, "eAge", QStringLiteral("60"));
    Find<QComboBox>(&dialog, "cbClass")->setCurrentText(QStringLiteral("M2"));
    SetText(&dialog, "eC0Rotation", QStringLiteral("-90"));
    ClickOk(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model->Road.Lanes, 4);
    QCOMPARE(model->Road.Surface, std::string("R4"));
    QCOMPARE(model->Road.ObserverAge, 60.0f);
    QCOMPARE(model->Road.LightingClass, std::string("M2"));
    QCOMPARE(model->Road.C0Rotation, -90.0f);
  }

  void badInputIsRefusedAndNothingChanges_data() {
    QTest::addColumn<QString>("lanes");
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QString>("q0");
    QTest::addColumn<QString>("message");
    QTest::newRow("no lane") << "0"
                             << "R3"
                             << "0" << QString::fromUtf8(kTooFewLanes.data());
    QTest::newRow("half a lane") << "1.5"
                                 << "R3"
                                 << "0" << QString::fromUtf8(kLanesNotWhole.data());
    QTest::newRow("negative Q0") << "2"
                                 << "R3"
                                 << "-0.1" << QString::fromUtf8(kQ0NotPositive.data());
    QTest::newRow("table file without Q0") << "2"
                                           << "/no/such/surface.csv"
                                           << "0" << QString::fromUtf8(kQ0NotPositive.data());
  }

  void badInputIsRefusedAndNothingChanges() {
    QFETCH(QString, lanes);
    QFETCH(QString, surface);
    QFETCH(QString, q0);
    QFETCH(QString, message);
    auto model = ModelWithLuminaire();
    const RoadDescription before = model->Road;
    RoadwayDialog dialog(*model, NoFile);
    dialog.show();
    SetText(&dialog, "eLanes", lanes);
    Find<QComboBox>(&dialog, "cbSurface")->setCurrentText(surface);
    SetText(&dialog, "eQ0", q0);
    QString seen;
    {
      ModalScript script;
      script.ThenMessage(&seen);
      ClickOk(&dialog);
      QTRY_VERIFY2(script.Done(), qPrintable(script.Report()));
    }
    QVERIFY2(seen.startsWith(message), qPrintable(seen));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(model->Road.Lanes, before.Lanes);
    QCOMPARE(model->Road.Surface, before.Surface);
    QCOMPARE(model->List(CalcKind::Roadway).Count, 0);
  }

  void aFieldNoLuminaireReachesIsRefused() {
    auto model = ModelWithLuminaire();
    model->RoadWay.MountingHeight = 0.1f;  // its luminaires reach 1.2 m
    RoadwayDialog dialog(*model, NoFile);
    dialog.show();
    QString seen;
    {
      ModalScript script;
      script.ThenMessage(&seen);
      ClickOk(&dialog);
      QTRY_VERIFY2(script.Done(), qPrintable(script.Report()));
    }
    QCOMPARE(seen, QString::fromUtf8(kNoLuminaireInReach.data()));
    QVERIFY(dialog.isVisible());
    QCOMPARE(model->List(CalcKind::Roadway).Count, 0);
  }
};

QTEST_MAIN(RoadLightingFieldsTest)
#include "RoadLightingFieldsTest.moc"
