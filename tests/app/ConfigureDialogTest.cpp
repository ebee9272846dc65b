#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

#include "app/settings/ConfigureDialog.h"
#include "engine/core/DecimalText.h"
#include "engine/core/ProjectModel.h"
#include "tests/app/ModalScript.h"

using veltaro::ProjectModel;
using veltaro::app::ConfigureDialog;

class ConfigDialogTest : public QObject {
  Q_OBJECT

 private:
  template <class T>
  static T* Child(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }

  static void Type(QWidget* dialog, const QString& w, const QString& c, const QString& f,
                   const QString& maint) {
    Child<QLineEdit>(dialog, "w")->setText(w);
    Child<QLineEdit>(dialog, "c")->setText(c);
    Child<QLineEdit>(dialog, "f")->setText(f);
    Child<QLineEdit>(dialog, "Maint")->setText(maint);
  }

 private Q_SLOTS:
  void opensWithTheModelValues() {
    auto model = std::make_unique<ProjectModel>();
    model->xCalcs = 40;
    model->yCalcs = 120;
    model->WallsReflectance = 0.5f;
    model->CeilingReflectance = 0.7f;
    model->FloorReflectance = 0.25f;
    model->MaintainanceFactor = 1.0f;
    model->IsoLGrey = true;
    model->CIEOrient = true;
    ConfigureDialog dialog(*model);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure"));
    QCOMPARE(Child<QSpinBox>(&dialog, "WidCalc")->value(), 40);
    QCOMPARE(Child<QSpinBox>(&dialog, "LenCalc")->value(), 120);
    QCOMPARE(Child<QLineEdit>(&dialog, "w")->text(), QStringLiteral("0.500"));
    QCOMPARE(Child<QLineEdit>(&dialog, "c")->text(), QStringLiteral("0.700"));
    QCOMPARE(Child<QLineEdit>(&dialog, "f")->text(), QStringLiteral("0.250"));
    QCOMPARE(Child<QLineEdit>(&dialog, "Maint")->text(), QStringLiteral("1.000"));
    QVERIFY(Child<QRadioButton>(&dialog, "rGreyScale")->isChecked());
    QVERIFY(!Child<QRadioButton>(&dialog, "rLines")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "chDrawDims")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "chCIE")->isChecked());
  }

  void gridSpinBoxesKeepToTheirRangeAndSteps() {
    auto model = std::make_unique<ProjectModel>();
    ConfigureDialog dialog(*model);
    for (const char* name : {"WidCalc", "LenCalc"}) {
      auto* spin = Child<QSpinBox>(&dialog, name);
      QVERIFY(spin->findChild<QLineEdit*>()->isReadOnly());
      spin->setValue(490);
      spin->stepUp();
      QCOMPARE(spin->value(), 500);
      spin->stepUp();
      QCOMPARE(spin->value(), 500);
      spin->setValue(20);
      spin->stepDown();
      QCOMPARE(spin->value(), 10);
      spin->stepDown();
      QCOMPARE(spin->value(), 10);
    }
  }

  void refusesInTheOrderOfItsChecks_data() {
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("maint");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");  // the field to correct
    QTest::addColumn<QString>("detail");   // what the box says under its text
    // Each row is wrong in more than one way where that shows which check comes first.
    QTest::newRow("wall before ceiling") << "abc"
                                         << "x"
                                         << "0.2"
                                         << "1"
                                         << "Invalid wall reflectance"
                                         << "w"
                                         << "";
    QTest::newRow("empty ceiling") << "0.5"
                                   << ""
                                   << "0.2"
                                   << "1"
                                   << "Invalid ceiling reflectance"
                                   << "c"
                                   << "";
    QTest::newRow("floor without digit") << "0.5"
                                         << "0.8"
                                         << "-"
                                         << "1"
                                         << "Invalid floor reflectance"
                                         << "f"
                                         << "";
    QTest::newRow("floor with comma") << "0.5"
                                      << "0.8"
                                      << "0,2"
                                      << "1"
                                      << "Invalid floor reflectance"
                                      << "f"
                                      << "";
    QTest::newRow("empty maintenance") << "0.5"
                                       << "0.8"
                                       << "0.2"
                                       << ""
                                       << "Invalid Maintainance Factor"
                                       << "Maint"
                                       << "";
    QTest::newRow("number test before range") << "2"
                                              << "0.8"
                                              << "0.2"
                                              << "x"
                                              << "Invalid Maintainance Factor"
                                              << "Maint"
                                              << "";
    QTest::newRow("wall above 1") << "1.01"
                                  << "0.8"
                                  << "0.2"
                                  << "1"
                                  << "Can't have reflectance > 1!"
                                  << "w"
                                  << "Wall reflectance: 1.01";
    QTest::newRow("above 1 before below 0") << "-0.1"
                                            << "2"
                                            << "0.2"
                                            << "1"
                                            << "Can't have reflectance > 1!"
                                            << "c"
                                            << "Ceiling reflectance: 2";
    QTest::newRow("floor above 1 before factor") << "0.5"
                                                 << "0.8"
                                                 << "1.5"
                                                 << "0"
                                                 << "Can't have reflectance > 1!"
                                                 << "f"
                                                 << "Floor reflectance: 1.5";
    QTest::newRow("wall below 0") << "-0.1"
                                  << "0.8"
                                  << "0.2"
                                  << "1"
                                  << "Can't have reflectance < 0!"
                                  << "w"
                                  << "Wall reflectance: -0.1";
    QTest::newRow("factor above 1") << "0.5"
                                    << "0.8"
                                    << "0.2"
                                    << "1.2"
                                    << "Can't have Maintainance Factor > 1!"
                                    << "Maint"
                                    << "";
    QTest::newRow("factor 0") << "0.5"
                              << "0.8"
                              << "0.2"
                              << "0"
                              << "Can't have Maintainance Factor <= 0!"
                              << "Maint"
                              << "";
    QTest::newRow("factor negative") << "0.5"
                                     << "0.8"
                                     << "0.2"
                                     << "-0.5"
                                     << "Can't have Maintainance Factor <= 0!"
                                     << "Maint"
                                     << "";
  }

  void refusesInTheOrderOfItsChecks() {
    QFETCH(QString, w);
    QFETCH(QString, c);
    QFETCH(QString, f);
    QFETCH(QString, maint);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    QFETCH(QString, detail);
    auto model = std::make_unique<ProjectModel>();
    const ProjectModel before = *model;
    ConfigureDialog dialog(*model);
    dialog.show();
    Child<QSpinBox>(&dialog, "WidCalc")->setValue(200);
    Type(&dialog, w, c, f, maint);

    QString shown;
    QString shownDetail;
    ModalScript poller;
    poller.Then([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        shown = box->text();
        shownDetail = box->informativeText();
      }
      ModalScript::Close(w);
    });
    Child<QPushButton>(&dialog, "btnOK")->click();

    QVERIFY(!poller.GaveUp());
    QCOMPARE(shown, message);
    QCOMPARE(shownDetail, detail);
    QCOMPARE(dialog.focusWidget(), Child<QLineEdit>(&dialog, focused.toLatin1().constData()));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    // The texts stay as typed and nothing reaches the model.
    QCOMPARE(Child<QLineEdit>(&dialog, "w")->text(), w);
    QCOMPARE(Child<QLineEdit>(&dialog, "Maint")->text(), maint);
    QCOMPARE(model->xCalcs, before.xCalcs);
    QCOMPARE(model->WallsReflectance, before.WallsReflectance);
    QCOMPARE(model->MaintainanceFactor, before.MaintainanceFactor);
  }

  // Each kind keeps its own quantity while others are chosen; OK stores them all.
  void quantitiesAreChosenKindByKind() {
    auto model = std::make_unique<ProjectModel>();
    model->QuantityOf(veltaro::CalcKind::Tennis).Kind =
        veltaro::CalculatedQuantity::HemisphericalIlluminance;
    ConfigureDialog dialog(*model);
    dialog.show();
    auto* kind = Child<QComboBox>(&dialog, "cbQuantityKind");
    auto* quantity = Child<QComboBox>(&dialog, "cbQuantity");
    kind->setCurrentIndex(static_cast<int>(veltaro::CalcKind::Tennis));
    QCOMPARE(quantity->currentIndex(),
             static_cast<int>(veltaro::CalculatedQuantity::HemisphericalIlluminance));
    QVERIFY(!Child<QLineEdit>(&dialog, "eAzimuth")->isEnabled());

    kind->setCurrentIndex(static_cast<int>(veltaro::CalcKind::Football));
    quantity->setCurrentIndex(static_cast<int>(veltaro::CalculatedQuantity::CameraIlluminance));
    QVERIFY(Child<QLineEdit>(&dialog, "eCameraX")->isEnabled());
    Child<QLineEdit>(&dialog, "eCameraX")->setText(QStringLiteral("55"));
    Child<QLineEdit>(&dialog, "eCameraY")->setText(QStringLiteral("-40"));
    Child<QLineEdit>(&dialog, "eCameraZ")->setText(QStringLiteral("15"));
    kind->setCurrentIndex(static_cast<int>(veltaro::CalcKind::IndoorPointByPoint));
    quantity->setCurrentIndex(static_cast<int>(veltaro::CalculatedQuantity::VerticalIlluminance));
    Child<QLineEdit>(&dialog, "eAzimuth")->setText(QStringLiteral("90"));
    Child<QLineEdit>(&dialog, "eQuantityHeight")->setText(QStringLiteral("1.6"));
    // The roadway keeps its own.
    kind->setCurrentIndex(static_cast<int>(veltaro::CalcKind::Roadway));
    QVERIFY(!quantity->isEnabled());
    QCOMPARE(quantity->currentIndex(), 0);

    ModalScript poller;
    Child<QPushButton>(&dialog, "btnOK")->click();
    QVERIFY(!poller.GaveUp());
    QCOMPARE(poller.Seen(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    using veltaro::QuantitySpelling;
    QCOMPARE(QuantitySpelling(model->QuantityOf(veltaro::CalcKind::Football)),
             std::string("camera:55,-40,15"));
    QCOMPARE(QuantitySpelling(model->QuantityOf(veltaro::CalcKind::Tennis)),
             std::string("hemispherical"));
    const veltaro::CalculationQuantity& indoor =
        model->QuantityOf(veltaro::CalcKind::IndoorPointByPoint);
    QCOMPARE(QuantitySpelling(indoor), std::string("vertical:90"));
    QVERIFY(indoor.Height.has_value());
    QCOMPARE(*indoor.Height, 1.6);
    QVERIFY(veltaro::IsPlainHorizontal(model->QuantityOf(veltaro::CalcKind::Roadway)));
  }

  // A field the quantity needs that is no number keeps the kind shown and the model unchanged.
  void aBadQuantityFieldIsRefused() {
    auto model = std::make_unique<ProjectModel>();
    ConfigureDialog dialog(*model);
    dialog.show();
    auto* kind = Child<QComboBox>(&dialog, "cbQuantityKind");
    kind->setCurrentIndex(static_cast<int>(veltaro::CalcKind::CustomArea));
    Child<QComboBox>(&dialog, "cbQuantity")
        ->setCurrentIndex(
            static_cast<int>(veltaro::CalculatedQuantity::SemiCylindricalIlluminance));
    Child<QLineEdit>(&dialog, "eAzimuth")->setText(QStringLiteral("north"));
    QString shown;
    ModalScript poller;
    poller.Then([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) shown = box->text();
      ModalScript::Close(w);
    });
    kind->setCurrentIndex(static_cast<int>(veltaro::CalcKind::Tennis));
    QVERIFY(!poller.GaveUp());
    QCOMPARE(shown, QStringLiteral("Invalid azimuth"));
    QCOMPARE(kind->currentIndex(), static_cast<int>(veltaro::CalcKind::CustomArea));
    QVERIFY(veltaro::IsPlainHorizontal(model->QuantityOf(veltaro::CalcKind::CustomArea)));
  }

  void okStoresEverythingAtTheLimits() {
    auto model = std::make_unique<ProjectModel>();
    ConfigureDialog dialog(*model);
    dialog.show();
    Child<QSpinBox>(&dialog, "WidCalc")->setValue(500);
    Child<QSpinBox>(&dialog, "LenCalc")->setValue(10);
    Type(&dialog, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("+.5"),
         QStringLiteral("1."));
    Child<QRadioButton>(&dialog, "rShading")->setChecked(true);
    Child<QCheckBox>(&dialog, "chDrawDims")->setChecked(true);
    ModalScript poller;  // no box is expected: one would make it give up
    Child<QPushButton>(&dialog, "btnOK")->click();
    QVERIFY(!poller.GaveUp());
    QCOMPARE(poller.Seen(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model->xCalcs, 500);
    QCOMPARE(model->yCalcs, 10);
    QCOMPARE(model->WallsReflectance, 1.0f);
    QCOMPARE(model->CeilingReflectance, 0.0f);
    QCOMPARE(model->FloorReflectance, 0.5f);
    QCOMPARE(model->MaintainanceFactor, 1.0f);
    QVERIFY(model->IsoLShade);
    QVERIFY(!model->IsoLGrey);
    QVERIFY(model->DrawSportsDims);
    QVERIFY(!model->CIEOrient);
  }

  void cancelChangesNothing() {
    auto model = std::make_unique<ProjectModel>();
    ConfigureDialog dialog(*model);
    dialog.show();
    Child<QSpinBox>(&dialog, "WidCalc")->setValue(300);
    Type(&dialog, QStringLiteral("0.1"), QStringLiteral("0.1"), QStringLiteral("0.1"),
         QStringLiteral("0.5"));
    Child<QPushButton>(&dialog, "btnCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(model->xCalcs, 100);
    QCOMPARE(model->WallsReflectance, 0.5f);
    QCOMPARE(model->MaintainanceFactor, 1.0f);
  }

  void interReflectionsChoiceAndPatchSize() {
    auto model = std::make_unique<ProjectModel>();
    {
      ConfigureDialog dialog(*model);
      // Zonal is what a project without the key computes; its patch size is not asked for.
      QVERIFY(Child<QRadioButton>(&dialog, "rZonal")->isChecked());
      QVERIFY(!Child<QLineEdit>(&dialog, "ePatchSize")->isEnabled());
      QVERIFY(!Child<QCheckBox>(&dialog, "chWorkPlaneReflects")->isEnabled());
      QVERIFY(!Child<QCheckBox>(&dialog, "chWorkPlaneReflects")->isChecked());
      QCOMPARE(Child<QLineEdit>(&dialog, "ePatchSize")->text(), QString());
      dialog.show();
      Child<QRadioButton>(&dialog, "rRadiosity")->setChecked(true);
      QVERIFY(Child<QLineEdit>(&dialog, "ePatchSize")->isEnabled());
      Child<QLineEdit>(&dialog, "ePatchSize")->setText(QStringLiteral("0.5"));
      QVERIFY(Child<QCheckBox>(&dialog, "chWorkPlaneReflects")->isEnabled());
      Child<QCheckBox>(&dialog, "chWorkPlaneReflects")->setChecked(true);
      Child<QPushButton>(&dialog, "btnOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QVERIFY(model->InterReflections == veltaro::InterReflectionModel::Radiosity);
      QCOMPARE(model->RadiosityPatchSize, 0.5f);
      QVERIFY(model->RadiosityWorkPlaneReflects);
    }
    ConfigureDialog again(*model);
    QVERIFY(Child<QRadioButton>(&again, "rRadiosity")->isChecked());
    QCOMPARE(Child<QLineEdit>(&again, "ePatchSize")->text(), QStringLiteral("0.500"));
    QVERIFY(Child<QCheckBox>(&again, "chWorkPlaneReflects")->isChecked());
    again.show();
    for (const auto& [typed, message] :
         {std::pair{QStringLiteral("abc"), QStringLiteral("Invalid patch size")},
          std::pair{QStringLiteral("-1"), QStringLiteral("Can't have patch size < 0!")}}) {
      Child<QLineEdit>(&again, "ePatchSize")->setText(typed);
      QString shown;
      ModalScript poller;
      poller.Then([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) shown = box->text();
        ModalScript::Close(w);
      });
      Child<QPushButton>(&again, "btnOK")->click();
      QVERIFY(!poller.GaveUp());
      QCOMPARE(shown, message);
      QCOMPARE(again.focusWidget(), Child<QLineEdit>(&again, "ePatchSize"));
      QCOMPARE(model->RadiosityPatchSize, 0.5f);
      QVERIFY(model->RadiosityWorkPlaneReflects);
    }
    // Empty is automatic again.
    Child<QLineEdit>(&again, "ePatchSize")->clear();
    Child<QRadioButton>(&again, "rZonal")->setChecked(true);
    Child<QPushButton>(&again, "btnOK")->click();
    QVERIFY(model->InterReflections == veltaro::InterReflectionModel::ZonalCavity);
    QCOMPARE(model->RadiosityPatchSize, 0.0f);
  }

  void fieldTextsConvertOnlyWhenTheyHoldANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "12" << true << 12.0;
    QTest::newRow("signed fraction") << "-12.5" << true << -12.5;
    QTest::newRow("plus and point") << "+.5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("leading zeros") << "007" << true << 7.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
    QTest::newRow("leading space") << " 1" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
  }

  void fieldTextsConvertOnlyWhenTheyHoldANumber() {
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(double, value);
    const auto parsed = veltaro::ParseDecimalText(text.toStdString());
    QCOMPARE(parsed.has_value(), converts);
    if (converts) QCOMPARE(*parsed, value);
  }
};

QTEST_MAIN(ConfigDialogTest)
#include "ConfigureDialogTest.moc"
