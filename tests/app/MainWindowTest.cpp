#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "app/mainwindow/MainWindow.h"
#include "app/results/ResultWindow.h"
#include "app/results/RoadLightingWindow.h"
#include "app/startup/AboutBox.h"
#include "app/startup/IndoorOutdoorBox.h"
#include "app/startup/NewProjectBox.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "engine/persistence/Settings.h"
#include "engine/photometry/IESReader.h"
#include "tests/app/ModalScript.h"
#include "tests/support/EulumdatText.h"

using veltaro::CalculationResult;
using veltaro::ProjectModel;
using veltaro::app::MainWindow;
using veltaro::app::ResultWindow;

namespace {

QString ReadFileText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

template <class T>
T* Named(QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no %s", name);
  return child;
}

void ChooseFile(QWidget* dialog, const QString& path) {
  auto* files = qobject_cast<QFileDialog*>(dialog);
  if (!files) {
    dialog->close();
    return;
  }
  // Typed into the name box, as a user would; the box has the focus, so selectFile would not
  // reach it.
  files->setDirectory(QFileInfo(path).absolutePath());
  Named<QLineEdit>(files, "fileNameEdit")->setText(QFileInfo(path).fileName());
  static_cast<QDialog*>(files)->accept();
}

// Presses one of the standard buttons of a question box.
void Answer(QWidget* w, QMessageBox::StandardButton which) {
  auto* box = qobject_cast<QMessageBox*>(w);
  if (!box || !box->button(which)) {
    qWarning("expected a question, got %s", qPrintable(ModalScript::Describe(w)));
    ModalScript::Close(w);
    return;
  }
  ModalScript::ClickLater(box->button(which));
}

std::shared_ptr<const CalculationResult> Result(const std::string& caption) {
  auto result = std::make_shared<CalculationResult>();
  result->CalcCaption = caption;
  return result;
}

veltaro::app::IndoorOutdoorBox* OpenInOutBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<veltaro::app::IndoorOutdoorBox*>(w); box && box->isVisible())
      return box;
  return nullptr;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  std::string SettingsPath() const {
    return dir_.filePath(QStringLiteral("Korvo.Ini")).toStdString();
  }

  MainWindow::Options WithSettings() const {
    MainWindow::Options options;
    options.settingsPath = SettingsPath();
    return options;
  }

  void WriteSettingsText(const QString& text) {
    QFile file(QString::fromStdString(SettingsPath()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
  }

  // A project file of the given name in the test folder.
  QString WriteProject(const QString& fileName, const std::string& name) {
    auto model = std::make_unique<ProjectModel>();
    model->Name = name;
    model->IsoLuxPlot = false;
    model->ProjectFileName = dir_.filePath(fileName).toStdString();
    const veltaro::Status status = veltaro::WriteProjectFile(*model);
    if (!status) qFatal("cannot write %s: %s", qPrintable(fileName), status.message.text.c_str());
    return dir_.filePath(fileName);
  }

  // The same, naming `iesPath` as the photometric file of the slot's `section`.
  QString WriteProjectNaming(const QString& fileName, const std::string& name, const char* section,
                             const std::string& iesPath) {
    const QString path = WriteProject(fileName, name);
    auto file = veltaro::ProfileFile::Load(path.toStdString());
    if (!file.ok()) qFatal("cannot read %s back", qPrintable(fileName));
    file->WriteString(section, "FileName", iesPath);
    if (!file->Save(path.toStdString()).ok) qFatal("cannot save %s", qPrintable(fileName));
    return path;
  }

  // Runs the start-up sequence with the handlers given for the boxes after the About box.
  void StartUp(MainWindow& window, ModalScript& poller) {
    window.show();
    window.Start();
    QTRY_COMPARE(poller.Unhandled(), 0);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  }

 private Q_SLOTS:
  void init() { QFile::remove(QString::fromStdString(SettingsPath())); }

  void plotItemsStartFromTheSettingsAndToggleTheirFlags_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::newRow("iso-lux") << "PlotIsoLux1"
                             << "IsoLuxPlot";
    QTest::newRow("3D lux web") << "PlotLuxWeb1"
                                << "3DLuxWebPlot";
    QTest::newRow("tabulation") << "PlotTabulation1"
                                << "LuxGridPlot";
  }

  void plotItemsStartFromTheSettingsAndToggleTheirFlags() {
    QFETCH(QString, action);
    QFETCH(QString, key);
    WriteSettingsText(QStringLiteral("[General]\n%1=0\n").arg(key));
    MainWindow window(WithSettings());
    auto flag = [&] {
      const ProjectModel& m = window.Model();
      return key == QLatin1String("IsoLuxPlot")     ? m.IsoLuxPlot
             : key == QLatin1String("3DLuxWebPlot") ? m.LuxWebPlot3D
                                                    : m.LuxGridPlot;
    };
    auto* item = Named<QAction>(&window, action.toLatin1().constData());
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QVERIFY(!flag());
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(flag());
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!flag());
    // The other two keep their default, checked.
    int checked = 0;
    for (const char* other : {"PlotIsoLux1", "PlotLuxWeb1", "PlotTabulation1"})
      checked += Named<QAction>(&window, other)->isChecked();
    QCOMPARE(checked, 2);
  }

  void menusCarryTheirShortcuts_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("description") << "Description1"
                                 << "&Description" << QKeySequence("Ctrl+D");
    QTest::newRow("save") << "Save1"
                          << "&Save" << QKeySequence("Ctrl+S");
    QTest::newRow("save as") << "SaveAs1"
                             << "Save &As..." << QKeySequence("Ctrl+Shift+S");
    QTest::newRow("load") << "Load1"
                          << "&Load" << QKeySequence("Ctrl+O");
    QTest::newRow("history 3") << "History3"
                               << "" << QKeySequence("Ctrl+3");
    QTest::newRow("indoor") << "IndoorCalc1"
                            << "&Indoor Calculation" << QKeySequence();
    QTest::newRow("outdoor") << "OutdoorCalc1"
                             << "O&utdoor Calculation" << QKeySequence();
    QTest::newRow("print") << "Print1"
                           << "&Print" << QKeySequence("Ctrl+P");
    QTest::newRow("configure") << "Configure1"
                               << "&Configure Veltaro" << QKeySequence();
    QTest::newRow("close window") << "CloseWindow1"
                                  << "C&lose Window" << QKeySequence("Ctrl+W");
    QTest::newRow("copy picture") << "CopyPicture1"
                                  << "Cop&y Picture" << QKeySequence("Ctrl+C");
    QTest::newRow("about") << "About1"
                           << "&About" << QKeySequence();
    QTest::newRow("exit") << "Exit1"
                          << "E&xit" << QKeySequence("Ctrl+Q");
  }

  void menusCarryTheirShortcuts() {
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    MainWindow window(WithSettings());
    auto* item = Named<QAction>(&window, action.toLatin1().constData());
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), shortcut);
  }

  // The desktop's keys: no command of the window takes Cut, and no key starts two commands.
  void keysFollowTheDesktopAndStartOneCommandEach() {
    MainWindow window(WithSettings());
    window.show();
    // A result window's frame brings its own commands; none may take a key of the window's.
    veltaro::app::OpenResultWindow(window.Workspace(), Result("Roadway (Outdoor)"),
                                   QStringLiteral(" - Iso-Lux"), 0, 0, 400, 300);
    QHash<QKeySequence, QString> owner;
    for (QAction* action : window.findChildren<QAction*>()) {
      for (const QKeySequence& key : action->shortcuts()) {
        QVERIFY2(!owner.contains(key),
                 qPrintable(QStringLiteral("%1 of %2 and %3")
                                .arg(key.toString(), owner.value(key), action->objectName())));
        owner.insert(key, action->objectName());
      }
    }
    QVERIFY(!owner.contains(QKeySequence(QStringLiteral("Ctrl+X"))));
    // Ctrl+W closes the active result window, from the frame that has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMdiSubWindow* sub = window.Workspace()->activeSubWindow();
    QVERIFY(sub);
    sub->setFocus();
    QTest::keyClick(sub, Qt::Key_W, Qt::ControlModifier);
    QTRY_COMPARE(window.ResultWindows().size(), 0);
    // The design's keys that do not clash with the desktop's still work.
    QCOMPARE(owner.value(QKeySequence(QStringLiteral("Ctrl+L"))), QStringLiteral("Load1"));
    QCOMPARE(owner.value(QKeySequence(QStringLiteral("Ctrl+C"))), QStringLiteral("CopyPicture1"));
  }

  // Save writes the project's own file at once; only Save As asks where.
  void saveWritesTheProjectsFileWithoutAsking() {
    const QString path = WriteProject(QStringLiteral("Hall.KRV"), "Hall");
    MainWindow window(WithSettings());
    window.show();
    QVERIFY(window.OpenProject(path));
    window.Model().Name = "Hall, north side";
    window.UpdateCaption();
    QVERIFY(window.IsModified());
    {
      ModalScript poller(2000);
      Named<QAction>(&window, "Save1")->trigger();
      QCOMPARE(poller.Seen(), 0);
      QVERIFY2(!poller.GaveUp(), qPrintable(poller.Report()));
    }
    QVERIFY(!window.IsModified());
    QVERIFY(ReadFileText(path).contains(QStringLiteral("Name=Hall, north side\n")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: Hall, north side[*]"));
    QVERIFY(!window.isWindowModified());

    const QString other = dir_.filePath(QStringLiteral("Hall copy"));
    window.Model().Name = "Copy";
    {
      ModalScript poller;
      poller.Then([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        QCOMPARE(files->nameFilters().first(), QStringLiteral("Veltaro Projects (*.KRV *.krv)"));
        ChooseFile(dialog, other);
      });
      Named<QAction>(&window, "SaveAs1")->trigger();
      QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    }
    QCOMPARE(window.Model().ProjectFileName, (other + QStringLiteral(".KRV")).toStdString());
    QVERIFY(ReadFileText(other + QStringLiteral(".KRV")).contains(QStringLiteral("Name=Copy\n")));
    // The first file keeps what was saved there.
    QVERIFY(ReadFileText(path).contains(QStringLiteral("Name=Hall, north side\n")));
  }

  // A result window maximised and restored leaves the caption and its mark of unsaved changes.
  void maximisingAResultWindowKeepsTheModifiedMark() {
    MainWindow window(WithSettings());
    window.show();
    window.Model().Name = "Quay";
    window.UpdateCaption();
    QVERIFY(window.isWindowModified());
    ResultWindow* w =
        veltaro::app::OpenResultWindow(window.Workspace(), Result("Roadway (Outdoor)"),
                                       QStringLiteral(" - Iso-Lux"), 0, 0, 400, 300);
    w->SubWindow()->showMaximized();
    QCoreApplication::processEvents();
    QVERIFY(window.isWindowModified());
    w->SubWindow()->showNormal();
    QCoreApplication::processEvents();
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: Quay[*]"));
    QVERIFY(window.isWindowModified());
    w->SubWindow()->showMaximized();
    QCoreApplication::processEvents();
    w->SubWindow()->close();
    QCoreApplication::processEvents();
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: Quay[*]"));
    QVERIFY(window.isWindowModified());
  }

  void workspaceAndCaptionAtStart() {
    MainWindow window(WithSettings());
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: New Project[*]"));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.Workspace()->background().color(), QColor(0, 128, 128));
    QCOMPARE(window.ProjectMenu()->title(), QStringLiteral("Pr&oject"));
    QCOMPARE(window.WindowMenu()->title(), QStringLiteral("&Window"));
    for (const char* name : {"History1", "History2", "History3", "History4"})
      QVERIFY(!Named<QAction>(&window, name)->isVisible());
  }

  void resultWindowsGetUniqueNumberedCaptions() {
    MainWindow window(WithSettings());
    window.show();
    QMdiArea* area = window.Workspace();
    const std::string base = "Tennis (Outdoor)";
    auto open = [&](const char* suffix) {
      return veltaro::app::OpenResultWindow(area, Result(base), QString::fromLatin1(suffix), 22, 22,
                                            600, 450);
    };
    ResultWindow* first = open(": Iso-Lux");
    ResultWindow* second = open(": Iso-Lux");
    ResultWindow* web = open(": 3D Lux Web");
    ResultWindow* third = open(": Iso-Lux");
    QCOMPARE(first->windowTitle(), QStringLiteral("Tennis (Outdoor): Iso-Lux"));
    QCOMPARE(second->windowTitle(), QStringLiteral("Tennis (Outdoor): Iso-Lux (2)"));
    QCOMPARE(web->windowTitle(), QStringLiteral("Tennis (Outdoor): 3D Lux Web"));
    QCOMPARE(third->windowTitle(), QStringLiteral("Tennis (Outdoor): Iso-Lux (3)"));
    QCOMPARE(third->SubWindow()->geometry(), QRect(22, 22, 600, 450));
    QCOMPARE(third->Image()->objectName(), QStringLiteral("Image"));

    // With the second closed, counting alone would name the next one like the third.
    second->SubWindow()->close();
    QTRY_COMPARE(window.ResultWindows().size(), 3);
    ResultWindow* fourth = open(": Iso-Lux");
    QCOMPARE(fourth->windowTitle(), QStringLiteral("Tennis (Outdoor): Iso-Lux (4)"));
    QStringList titles;
    for (ResultWindow* w : window.ResultWindows()) titles << w->windowTitle();
    QCOMPARE(titles.removeDuplicates(), 0);
  }

  void windowMenuFollowsTheOpenResultWindows() {
    MainWindow window(WithSettings());
    window.show();
    QAction* menu = window.WindowMenu()->menuAction();
    QVERIFY(!menu->isEnabled());
    ResultWindow* a = veltaro::app::OpenResultWindow(window.Workspace(), Result("A"),
                                                     QStringLiteral(": Iso-Lux"), 0, 0, 600, 450);
    ResultWindow* b = veltaro::app::OpenResultWindow(window.Workspace(), Result("B"),
                                                     QStringLiteral(": Iso-Lux"), 22, 22, 600, 450);
    QTRY_VERIFY(menu->isEnabled());
    QCOMPARE(window.ActiveResultWindow(), b);

    // "Close Window" closes the active window only.
    Named<QAction>(&window, "CloseWindow1")->trigger();
    QTRY_COMPARE(window.ResultWindows().size(), 1);
    QCOMPARE(window.ResultWindows().constFirst(), a);
    QTRY_VERIFY(menu->isEnabled());

    a->SubWindow()->close();
    QTRY_COMPARE(window.ResultWindows().size(), 0);
    QTRY_VERIFY(!menu->isEnabled());
  }

  // The Window menu saves and copies the road lighting's picture as a result window's; it has no
  // grid to save and no calculation to measure.
  void windowMenuCopiesTheRoadLightingPicture() {
    MainWindow window(WithSettings());
    window.show();
    const QString file =
        QFileInfo(QStringLiteral(VELTARO_TEST_DATA_DIR "/../../examples/VX-R5.IES"))
            .canonicalFilePath();
    QVERIFY(
        veltaro::ReadIESFile(window.Model().Slots[veltaro::kRoadwaySlot], file.toStdString()).ok);
    veltaro::app::RoadLightingWindow* road =
        veltaro::app::ShowRoadLighting(window.Workspace(), window.Model());
    window.Workspace()->setActiveSubWindow(window.Workspace()->subWindowList().constLast());
    QVERIFY(road->Evaluation());
    QMetaObject::invokeMethod(window.WindowMenu(), "aboutToShow");
    QApplication::clipboard()->clear();
    Named<QAction>(&window, "CopyPicture1")->trigger();
    QCOMPARE(QApplication::clipboard()->image().size(), road->ShownPicture().size());
    QVERIFY(!QApplication::clipboard()->image().isNull());
    QVERIFY(Named<QAction>(&window, "SavePicture1")->isEnabled());
    for (const char* name : {"SaveGrid1", "MeasurementSheet1", "CompareMeasurements1"})
      QVERIFY2(!Named<QAction>(&window, name)->isEnabled(), name);
  }

  // New after Load starts from what the program started with, not from the loaded project.
  void newAfterLoadStartsFromTheDefaults() {
    auto hall = std::make_unique<ProjectModel>();
    hall->Name = "Hall";
    hall->RoomLength = 25.0f;
    hall->MaintainanceFactor = 1.0f;
    hall->xCalcs = 250;
    hall->ProjectFileName = dir_.filePath(QStringLiteral("Hall.KRV")).toStdString();
    QVERIFY(veltaro::WriteProjectFile(*hall).ok);
    MainWindow window(WithSettings());
    window.show();
    QVERIFY(window.OpenProject(QString::fromStdString(hall->ProjectFileName)));
    QCOMPARE(window.Model().RoomLength, 25.0f);
    ModalScript poller(2000);
    Named<QAction>(&window, "New1")->trigger();
    QCOMPARE(poller.Seen(), 0);
    QCOMPARE(window.Model().Name, std::string("New Project"));
    QCOMPARE(window.Model().RoomLength, ProjectModel().RoomLength);
    QCOMPARE(window.Model().xCalcs, ProjectModel().xCalcs);
    QCOMPARE(window.Model().MaintainanceFactor, 0.8f);
    QVERIFY(window.Model().ProjectFileName.empty());
    QVERIFY(window.statusBar()->currentMessage().contains(QStringLiteral("factor of 0.8 ")));
  }

  // By default a start asks nothing: an empty project, and where to begin in the status bar.
  void aStartGoesStraightToAnEmptyProject() {
    MainWindow window(WithSettings());
    ModalScript poller(1500);
    window.show();
    window.Start();
    QTRY_VERIFY(
        window.statusBar()->currentMessage().contains(QStringLiteral("maintenance factor")));
    QCOMPARE(poller.Seen(), 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: New Project[*]"));
    QVERIFY(!window.IsModified());
    // A first start plans with 0.8 and says so.
    QCOMPARE(window.Model().MaintainanceFactor, 0.8f);
    QVERIFY(window.statusBar()->currentMessage().contains(QStringLiteral("factor of 0.8 ")));
    QCOMPARE(OpenInOutBox(), nullptr);
  }

  // "Ask at every start" brings the questions back, and unticking it is remembered.
  void theStartQuestionsComeWhenAskedFor() {
    WriteSettingsText(QStringLiteral("[StartUp]\nAskAtStart=1\n"));
    {
      MainWindow window(WithSettings());
      ModalScript poller;
      poller.Then([](QWidget* box) {
        auto* ask = Named<QCheckBox>(box, "chAskAtStart");
        QVERIFY(ask->isChecked());
        ask->setChecked(false);
        ModalScript::ClickLater(box, "btnAbort");
      });
      StartUp(window, poller);
      QVERIFY2(poller.Done(), qPrintable(poller.Report()));
      window.close();
    }
    auto file = veltaro::ProfileFile::Load(SettingsPath());
    QVERIFY(file.ok());
    QCOMPARE(file->ReadBool("StartUp", "AskAtStart", true), false);
    MainWindow next(WithSettings());
    ModalScript quiet(1500);
    next.show();
    next.Start();
    QTRY_VERIFY(!next.statusBar()->currentMessage().isEmpty());
    QCOMPARE(quiet.Seen(), 0);
  }

  void abortingTheNewProjectBoxLeavesAnEmptyWorkspace() {
    WriteSettingsText(QStringLiteral("[StartUp]\nAskAtStart=1\n"));
    MainWindow window(WithSettings());
    bool historyShown = true;
    ModalScript poller;
    poller.Then([&](QWidget* box) {
      historyShown = Named<QLabel>(box, "lblHistory")->isVisible();
      for (const char* name : {"btnHistory1", "btnHistory2", "btnHistory3", "btnHistory4"})
        historyShown = historyShown || Named<QPushButton>(box, name)->isVisible();
      ModalScript::ClickLater(box, "btnAbort");
    });
    StartUp(window, poller);
    QVERIFY(!poller.GaveUp());
    QVERIFY(!historyShown);
    QVERIFY(window.isEnabled());
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: New Project[*]"));
    QVERIFY(window.ResultWindows().isEmpty());
    QCOMPARE(OpenInOutBox(), nullptr);
  }

  void creatingANewProjectAsksIndoorOrOutdoor() {
    WriteSettingsText(QStringLiteral("[StartUp]\nAskAtStart=1\n"));
    MainWindow window(WithSettings());
    ModalScript poller;
    poller.Then([](QWidget* box) { ModalScript::ClickLater(box, "btnNew"); }).ThenStop();
    window.show();
    window.Start();
    QTRY_VERIFY(OpenInOutBox() != nullptr);
    veltaro::app::IndoorOutdoorBox* inOut = OpenInOutBox();
    QCOMPARE(Named<QLabel>(inOut, "lblProject")->text(), QStringLiteral("Project: New Project"));
    QVERIFY(inOut->isModal());
    Named<QPushButton>(inOut, "btnAbort")->click();
    QTRY_COMPARE(OpenInOutBox(), nullptr);
    QVERIFY(window.isEnabled());
    QVERIFY(!poller.GaveUp());
  }

  void historyButtonsOfTheNewProjectBox() {
    const QString present = WriteProject(QStringLiteral("Harbour.KRV"), "Harbour Lighting");
    const QString missing = dir_.filePath(QStringLiteral("Gone.KRV"));
    WriteSettingsText(QStringLiteral("[StartUp]\nAskAtStart=1\n[History]\n1=&1: %1\n2=&2: %2\n")
                          .arg(missing, present));
    MainWindow window(WithSettings());
    QCOMPARE(window.HistoryCaptionList().at(0), QStringLiteral("&1: ") + missing);
    QVERIFY(Named<QAction>(&window, "History2")->isVisible());
    QVERIFY(!Named<QAction>(&window, "History3")->isVisible());

    QString message;
    QPointer<QWidget> newProjectBox;
    QStringList shown;
    ModalScript poller;
    poller
        .Then([&](QWidget* box) {
          newProjectBox = box;
          QVERIFY(Named<QLabel>(box, "lblHistory")->isVisible());
          for (const char* name : {"btnHistory1", "btnHistory2", "btnHistory3", "btnHistory4"}) {
            auto* b = Named<QPushButton>(box, name);
            if (b->isVisible()) shown << b->text() + QLatin1Char('|') + b->toolTip();
          }
          ModalScript::ClickLater(box, "btnHistory1");
        })
        .Then([&](QWidget* w) {
          auto* box = qobject_cast<QMessageBox*>(w);
          message = box ? box->text() : QString();
          if (box) box->button(QMessageBox::Ok)->click();
          // The box stays open after the message; now take the project that is there.
          QTimer::singleShot(0, [&] {
            if (newProjectBox && newProjectBox->isVisible())
              Named<QPushButton>(newProjectBox, "btnHistory2")->click();
          });
        })
        .ThenStop();
    window.show();
    window.Start();
    QTRY_VERIFY(OpenInOutBox() != nullptr);
    QVERIFY(!poller.GaveUp());
    QCOMPARE(shown, (QStringList{QStringLiteral("&1: Gone.KRV|") + missing,
                                 QStringLiteral("&2: Harbour.KRV|") + present}));
    QCOMPARE(message, QStringLiteral("File no longer exists or File Error!"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: Harbour Lighting[*]"));
    QVERIFY(!window.IsModified());
    QCOMPARE(window.Model().ProjectFileName, present.toStdString());
    QVERIFY(!window.Model().IsoLuxPlot);
    QVERIFY(!Named<QAction>(&window, "PlotIsoLux1")->isChecked());
    QCOMPARE(window.HistoryCaptionList(),
             (QStringList{QStringLiteral("&1: ") + present, QStringLiteral("&2: ") + missing,
                          QString(), QString()}));
    QCOMPARE(Named<QLabel>(OpenInOutBox(), "lblProject")->text(),
             QStringLiteral("Project: Harbour Lighting"));
    OpenInOutBox()->reject();
  }

  void saveAndLoadGoThroughTheFileDialogsAndTheHistory() {
    MainWindow window(WithSettings());
    window.show();
    window.Model().Name = "Quay";
    const QString typed = dir_.filePath(QStringLiteral("quay"));
    {
      ModalScript poller;
      poller.Then([&](QWidget* dialog) { ChooseFile(dialog, typed); });
      Named<QAction>(&window, "Save1")->trigger();
      QVERIFY(!poller.GaveUp());
    }
    const QString saved = typed + QStringLiteral(".KRV");  // the default extension
    QVERIFY(QFile::exists(saved));
    QCOMPARE(window.Model().ProjectFileName, saved.toStdString());
    QCOMPARE(window.HistoryCaptionList().at(0), QStringLiteral("&1: ") + saved);
    QVERIFY(Named<QAction>(&window, "History1")->isVisible());

    window.Model().Name = "Changed";
    {
      ModalScript poller;
      poller.Then([](QWidget* box) { Answer(box, QMessageBox::Discard); })
          .Then([&](QWidget* dialog) { ChooseFile(dialog, saved); });
      Named<QAction>(&window, "Load1")->trigger();
      QVERIFY(!poller.GaveUp());
    }
    QCOMPARE(window.Model().Name, std::string("Quay"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Project: Quay[*]"));
    QVERIFY(!window.IsModified());
    QCOMPARE(window.HistoryCaptionList().at(1), QString());  // the same path stays on top
  }

  void historyEntryOfAMissingFileSaysSo() {
    const QString missing = dir_.filePath(QStringLiteral("Moved.KRV"));
    WriteSettingsText(QStringLiteral("[History]\n1=&1: %1\n").arg(missing));
    MainWindow window(WithSettings());
    window.show();
    QString message;
    ModalScript poller;
    poller.ThenMessage(&message);
    Named<QAction>(&window, "History1")->trigger();
    QVERIFY(!poller.GaveUp());
    QCOMPARE(message, QStringLiteral("File ") + missing + QStringLiteral(" does not exist!"));
    QVERIFY(window.ProjectMenu()->menuAction()->isEnabled());
    QCOMPARE(window.HistoryCaptionList().at(0), QStringLiteral("&1: ") + missing);
  }

  void missingIesFileIsLocatedThroughTheFileDialog() {
    const QString fixture = QStringLiteral(VELTARO_TEST_DATA_DIR "/ies/basic_1995.ies");
    QVERIFY(QFile::exists(fixture));
    // A project naming the file in a folder that no longer exists.
    const QString project = WriteProjectNaming(QStringLiteral("Lost.KRV"), "Lost", "Luminaire2",
                                               "/nowhere/at/all/Basic_1995.ies");
    MainWindow window(WithSettings());
    window.show();
    QString message;
    QString dialogTitle;
    ModalScript poller;
    poller.ThenMessage(&message).Then([&](QWidget* dialog) {
      dialogTitle = dialog->windowTitle();
      ChooseFile(dialog, fixture);
    });
    QVERIFY(window.OpenProject(project));
    QVERIFY(!poller.GaveUp());
    QCOMPARE(message, QStringLiteral("File Basic_1995.ies for Indoor Point-by-point Calcs not "
                                     "found.  Please locate this file or select an "
                                     "alternative."));
    QCOMPARE(dialogTitle, QStringLiteral("Please locate file"));
    QCOMPARE(window.Model().Slots[2].FileName, fixture.toStdString());
    QCOMPARE(window.Model().PathToIESFiles, QFileInfo(fixture).absolutePath().toStdString() + "/");
    // The file chosen by hand is not in the project file yet.
    QVERIFY(window.IsModified());
  }

  // The prompt for a missing file offers both formats, together and apart, and a project keeps
  // an .ldt file as it keeps an IES file.
  void missingEulumdatFileIsLocatedThroughTheFileDialog() {
    const QString ldt = dir_.filePath(QStringLiteral("Moved/Panel_600.ldt"));
    QVERIFY(QDir().mkpath(QFileInfo(ldt).absolutePath()));
    {
      QFile f(ldt);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray::fromStdString(veltaro::testing::LdtText(veltaro::testing::LdtContent{})));
    }
    const QString project = WriteProjectNaming(QStringLiteral("LostLdt.KRV"), "LostLdt",
                                               "Luminaire3", "C:\\Lighting\\LDT\\Panel_600.ldt");
    MainWindow window(WithSettings());
    window.show();
    QString message;
    QStringList filters;
    ModalScript poller;
    poller.ThenMessage(&message).Then([&](QWidget* dialog) {
      if (auto* files = qobject_cast<QFileDialog*>(dialog)) filters = files->nameFilters();
      ChooseFile(dialog, ldt);
    });
    QVERIFY(window.OpenProject(project));
    QVERIFY(!poller.GaveUp());
    QCOMPARE(message, QStringLiteral("File Panel_600.ldt for Indoor Point-by-point Calcs not "
                                     "found.  Please locate this file or select an "
                                     "alternative."));
    QCOMPARE(filters, QStringList({QStringLiteral("Photometric files (*.ies *.IES *.ldt *.LDT)"),
                                   QStringLiteral("IES files (*.ies *.IES)"),
                                   QStringLiteral("EULUMDAT files (*.ldt *.LDT)"),
                                   QStringLiteral("All Files (*)")}));
    const veltaro::SlotPhotometry& slot = window.Model().Slots[3];
    QCOMPARE(slot.FileName, ldt.toStdString());
    QCOMPARE(slot.Format, std::string("EULUMDAT"));

    // Saved and opened again, the project finds the file where it now is.
    const std::string saved = dir_.filePath(QStringLiteral("Found.KRV")).toStdString();
    veltaro::ProjectModel copy = window.Model();
    copy.ProjectFileName = saved;
    QVERIFY(veltaro::WriteProjectFile(copy).ok);
    auto file = veltaro::ProfileFile::Load(saved);
    QVERIFY(file.ok());
    QCOMPARE(file->ReadString("Luminaire3", "FileName", ""), ldt.toStdString());
    QVERIFY(window.OpenProject(QString::fromStdString(saved)));
    QCOMPARE(window.Model().Slots[3].Format, std::string("EULUMDAT"));
  }

  void closingWritesTheSettings() {
    const QString project = WriteProject(QStringLiteral("Kept.KRV"), "Kept");
    QPoint framePosition;
    {
      MainWindow window(WithSettings());
      window.show();
      window.setGeometry(40, 50, 800, 500);
      framePosition = window.pos();
      QVERIFY(window.OpenProject(project));
      Named<QAction>(&window, "PlotTabulation1")->trigger();
      // The flag is the project's too: its changes are given up.
      ModalScript poller;
      poller.Then([](QWidget* box) { Answer(box, QMessageBox::Discard); });
      QVERIFY(window.close());
      QVERIFY2(poller.Done(), qPrintable(poller.Report()));
    }
    auto model = std::make_unique<ProjectModel>();
    veltaro::SettingsRecord record;
    QVERIFY(veltaro::ReadSettings(*model, record, SettingsPath(), "/").ok);
    QCOMPARE(record.History[0], (QStringLiteral("&1: ") + project).toStdString());
    // The frame's position and the inside's size.
    QCOMPARE(QPoint(record.Left, record.Top), framePosition);
    QCOMPARE(QSize(record.Width, record.Height), QSize(800, 500));
    QCOMPARE(record.State, veltaro::WindowState::Normal);
    QVERIFY(!model->LuxGridPlot);
    QVERIFY(!model->IsoLuxPlot);  // from the project opened
    QCOMPARE(model->PathToIESFiles, dir_.path().toStdString() + "/");

    // The next start takes them up again.
    MainWindow next(WithSettings());
    next.show();
    QTRY_COMPARE(next.pos(), framePosition);
    QCOMPARE(next.size(), QSize(800, 500));
    QVERIFY(!next.findChild<QAction*>(QStringLiteral("PlotTabulation1"))->isChecked());
    QCOMPARE(next.HistoryCaptionList().at(0), QStringLiteral("&1: ") + project);
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
