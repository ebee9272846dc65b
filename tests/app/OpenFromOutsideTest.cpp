// A project that comes from outside the program: named on the command line or dropped on the
// main window.

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <string>

#include "app/mainwindow/MainWindow.h"
#include "app/startup/IndoorOutdoorBox.h"
#include "app/startup/NewProjectBox.h"
#include "engine/persistence/ProjectFile.h"
#include "tests/app/ModalScript.h"

using veltaro::ProjectModel;
using veltaro::app::MainWindow;

namespace {

// Clicks a button of a modal box once the click can no longer block the script.
bool AnyVisible(const QMetaObject& kind) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->metaObject()->inherits(&kind)) return true;
  return false;
}

// The source tree, where the example project lies.
QString SourceRoot() {
  return QDir(QStringLiteral(VELTARO_TEST_DATA_DIR "/../..")).canonicalPath();
}

}  // namespace

class OpenFromOutsideTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;

  MainWindow::Options Options() const {
    MainWindow::Options options;
    options.settingsPath = dir_.filePath(QStringLiteral("Korvo.Ini")).toStdString();
    return options;
  }

  QString WriteProject(const QString& fileName, const std::string& name) {
    auto model = std::make_unique<ProjectModel>();
    model->Name = name;
    model->ProjectFileName = dir_.filePath(fileName).toStdString();
    if (!veltaro::WriteProjectFile(*model)) qFatal("cannot write %s", qPrintable(fileName));
    return dir_.filePath(fileName);
  }

 private Q_SLOTS:
  void init() { QFile::remove(dir_.filePath(QStringLiteral("Korvo.Ini"))); }
  void cleanup() { QDir::setCurrent(SourceRoot()); }

  void projectGivenAtStart_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("message");  // the box shown before the start-up questions
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("projectFile");  // what the model and the history then hold

    const QString example = SourceRoot() + QStringLiteral("/examples/Example.KRV");
    // As a shell passes it, relative to the working folder; its IES files lie beside it.
    QTest::newRow("the example, relative")
        << QStringLiteral("examples/Example.KRV") << QString()
        << QStringLiteral("Project: Veltaro Example[*]") << example;
    const QString missing = dir_.filePath(QStringLiteral("Gone.KRV"));
    QTest::newRow("missing") << missing << QStringLiteral("File %1 does not exist!").arg(missing)
                             << QStringLiteral("Project: New Project[*]") << QString();
    const QString folder = dir_.filePath(QStringLiteral("Folder.KRV"));
    QDir().mkpath(folder);
    QTest::newRow("unreadable")
        << folder << QStringLiteral("Unable to read %1: it is a directory").arg(folder)
        << QStringLiteral("Project: New Project[*]") << QString();
  }

  void projectGivenAtStart() {
    QFETCH(QString, argument);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    QFETCH(QString, projectFile);
    QDir::setCurrent(SourceRoot());
    MainWindow::Options options = Options();
    options.projectAtStart = argument;
    MainWindow window(std::move(options));

    bool newProjectBox = false;
    ModalScript script;
    // A project that does not open leaves the empty project a start gives, asking nothing more.
    if (!message.isEmpty()) script.ThenBox(message);
    window.show();
    window.Start();
    QTRY_COMPARE(window.windowTitle(), caption);
    QTRY_COMPARE(script.Unhandled(), 0);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY2(script.Done(), qPrintable(script.Report()));  // nothing else asked
    QVERIFY(!newProjectBox);
    QVERIFY(!AnyVisible(veltaro::app::NewProjectBox::staticMetaObject));
    // The example's IES files, found beside it without asking, change nothing the user did.
    QVERIFY(!window.IsModified());
    QVERIFY(!AnyVisible(veltaro::app::IndoorOutdoorBox::staticMetaObject));
    QCOMPARE(QString::fromStdString(window.Model().ProjectFileName), projectFile);
    QCOMPARE(window.HistoryCaptionList().at(0),
             projectFile.isEmpty() ? QString() : QStringLiteral("&1: ") + projectFile);
  }

  void droppedFile_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("history");  // the first history entry afterwards

    const QUrl upper = QUrl::fromLocalFile(WriteProject(QStringLiteral("Quay.KRV"), "Quay"));
    const QUrl lower = QUrl::fromLocalFile(WriteProject(QStringLiteral("pier.krv"), "Pier"));
    QFile notes(dir_.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    const QUrl text = QUrl::fromLocalFile(notes.fileName());
    const QString untouched = QStringLiteral("Project: New Project[*]");
    const QString quay = QStringLiteral("&1: ") + upper.toLocalFile();
    const QString pier = QStringLiteral("&1: ") + lower.toLocalFile();
    QTest::newRow("project") << QList<QUrl>{upper} << true << QStringLiteral("Project: Quay[*]")
                             << quay;
    QTest::newRow("lower-case extension")
        << QList<QUrl>{lower} << true << QStringLiteral("Project: Pier[*]") << pier;
    QTest::newRow("the first project among others")
        << QList<QUrl>{text, lower, upper} << true << QStringLiteral("Project: Pier[*]") << pier;
    QTest::newRow("no project") << QList<QUrl>{text} << false << untouched << QString();
    QTest::newRow("not a local file")
        << QList<QUrl>{QUrl(QStringLiteral("https://example.org/Quay.KRV"))} << false << untouched
        << QString();
  }

  void droppedFile() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, taken);
    QFETCH(QString, caption);
    QFETCH(QString, history);
    MainWindow window(Options());
    window.show();
    QVERIFY(window.acceptDrops());
    QMimeData data;
    data.setUrls(urls);
    const QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QCoreApplication::processEvents();  // the opening waits for the drop to end
    QTRY_COMPARE(window.windowTitle(), caption);
    QCOMPARE(window.HistoryCaptionList().at(0), history);
  }
};

QTEST_MAIN(OpenFromOutsideTest)
#include "OpenFromOutsideTest.moc"
