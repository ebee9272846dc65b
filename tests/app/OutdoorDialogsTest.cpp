#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "app/help/HelpViewer.h"
#include "app/outdoor/CustomAreaDialog.h"
#include "app/outdoor/OutdoorTypeDialog.h"
#include "app/outdoor/SportsFieldDialog.h"
#include "engine/core/ProjectModel.h"
#include "tests/app/ModalScript.h"

using namespace veltaro;
using namespace veltaro::app;

namespace {

QRadioButton* Radio(QWidget* in, const QString& name) {
  return Find<QRadioButton>(in, name);
}

// A click on the round button itself: a radio button takes clicks on its mark and label only.
void ClickRadio(QRadioButton* radio) {
  QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
}

void Type(QWidget* in, const char* name, const QString& text) {
  QLineEdit* edit = Find<QLineEdit>(in, name);
  edit->clear();
  QTest::keyClicks(edit, text);
}

// The help topic a dialog's Help button opened.
int HelpTopicOpenedBy(QDialog& dialog) {
  QTest::mouseClick(Find<QPushButton>(&dialog, "btnHelp"), Qt::LeftButton);
  auto* viewer = dialog.findChild<HelpViewer*>();
  const int topic = viewer ? viewer->Topic() : -1;
  if (viewer) viewer->close();
  return topic;
}

}  // namespace

class OutdoorDialogsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { model = std::make_unique<ProjectModel>(); }

  void typeDialogWorksFromTheKeyboard() {
    model->OutDoorType = OutdoorType::Roadway;
    {
      OutdoorTypeDialog dialog(*model);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Outdoor Type"));
      QVERIFY(Radio(&dialog, "rOutDoorType1")->isChecked());
      // The keyboard is on the choice: arrows move it, Return confirms.
      QCOMPARE(dialog.focusWidget(), Radio(&dialog, "rOutDoorType1"));
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
      QVERIFY(Radio(&dialog, "rOutDoorType3")->isChecked());
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(model->OutDoorType, OutdoorType::BuildingExterior);
    {
      OutdoorTypeDialog dialog(*model);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Up);
      QCOMPARE(HelpTopicOpenedBy(dialog), 7);
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(model->OutDoorType, OutdoorType::BuildingExterior);
  }

  void areaDialogChecksLengthThenWidth_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("length 0, width empty") << "0"
                                           << ""
                                           << "Please make length greater than zero"
                                           << "eLength";
    QTest::newRow("length -5") << "-5"
                               << "12"
                               << "Please make length greater than zero"
                               << "eLength";
    QTest::newRow("length empty") << ""
                                  << "12"
                                  << "Please make length greater than zero"
                                  << "eLength";
    QTest::newRow("width empty") << "10"
                                 << ""
                                 << "Please make width greater than zero"
                                 << "eWidth";
    QTest::newRow("width not a number") << "10"
                                        << "1x"
                                        << "'1x' is not a valid floating point value"
                                        << "eWidth";
  }

  void areaDialogChecksLengthThenWidth() {
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    model->OutdoorAreaWidth = 7.0f;
    CustomAreaDialog dialog(*model, 20.0f, 30.0f);
    dialog.show();
    Type(&dialog, "eLength", length);
    Type(&dialog, "eWidth", width);
    ModalScript poller;
    poller.ThenBox(message);
    QTest::mouseClick(Find<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
    QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.focusWidget(), Find<QLineEdit>(&dialog, focus));
    QCOMPARE(model->OutdoorAreaWidth, 7.0f);
  }

  void areaDialogFiltersTheLengthAndKeepsShownValues() {
    CustomAreaDialog dialog(*model, 12.345f, 40.0f);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Horizontal Outdoor Area"));
    QLineEdit* length = Find<QLineEdit>(&dialog, "eLength");
    QCOMPARE(dialog.focusWidget(), length);
    QCOMPARE(length->text(), QStringLiteral("12.3"));
    QCOMPARE(Find<QLineEdit>(&dialog, "eWidth")->text(), QStringLiteral("40.0"));
    // A refused key puts back the text and the caret from before it.
    length->setCursorPosition(2);
    QTest::keyClicks(length, "x");
    QCOMPARE(length->text(), QStringLiteral("12.3"));
    QCOMPARE(length->cursorPosition(), 2);
    QTest::keyClicks(length, "5");
    QCOMPARE(length->text(), QStringLiteral("125.3"));
    QCOMPARE(length->cursorPosition(), 3);
    QTest::keyClicks(length, ".");  // a second point
    QCOMPARE(length->text(), QStringLiteral("125.3"));
    // The width takes anything until OK.
    Type(&dialog, "eWidth", "4a");
    QCOMPARE(Find<QLineEdit>(&dialog, "eWidth")->text(), QStringLiteral("4a"));
    Type(&dialog, "eWidth", "40.0");
    QTest::keyClick(Find<QLineEdit>(&dialog, "eWidth"), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model->OutdoorAreaLength, 125.3f);
    // Left as shown, the width keeps its exact value rather than its three figures.
    QCOMPARE(model->OutdoorAreaWidth, 40.0f);
    {
      CustomAreaDialog again(*model, 12.345f, 7.777f);
      again.show();
      QTest::mouseClick(Find<QPushButton>(&again, "btnOK"), Qt::LeftButton);
    }
    QCOMPARE(model->OutdoorAreaLength, 12.345f);
    QCOMPARE(model->OutdoorAreaWidth, 7.777f);
  }

  void areaDialogRelabelledForTheWall() {
    CustomAreaDialog dialog(*model, 0.0f, 0.0f);
    QCOMPARE(Find<QLabel>(&dialog, "Label1")->text(),
             QStringLiteral("Please enter dimensions of Custom Horizontal Outdoor Area:"));
    QCOMPARE(HelpTopicOpenedBy(dialog), 11);
    dialog.RelabelForBuildingWall();
    dialog.show();
    QCOMPARE(Find<QLabel>(&dialog, "Label1")->text(),
             QStringLiteral("Please enter dimensions of Building Exterior Wall:"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Building Exterior Wall"));
    QCOMPARE(QString(Find<QLabel>(&dialog, "Label2")->text()).remove(QLatin1Char('&')),
             QStringLiteral("Height:"));
    QCOMPARE(HelpTopicOpenedBy(dialog), 12);
    // The height stands in the length field, with the length's message.
    ModalScript poller;
    poller.ThenBox(QStringLiteral("Please make length greater than zero"));
    QTest::mouseClick(Find<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
    QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    Type(&dialog, "eLength", "15");
    Type(&dialog, "eWidth", "25");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(model->OutdoorAreaLength, 0.0f);
  }

  void sportsDialogTwoColumnsAndItsPages() {
    model->SportsType = SportsType::Basketball;
    model->TennisNumCourts = 4;
    model->VolleyBallNumCourts = 1;
    model->BasketBallNumCourts = 3;
    SportsFieldDialog dialog(*model);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sports Field"));
    auto* pages = Find<QStackedWidget>(&dialog, "PageControl");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tBasketball"));
    QVERIFY(Radio(&dialog, "tCourts4")->isChecked());
    QVERIFY(Radio(&dialog, "vCourts1")->isChecked());
    QVERIFY(Radio(&dialog, "bCourts3")->isChecked());
    // Tennis, volleyball and football with track down the first column; basketball and football
    // down the second.
    const int left = Radio(&dialog, "rSportsType0")->x();
    QCOMPARE(Radio(&dialog, "rSportsType1")->x(), left);
    QCOMPARE(Radio(&dialog, "rSportsType2")->x(), left);
    QVERIFY(Radio(&dialog, "rSportsType3")->x() > left);
    QCOMPARE(Radio(&dialog, "rSportsType4")->x(), Radio(&dialog, "rSportsType3")->x());
    QCOMPARE(Radio(&dialog, "rSportsType3")->y(), Radio(&dialog, "rSportsType0")->y());
    // The keyboard starts on the sport.
    QCOMPARE(dialog.focusWidget(), Radio(&dialog, "rSportsType3"));
    QCOMPARE(HelpTopicOpenedBy(dialog), 8);
    ClickRadio(Radio(&dialog, "rSportsType2"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tFootballRunning"));
    ClickRadio(Radio(&dialog, "rSportsType1"));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("tVolleyball"));
    ClickRadio(Radio(&dialog, "vCourts3"));
    QTest::mouseClick(Find<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model->SportsType, SportsType::Volleyball);
    QCOMPARE(model->VolleyBallNumCourts, 3);
    QCOMPARE(model->TennisNumCourts, 4);
    QCOMPARE(model->OutdoorAreaWidth, 24.0f);
    QCOMPARE(model->OutdoorAreaLength, 39.0f);
  }

  void sportsDialogWithoutACourtCount() {
    // A project without the count: the group has no choice, and OK asks for one.
    model->SportsType = SportsType::Tennis;
    model->TennisNumCourts = 0;
    SportsFieldDialog dialog(*model);
    dialog.show();
    for (int n = 1; n <= 4; ++n)
      QVERIFY(!Radio(&dialog, QStringLiteral("tCourts%1").arg(n))->isChecked());
    ModalScript poller;
    poller.ThenBox(QStringLiteral("Please choose the Number of Courts."));
    QTest::mouseClick(Find<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
    QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    QVERIFY(dialog.isVisible());
    ClickRadio(Radio(&dialog, "tCourts3"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model->TennisNumCourts, 3);
    QCOMPARE(model->OutdoorAreaLength, 46.8f);
  }

 private:
  std::unique_ptr<ProjectModel> model;
};

QTEST_MAIN(OutdoorDialogsTest)
#include "OutdoorDialogsTest.moc"
