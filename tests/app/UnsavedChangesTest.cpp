// Unsaved work is never lost silently: New, Load, the history, Exit, closing the window and the
// end of the desktop session ask first, and each answer does what it says.

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "app/mainwindow/MainWindow.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "tests/app/ModalScript.h"

using veltaro::ProjectModel;
using veltaro::app::MainWindow;

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// The project's name as its file holds it.
QString NameInFile(const QString& path) {
  auto file = veltaro::ProfileFile::Load(path.toStdString());
  return file ? QString::fromStdString(file->ReadString("Project", "Name", "")) : QString();
}

void ChooseFile(QWidget* dialog, const QString& path) {
  auto* files = qobject_cast<QFileDialog*>(dialog);
  if (!files) return ModalScript::Close(dialog);
  files->setDirectory(QFileInfo(path).absolutePath());
  if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    name->setText(QFileInfo(path).fileName());
  static_cast<QDialog*>(files)->accept();
}

}  // namespace

class UnsavedChangesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  QString WriteProject(const QString& fileName, const std::string& name) {
    auto model = std::make_unique<ProjectModel>();
    model->Name = name;
    model->ProjectFileName = dir_.filePath(fileName).toStdString();
    if (!veltaro::WriteProjectFile(*model)) qFatal("cannot write %s", qPrintable(fileName));
    return dir_.filePath(fileName);
  }

  MainWindow::Options Options() const {
    MainWindow::Options options;
    options.settingsPath = dir_.filePath(QStringLiteral("Korvo.Ini")).toStdString();
    return options;
  }

 private Q_SLOTS:
  void init() {
    QFile::remove(dir_.filePath(QStringLiteral("Korvo.Ini")));
    QFile::remove(dir_.filePath(QStringLiteral("Recovery.KRV")));
  }

  void eachCommandAsksAndFollowsTheAnswer_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    for (const char* command : {"New1", "Load1", "History2", "Exit1", "close"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1 save").arg(command)))
          << QString::fromLatin1(command) << QMessageBox::Save;
      QTest::newRow(qPrintable(QStringLiteral("%1 discard").arg(command)))
          << QString::fromLatin1(command) << QMessageBox::Discard;
      QTest::newRow(qPrintable(QStringLiteral("%1 cancel").arg(command)))
          << QString::fromLatin1(command) << QMessageBox::Cancel;
    }
  }

  void eachCommandAsksAndFollowsTheAnswer() {
    QFETCH(QString, command);
    QFETCH(QMessageBox::StandardButton, answer);
    const QString quay = WriteProject(QStringLiteral("Quay.KRV"), "Quay");
    const QString pier = WriteProject(QStringLiteral("Pier.KRV"), "Pier");
    MainWindow window(Options());
    window.show();
    QVERIFY(window.OpenProject(pier));  // then second in the history
    QVERIFY(window.OpenProject(quay));
    QVERIFY(!window.IsModified());
    window.Model().Name = "Quay, edited";
    QVERIFY(window.IsModified());

    QString asked;
    bool fileDialog = false;
    ModalScript script;
    script.Then([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->button(answer)) return ModalScript::Close(w);
      asked = box->text();
      ModalScript::ClickLater(box->button(answer));
    });
    const bool goesOn = answer != QMessageBox::Cancel;
    if (command == QLatin1String("Load1") && goesOn)
      script.Then([&](QWidget* w) {
        fileDialog = true;
        ChooseFile(w, pier);
      });
    if (command == QLatin1String("close"))
      window.close();
    else
      window.findChild<QAction*>(command)->trigger();
    QTRY_COMPARE(script.Unhandled(), 0);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QCOMPARE(asked, QStringLiteral("Save changes to \"Quay, edited\"?"));

    // Save writes the project to its file; Discard and Cancel leave the file as it was.
    QCOMPARE(NameInFile(quay),
             answer == QMessageBox::Save ? QStringLiteral("Quay, edited") : QStringLiteral("Quay"));
    const bool ends = command == QLatin1String("Exit1") || command == QLatin1String("close");
    if (!goesOn) {
      // Cancel: the program as it was.
      QCOMPARE(window.Model().Name, std::string("Quay, edited"));
      QCOMPARE(window.Model().ProjectFileName, quay.toStdString());
      QVERIFY(window.IsModified());
      QVERIFY(window.isVisible());
      QVERIFY(!fileDialog);
      return;
    }
    if (ends) {
      QVERIFY(!window.isVisible());
    } else if (command == QLatin1String("New1")) {
      QCOMPARE(window.Model().Name, std::string("New Project"));
      QVERIFY(window.Model().ProjectFileName.empty());
      QVERIFY(!window.IsModified());
    } else {
      QCOMPARE(window.Model().Name, std::string("Pier"));
      QCOMPARE(window.Model().ProjectFileName, pier.toStdString());
      QVERIFY(!window.IsModified());
    }
  }

  void aProjectNeverSavedAsksWhereToSaveIt() {
    const QString where = dir_.filePath(QStringLiteral("Harbour.KRV"));
    QFile::remove(where);
    MainWindow window(Options());
    window.show();
    window.Model().Name = "Harbour";
    ModalScript script;
    script.Then(ModalScript::Press(QMessageBox::Save)).Then([&](QWidget* w) {
      ChooseFile(w, where);
    });
    QVERIFY(window.close());
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QCOMPARE(NameInFile(where), QStringLiteral("Harbour"));

    // A save dialog given up keeps the window open: nothing was saved.
    MainWindow again(Options());
    again.show();
    again.Model().Name = "Harbour 2";
    ModalScript giveUp;
    giveUp.Then(ModalScript::Press(QMessageBox::Save)).Then([](QWidget* w) {
      ModalScript::Close(w);
    });
    QVERIFY(!again.close());
    QVERIFY2(giveUp.Done(), qPrintable(giveUp.Report()));
    QVERIFY(again.isVisible());
    QVERIFY(again.IsModified());
  }

  void theCaptionMarksUnsavedChanges() {
    const QString quay = WriteProject(QStringLiteral("Quay.KRV"), "Quay");
    MainWindow window(Options());
    window.show();
    QVERIFY(window.OpenProject(quay));
    QVERIFY(!window.isWindowModified());
    // A change through a menu command shows once the command is over.
    window.findChild<QAction*>(QStringLiteral("PlotTabulation1"))->trigger();
    QTRY_VERIFY(window.isWindowModified());
    // Undone by hand, it is what the file holds again.
    window.findChild<QAction*>(QStringLiteral("PlotTabulation1"))->trigger();
    QTRY_VERIFY(!window.isWindowModified());
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: Quay[*]"));
  }

  void theEndOfTheSessionAsksOrKeepsTheWork() {
    const QString quay = WriteProject(QStringLiteral("Quay.KRV"), "Quay");
    const QString recovery = dir_.filePath(QStringLiteral("Recovery.KRV"));
    {
      // Nobody may be asked: the work goes to the recovery file, and the session goes on.
      MainWindow window(Options());
      QVERIFY(window.OpenProject(quay));
      window.Model().Name = "Quay at logout";
      QVERIFY(window.SettleBeforeSessionEnds(false));
      QCOMPARE(NameInFile(recovery), QStringLiteral("Quay at logout"));
      QCOMPARE(NameInFile(quay), QStringLiteral("Quay"));
      window.Model().Name = "Quay";  // back as it was, so that closing asks nothing
    }
    QFile::remove(recovery);
    MainWindow window(Options());
    window.show();
    QVERIFY(window.OpenProject(quay));
    window.Model().Name = "Quay, edited";
    {
      // Cancel keeps the session from ending.
      ModalScript script;
      script.Then(ModalScript::Press(QMessageBox::Cancel));
      QVERIFY(!window.SettleBeforeSessionEnds(true));
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
    {
      // Discard lets it end, and the window then closes without asking again.
      ModalScript script;
      script.Then(ModalScript::Press(QMessageBox::Discard));
      QVERIFY(window.SettleBeforeSessionEnds(true));
      QVERIFY(window.close());
      QVERIFY2(script.Done(), qPrintable(script.Report()));
    }
    QCOMPARE(NameInFile(quay), QStringLiteral("Quay"));
    QVERIFY(!QFile::exists(recovery));
  }
};

QTEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
