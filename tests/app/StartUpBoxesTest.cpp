#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>

#include "app/help/HelpTopics.h"
#include "app/help/HelpViewer.h"
#include "app/mainwindow/MainWindow.h"
#include "app/outdoor/WhichCourtBox.h"
#include "app/progress/ProgressWindow.h"
#include "app/project/ProjectDescriptionDialog.h"
#include "app/settings/ConfigureDialog.h"
#include "app/startup/AboutBox.h"
#include "app/startup/IndoorOutdoorBox.h"
#include "app/startup/NewProjectBox.h"
#include "app/widgets/FieldConversion.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/ProposedProjectName.h"
#include "tests/app/ModalScript.h"

using namespace veltaro::app;

namespace {
QByteArray shutDownMarker;
void MarkShutDown() {
  if (std::FILE* f = std::fopen(shutDownMarker.constData(), "w")) std::fclose(f);
}
}  // namespace

Q_DECLARE_METATYPE(std::function<QDialog*()>)

class StartUpBoxesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<veltaro::ProjectModel> model_ = std::make_unique<veltaro::ProjectModel>();

 private Q_SLOTS:
  void aboutBoxClosesOnlyWithItsOk() {
    AboutBox about;
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("ProductName"))->text(),
             QStringLiteral("Veltaro"));
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Version"))->text(),
             QStringLiteral("Version 2.06"));
    QTest::keyClick(&about, Qt::Key_Escape);
    QVERIFY(about.isVisible());
    QVERIFY(!about.close());
    QVERIFY(about.isVisible());
    about.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
  }

  void helpButtonsOpenTheirTopic_data() {
    QTest::addColumn<std::function<QDialog*()>>("make");
    QTest::addColumn<int>("topic");
    auto* model = model_.get();
    QTest::newRow("new project") << std::function<QDialog*()>([] {
      return new NewProjectBox(NewProjectBox::Hooks{});
    }) << 2;
    QTest::newRow("indoor or outdoor")
        << std::function<QDialog*()>([] { return new IndoorOutdoorBox(QStringLiteral("X")); }) << 3;
    QTest::newRow("project description") << std::function<QDialog*()>([model] {
      return new ProjectDescriptionDialog(*model, nullptr);
    }) << 14;
    QTest::newRow("configuration")
        << std::function<QDialog*()>([model] { return new ConfigureDialog(*model); }) << 15;
  }

  void helpButtonsOpenTheirTopic() {
    QFETCH(std::function<QDialog*()>, make);
    QFETCH(int, topic);
    std::unique_ptr<QDialog> dialog(make());
    dialog->show();
    dialog->findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
    auto* viewer = dialog->findChild<HelpViewer*>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->Topic(), topic);
    QVERIFY(viewer->windowTitle().endsWith(HelpTopicTitle(topic)));
    QVERIFY(viewer->findChild<QTextBrowser*>()->toPlainText().startsWith(HelpTopicTitle(topic)));
    // Asking again reuses the same viewer.
    dialog->findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
    QCOMPARE(dialog->findChildren<HelpViewer*>().size(), 1);
    QVERIFY(dialog->isVisible());  // help does not close the dialog
  }

  void everyTopicHasItsOwnPageAndLinksToTheOthers() {
    std::set<QString> titles;
    for (int k = 1; k <= kHelpTopicCount; ++k) {
      const QString title = HelpTopicTitle(k);
      QVERIFY(!title.isEmpty());
      titles.insert(title);
      const QString html = HelpTopicHtml(k);
      const qsizetype contents = html.indexOf(QStringLiteral("<hr>"));
      QVERIFY2(contents > 200, qPrintable(QStringLiteral("topic %1 is too short").arg(k)));
      for (int other = 1; other <= kHelpTopicCount; ++other)
        QVERIFY(html.contains(QStringLiteral("href=\"help:%1\"").arg(other)));
    }
    QCOMPARE(int(titles.size()), kHelpTopicCount);

    HelpViewer viewer;
    viewer.ShowTopic(15);
    auto* browser = viewer.findChild<QTextBrowser*>();
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("help:6")));
    QCOMPARE(viewer.Topic(), 6);
    QVERIFY(browser->toPlainText().startsWith(HelpTopicTitle(6)));
  }

  void progressIndicatorStaysUpUntilItsCommandEnds() {
    ProgressWindow progress;
    progress.show();
    QCOMPARE(progress.windowTitle(), QStringLiteral("Progress Indicator"));
    QVERIFY(progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!progress.close());
    QVERIFY(progress.isVisible());

    auto* shutDown = progress.findChild<QAction*>(QStringLiteral("ShutDown"));
    QVERIFY(shutDown);
    QCOMPARE(shutDown->text(), QStringLiteral("&Shut Down Program"));
    QCOMPARE(shutDown->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(progress.contextMenuPolicy(), Qt::ActionsContextMenu);

    QSignalSpy cancel(&progress, &ProgressWindow::CancelRequested);
    progress.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QTest::keyClick(&progress, Qt::Key_Escape);
    QCOMPARE(cancel.count(), 2);
    progress.SetCancelEnabled(false);
    QTest::keyClick(&progress, Qt::Key_Escape);
    QCOMPARE(cancel.count(), 2);

    progress.SetMessage(QStringLiteral("Calculating Luxes"));
    progress.SetPercent(140);
    QCOMPARE(progress.findChild<QLabel*>(QStringLiteral("WhatDoing"))->text(),
             QStringLiteral("Calculating Luxes"));
    QCOMPARE(progress.findChild<QProgressBar*>(QStringLiteral("HowFar"))->value(), 100);
  }

  void shutDownEndsTheProgramAtOnce() {
    // In a child process, since it ends the process it runs in.
    QTemporaryDir dir;
    shutDownMarker = dir.filePath(QStringLiteral("hook-ran")).toLocal8Bit();
    ProgressWindow progress;
    progress.show();
    auto* shutDown = progress.findChild<QAction*>(QStringLiteral("ShutDown"));
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      AddShutDownHook(&MarkShutDown);
      shutDown->trigger();
      _exit(3);  // not reached when the command works
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(QFile::exists(QString::fromLocal8Bit(shutDownMarker)));
  }

  void shutDownKeepsUnsavedWorkForTheNextStart_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("opened") << true;
    QTest::newRow("discarded") << false;
  }

  void shutDownKeepsUnsavedWorkForTheNextStart() {
    QFETCH(bool, open);
    QTemporaryDir dir;
    MainWindow::Options options;
    options.settingsPath = dir.filePath(QStringLiteral("Korvo.Ini")).toStdString();
    const QString project = dir.filePath(QStringLiteral("Quay.KRV"));
    {
      veltaro::ProjectModel saved;
      saved.Name = "Quay";
      saved.ProjectFileName = project.toStdString();
      QVERIFY(veltaro::WriteProjectFile(saved).ok);
    }
    const QString recovery = dir.filePath(QStringLiteral("Recovery.KRV"));
    // The run that is shut down, in a child process, since it ends the process it runs in.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      MainWindow window(options);
      if (!window.OpenProject(project)) _exit(4);
      window.Model().Name = "Quay, not saved";
      veltaro::PlacementList& list = window.Model().List(veltaro::CalcKind::IndoorPointByPoint);
      list.Count = 1;
      list[0].x = 1.25f;
      ProgressWindow progress;
      progress.show();
      progress.findChild<QAction*>(QStringLiteral("ShutDown"))->trigger();
      _exit(3);  // not reached when the command works
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(QFile::exists(recovery));

    // The next start offers it before anything else is asked.
    MainWindow next(options);
    QString offered;
    bool newProjectBox = false;
    ModalScript script;
    script.Then([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return ModalScript::Close(w);
      offered = box->text();
      ModalScript::ClickLater(box, open ? "btnOpenRecovered" : "btnDiscardRecovered");
    });

    next.show();
    next.Start();
    QTRY_COMPARE(script.Unhandled(), 0);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY2(script.Done(), qPrintable(script.Report()));
    QVERIFY(offered.contains(QStringLiteral("\"Quay, not saved\"")));
    // Offered once, whatever the answer.
    QVERIFY(!QFile::exists(recovery));
    if (!open) {
      // Discarded: the empty project a start gives, without the start-up questions.
      QVERIFY(!newProjectBox);
      QCOMPARE(next.Model().Name, std::string("New Project"));
      return;
    }
    // The same project, with its own file, and still not saved there.
    QCOMPARE(next.Model().Name, std::string("Quay, not saved"));
    const veltaro::PlacementList& list = next.Model().List(veltaro::CalcKind::IndoorPointByPoint);
    QCOMPARE(int(list.Count), 1);
    QCOMPARE(list[0].x, 1.25f);
    QCOMPARE(next.Model().ProjectFileName, project.toStdString());
    QVERIFY(next.IsModified());
    QVERIFY(next.isWindowModified());
  }

  void inOutBoxAbortsWithEscape() {
    IndoorOutdoorBox box(QStringLiteral("Harbour"));
    QSignalSpy indoor(&box, &IndoorOutdoorBox::IndoorChosen);
    box.show();
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblProject"))->text(),
             QStringLiteral("Project: Harbour"));
    QTest::keyClick(&box, Qt::Key_Escape);
    QCOMPARE(box.result(), int(QDialog::Rejected));
    QVERIFY(!box.isVisible());
    QCOMPARE(indoor.count(), 0);
  }

  void whichCourtPreselectsTheFirstAndCannotBeAborted() {
    WhichCourtBox box({"1 - Top Court", "2 - Bottom Court"});
    box.show();
    QCOMPARE(box.windowTitle(), QStringLiteral("Which Court?"));
    QCOMPARE(box.Choice(), 0);
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    box.findChildren<QRadioButton*>().at(1)->setChecked(true);
    QCOMPARE(box.Choice(), 1);
  }

  void aFieldThatIsNoNumberEndsInTheConversionError() {
    QString shown;
    ModalScript poller;
    poller.ThenMessage(&shown);
    QVERIFY(!ConvertFieldText(nullptr, QStringLiteral("12a")).has_value());
    QVERIFY(!poller.GaveUp());
    QCOMPARE(shown, QStringLiteral("'12a' is not a valid floating point value"));
    QCOMPARE(ConvertFieldText(nullptr, QStringLiteral("-2.5")).value(), -2.5);
    QCOMPARE(poller.Seen(), 1);
  }

  void saveProposesTheProjectFileAsKrv_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("never saved") << ""
                                 << "";
    QTest::newRow("upper case kept") << "/p/Site.KRV"
                                     << "/p/Site.KRV";
    QTest::newRow("lower case kept") << "/p/site.krv"
                                     << "/p/site.krv";
    QTest::newRow("other extension") << "/p/site.bak"
                                     << "/p/site.KRV";
    QTest::newRow("dot in the folder only") << "/p.v2/site"
                                            << "/p.v2/site.KRV";
  }

  void saveProposesTheProjectFileAsKrv() {
    QFETCH(QString, current);
    QFETCH(QString, proposed);
    QCOMPARE(QString::fromStdString(veltaro::ProposedProjectName(current.toStdString())), proposed);
  }
};

QTEST_MAIN(StartUpBoxesTest)
#include "StartUpBoxesTest.moc"
