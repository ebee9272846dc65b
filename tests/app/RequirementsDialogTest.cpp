// The requirements of a calculation as the configuration dialog reaches them, the maintenance
// factor built from its parts, and the rows a result window shows.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "app/results/ResultDiagrams.h"
#include "app/results/ResultWindow.h"
#include "app/settings/ConfigureDialog.h"
#include "app/settings/RequirementsDialog.h"
#include "engine/core/ProjectModel.h"
#include "tests/app/ModalScript.h"
#include "tests/support/ResultFixture.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

template <class T>
T* Child(QWidget* dialog, const char* name) {
  T* child = dialog->findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no control %s", name);
  return child;
}

}  // namespace

class RequirementsDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // A task of the shipped table: the row's values are shown, not to be typed over, and kept.
  void aTaskChosenFromTheTableShowsAndKeepsItsValues() {
    RequirementsDialog dialog(CalcKind::IndoorPointByPoint, {});
    dialog.show();
    QVERIFY(Child<QRadioButton>(&dialog, "rNone")->isChecked());
    Child<QRadioButton>(&dialog, "rTable")->click();
    auto* choice = Child<QComboBox>(&dialog, "cbChoice");
    choice->setCurrentIndex(choice->findText(QStringLiteral("Offices: technical drawing")));
    QCOMPARE(Child<QLineEdit>(&dialog, "eEm")->text(), QStringLiteral("750"));
    QCOMPARE(Child<QLineEdit>(&dialog, "eUGR")->text(), QStringLiteral("16"));
    QCOMPARE(Child<QLineEdit>(&dialog, "eEceiling")->text(), QStringLiteral("100"));
    QVERIFY(Child<QLineEdit>(&dialog, "eEm")->isReadOnly());
    QCOMPARE(Child<QLabel>(&dialog, "lSource")->text(),
             QStringLiteral("Offices: technical drawing, en12464-1-tasks.csv line 4"));
    Child<QPushButton>(&dialog, "btnOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const CalculationRequirements& kept = dialog.Requirements();
    QCOMPARE(kept.Choice, std::string("Offices: technical drawing"));
    QCOMPARE(*kept.Value(RequiredValue::Em), 750.0);
    QCOMPARE(*kept.Value(RequiredValue::Uo), 0.70);
  }

  // Typed values: a field that is no number is named, and the dialog stays open.
  void typedValuesAreCheckedAtOk() {
    RequirementsDialog dialog(CalcKind::CustomArea, {});
    dialog.show();
    QVERIFY(!Child<QRadioButton>(&dialog, "rTable")->isEnabled());
    Child<QRadioButton>(&dialog, "rTyped")->click();
    Child<QLineEdit>(&dialog, "eEm")->setText(QStringLiteral("20"));
    Child<QLineEdit>(&dialog, "eUo")->setText(QStringLiteral("x"));
    {
      ModalScript script;
      script.ThenBox(QStringLiteral("A required value must be a number of at least 0.: Uo: x"));
      Child<QPushButton>(&dialog, "btnOK")->click();
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
    QVERIFY(dialog.isVisible());
    Child<QLineEdit>(&dialog, "eUo")->setText(QStringLiteral("0.4"));
    Child<QPushButton>(&dialog, "btnOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(*dialog.Requirements().Value(RequiredValue::Em), 20.0);
    QCOMPARE(*dialog.Requirements().Value(RequiredValue::Uo), 0.4);
    QVERIFY(dialog.Requirements().Table.empty());
  }

  // The configuration dialog opens it for the calculation it shows and stores what it kept at
  // OK; the roadway's class becomes the class its road lighting checks.
  void theConfigurationDialogKeepsEachCalculationsRequirements() {
    auto model = std::make_unique<ProjectModel>();
    ConfigureDialog dialog(*model);
    dialog.show();
    auto* kind = Child<QComboBox>(&dialog, "cbQuantityKind");
    kind->setCurrentIndex(static_cast<int>(CalcKind::Roadway));
    ModalScript script;
    script.Then([](QWidget* w) {
      auto* requirements = qobject_cast<RequirementsDialog*>(w);
      if (!requirements) return ModalScript::Close(w);
      Child<QRadioButton>(requirements, "rTable")->click();
      auto* choice = Child<QComboBox>(requirements, "cbChoice");
      choice->setCurrentIndex(choice->findText(QStringLiteral("M4")));
      Child<QPushButton>(requirements, "btnOK")->click();
    });
    Child<QPushButton>(&dialog, "btnRequirements")->click();
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QVERIFY(model->RequirementsOf(CalcKind::Roadway).Empty());  // nothing before OK
    Child<QPushButton>(&dialog, "btnOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const CalculationRequirements& road = model->RequirementsOf(CalcKind::Roadway);
    QCOMPARE(road.Choice, std::string("M4"));
    QCOMPARE(road.ClassValues.front(), 0.75);
    QCOMPARE(model->Road.LightingClass, std::string("M4"));
  }

  // Built from its parts, the factor shows their product and the model keeps both.
  void theMaintenanceFactorIsTheProductOfThePartsTyped() {
    auto model = std::make_unique<ProjectModel>();
    ConfigureDialog dialog(*model);
    dialog.show();
    QVERIFY(!Child<QLineEdit>(&dialog, "eLampSurvival")->isEnabled());
    Child<QCheckBox>(&dialog, "chMaintParts")->click();
    QVERIFY(Child<QLineEdit>(&dialog, "Maint")->isReadOnly());
    const char* names[] = {"eLampLumenMaintenance", "eLampSurvival", "eLuminaireMaintenance",
                           "eRoomSurfaceMaintenance"};
    const char* texts[] = {"0.9", "0.95", "0.85", "0.9"};
    for (int i = 0; i < 4; ++i) {
      auto* part = Child<QLineEdit>(&dialog, names[i]);
      part->clear();
      QTest::keyClicks(part, QString::fromLatin1(texts[i]));
    }
    // 0.9 x 0.95 x 0.85 x 0.9 = 0.654075
    QCOMPARE(Child<QLineEdit>(&dialog, "Maint")->text(), QStringLiteral("0.654"));
    Child<QPushButton>(&dialog, "btnOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(model->MaintenanceFromParts);
    QCOMPARE(model->MaintenanceParts.LampSurvival, 0.95f);
    QCOMPARE(model->MaintainanceFactor, static_cast<float>(0.9 * 0.95 * 0.85 * 0.9));
  }

  void aPartOutOfRangeIsRefusedAndNothingIsStored() {
    auto model = std::make_unique<ProjectModel>();
    model->MaintainanceFactor = 0.8f;
    ConfigureDialog dialog(*model);
    dialog.show();
    Child<QCheckBox>(&dialog, "chMaintParts")->click();
    Child<QLineEdit>(&dialog, "eLuminaireMaintenance")->setText(QStringLiteral("1.2"));
    ModalScript script;
    script.ThenBox(
        QStringLiteral("Can't have Maintenance Factor > 1!: Luminaire maintenance: 1.2"));
    Child<QPushButton>(&dialog, "btnOK")->click();
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QVERIFY(dialog.isVisible());
    QVERIFY(!model->MaintenanceFromParts);
    QCOMPARE(model->MaintainanceFactor, 0.8f);
  }

  // Each result window shows the result's rows under its diagram, a row not checked with why.
  void theResultWindowShowsTheRequirementRows() {
    auto result = std::make_shared<CalculationResult>(testing::MakeResult(
        10, 10, 4.0f, 3.0f, [](int, int i) { return 400.0f + 20.0f * static_cast<float>(i); }));
    result->CalcCaption = "Point-by-Point Layout (Indoor)";
    RequirementCheck em;
    em.Criterion = "Em";
    em.CheckedOn = "Horizontal illuminance on the work plane at 0.80 m";
    em.Unit = "lx";
    em.Reached = 490.0;
    em.Required = 500.0;
    RequirementCheck ez = em;
    ez.Criterion = "Ez";
    ez.Reached = 0.0;
    ez.Required = 150.0;
    ez.NotChecked =
        "The grid gives the horizontal illuminance; Ez needs a grid of the cylindrical "
        "illuminance.";
    em.Source = ez.Source = "typed values";
    result->Requirements = {em, ez};
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    ResultWindow* w = ShowIsoLux(&area, result, false, false, nullptr);
    auto* table = w->findChild<QTableWidget*>(QStringLiteral("tblRequirements"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    const auto cell = [table](int r, int c) { return table->item(r, c)->text(); };
    QCOMPARE(cell(0, 0), QStringLiteral("Em"));
    QCOMPARE(cell(0, 1), QStringLiteral("490 lx"));
    QCOMPARE(cell(0, 2), QStringLiteral("\u2265 500 lx"));
    QCOMPARE(cell(0, 3), QStringLiteral("FAIL"));
    QCOMPARE(cell(0, 4), QStringLiteral("Horizontal illuminance on the work plane at 0.80 m"));
    QCOMPARE(cell(0, 5), QStringLiteral("typed values"));
    QCOMPARE(cell(1, 1), QStringLiteral("-"));
    QCOMPARE(cell(1, 3), QStringLiteral("not checked"));
    QVERIFY(
        cell(1, 4).endsWith(QStringLiteral(": The grid gives the horizontal illuminance; Ez "
                                           "needs a grid of the cylindrical illuminance.")));
    QVERIFY(w->Image()->height() > table->height());

    // A result without requirements shows its diagram alone, as it always did.
    result->Requirements.clear();
    ResultWindow* plain = ShowIsoLux(&area, result, false, false, nullptr);
    QVERIFY(!plain->findChild<QTableWidget*>(QStringLiteral("tblRequirements")));
  }
};

QTEST_MAIN(RequirementsDialogTest)
#include "RequirementsDialogTest.moc"
