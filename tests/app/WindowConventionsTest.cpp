// What every window keeps: F1 opens its help topic, access keys that do not clash, a Tab order
// that follows the layout, a size that fits the screen at every scale factor, and a place in the
// middle of the screen.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/help/HelpViewer.h"
#include "app/widgets/AccessKeys.h"
#include "app/widgets/ScreenFit.h"
#include "tests/app/WindowCatalogue.h"

using window_catalogue::Entry;

namespace {

// The widgets Tab visits, in order, by object name.
QStringList TabChain(QWidget* window) {
  QStringList names;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) continue;
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    names << w->objectName();
  }
  return names;
}

const Entry& Named(const QString& name) {
  static const std::vector<Entry> all = window_catalogue::Windows();
  for (const Entry& e : all)
    if (e.name == name) return e;
  qFatal("no window %s in the catalogue", qPrintable(name));
}

// One window of the catalogue, shown, with what it needs kept alive.
struct Shown {
  explicit Shown(const Entry& e) : model(window_catalogue::Model()) {
    window = e.make(*model, keep);
    window->show();
    QCoreApplication::processEvents();
  }
  ~Shown() {
    if (window && window->isVisible()) window->hide();
  }
  std::unique_ptr<veltaro::ProjectModel> model;
  std::vector<std::unique_ptr<QWidget>> keep;
  QWidget* window = nullptr;
};

void AllWindows() {
  QTest::addColumn<QString>("name");
  for (const Entry& e : window_catalogue::Windows()) QTest::newRow(qPrintable(e.name)) << e.name;
}

}  // namespace

class WindowConventionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void f1OpensTheTopicOfTheWindow_data() {
    QTest::addColumn<QString>("name");
    for (const Entry& e : window_catalogue::Windows())
      if (e.topic > 0) QTest::newRow(qPrintable(e.name)) << e.name;
  }

  void f1OpensTheTopicOfTheWindow() {
    QFETCH(QString, name);
    const Entry& entry = Named(name);
    Shown shown(entry);
    QWidget* window = shown.window;
    // F1 goes where the keyboard is, as it would for a user.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_F1);
    auto* viewer = window->findChild<veltaro::app::HelpViewer*>();
    QVERIFY2(viewer, "no help came up");
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->Topic(), entry.topic);
    // F1 in the help itself stays in that viewer.
    QTest::keyClick(viewer, Qt::Key_F1);
    QCOMPARE(window->findChildren<veltaro::app::HelpViewer*>().size(), 1);
    viewer->close();
  }

  void accessKeysDoNotClash_data() { AllWindows(); }

  void accessKeysDoNotClash() {
    QFETCH(QString, name);
    Shown shown(Named(name));
    const QStringList problems = veltaro::app::AccessKeyProblems(shown.window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
  }

  void tabFollowsTheLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("order");
    const QStringList types = {"btnSelect1", "Lumens1", "btnSelect2", "Lumens2",
                               "btnSelect3", "Lumens3", "btnSelect4", "Lumens4"};
    QTest::newRow("array dialog") << "array dialog"
                                  << QStringList{"xNum",     "xSp",   "yNum",     "ySp",
                                                 "chCenter", "btnOK", "btnCancel"};
    QTest::newRow("new project box")
        << "new project box"
        << QStringList{"btnNew",       "btnLoad",  "btnHistory1", "btnHistory2",
                       "chAskAtStart", "btnAbort", "btnHelp"};
    QTest::newRow("project description")
        << "project description"
        << QStringList{"ProjName", "ProjModel", "Misc",      "ProjDesigner", "btnClear",
                       "btnUndo",  "btnOK",     "btnCancel", "btnHelp"};
    QTest::newRow("type dialog") << "type dialog" << QStringList{"Type1", "btnOK", "btnCancel"};
    QTest::newRow("room dialog") << "room dialog"
                                 << QStringList{"eLength",          "eWidth",   "eCeilingHeight",
                                                "eWorkPlaneHeight", "btnQuick", "btnPointByPoint",
                                                "btnAbort",         "btnHelp"};
    QTest::newRow("configuration") << "configuration"
                                   << QStringList{"WidCalc",
                                                  "LenCalc",
                                                  "w",
                                                  "c",
                                                  "f",
                                                  "Maint",
                                                  "chMaintParts",
                                                  "rLines",
                                                  "rShading",
                                                  "rGreyScale",
                                                  "iLevelFractions",
                                                  "iLevelRound",
                                                  "iLevelLux",
                                                  "rZonal",
                                                  "rRadiosity",
                                                  "chDrawDims",
                                                  "chCIE",
                                                  "cbQuantityKind",
                                                  "btnRequirements",
                                                  "cbQuantity",
                                                  "eQuantityHeight",
                                                  "btnOK",
                                                  "btnCancel",
                                                  "btnHelp"};
    QTest::newRow("quick layout") << "quick layout"
                                  << QStringList{"btnSelect", "Lumens",        "MountingHeight",
                                                 "LuxLevel",  "NumLuminaires", "chDirect",
                                                 "btnOK",     "btnAbort",      "btnHelp"};
    QTest::newRow("point-by-point editor")
        << "point-by-point editor"
        << QStringList{"btnSelect1", "Lumens1",    "Selected1",    "btnSelect2",  "Lumens2",
                       "Selected2",  "btnSelect3", "Lumens3",      "Selected3",   "btnSelect4",
                       "Lumens4",    "Selected4",  "xPos1",        "yPos1",       "Hang1",
                       "Rotate1",    "Array1",     "Erase1",       "xPos2",       "yPos2",
                       "Hang2",      "Rotate2",    "Array2",       "Erase2",      "xPosNew",
                       "yPosNew",    "chDirect",   "btnObservers", "chShowLight", "eSnap",
                       "btnHelp",    "btnOK",      "btnAbort"};
    QTest::newRow("building editor")
        << "building editor"
        << types + QStringList{"xPos1",       "yPos1",        "mHeight1",  "Orientation1",
                               "Tilt1",       "Erase1",       "xPos2",     "yPos2",
                               "mHeight2",    "Orientation2", "Tilt2",     "Erase2",
                               "xPosNew",     "yPosNew",      "chTopView", "chSideView",
                               "chShowLight", "btnRefresh",   "btnZoomIn", "btnZoomOut",
                               "btnHelp",     "btnOK",        "btnAbort",  "eSnap"};
    QTest::newRow("roadway") << "roadway"
                             << QStringList{"btnSelect",  "Lumens",         "eMountHeight",
                                            "eArmLength", "eTilt",          "eSpacing",
                                            "eLaneWidth", "eRoadLength",    "eDistance",
                                            "chLeft",     "chRight",        "eLanes",
                                            "cbSurface",  "btnSurfaceFile", "eQ0",
                                            "eAge",       "cbClass",        "eC0Rotation",
                                            "btnHelp",    "btnOK",          "btnAbort"};
    QTest::newRow("custom area") << "custom area"
                                 << QStringList{"eLength", "eWidth", "btnOK", "btnAbort",
                                                "btnHelp"};
    QTest::newRow("print details")
        << "print details"
        << QStringList{"prLuxWeb",        "prIsoLux",  "prLuxGrid",  "prCover",    "prContents",
                       "prSchedule",      "prSummary", "prPlan",     "chCBA",      "chDraft",
                       "chLuminaireData", "iLines",    "iShade",     "iGreyScale", "chDrawSports",
                       "iShowLum",        "iLumType0", "iLumType1",  "iLumType2",  "iLumType3",
                       "chPoint",         "chCustom",  "chBuilding", "btnSetup",   "btnHelp",
                       "btnSavePdf",      "btnOK",     "btnCancel"};
  }

  void tabFollowsTheLayout() {
    QFETCH(QString, name);
    QFETCH(QStringList, order);
    Shown shown(Named(name));
    QCOMPARE(TabChain(shown.window), order);
  }

  // At whatever scale factor this program runs with; the next test runs it at the others.
  void windowsFitTheScreen_data() { AllWindows(); }

  void windowsFitTheScreen() {
    QFETCH(QString, name);
    Shown shown(Named(name));
    QWidget* w = shown.window;
    const QRect area = veltaro::app::AvailableScreenArea(w);
    // Laid out as small as it can be, it fits; as it opens, it lies on the screen.
    QVERIFY2(w->minimumSize().width() <= area.width() && w->minimumSize().height() <= area.height(),
             qPrintable(QStringLiteral("needs %1 x %2 of %3 x %4")
                            .arg(w->minimumSize().width())
                            .arg(w->minimumSize().height())
                            .arg(area.width())
                            .arg(area.height())));
    QVERIFY2(area.contains(w->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3 x %4 is not within %5 x %6")
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(area.width())
                            .arg(area.height())));
    // The caption shows whole where the screen has the room.
    if (!w->isMaximized())
      QVERIFY(w->width() >= std::min(veltaro::app::CaptionWidth(w), area.width() - 8));
  }

  void windowsFitAtEveryScaleFactor_data() {
    QTest::addColumn<QString>("factor");
    for (const char* f : {"1", "1.25", "1.5", "2"}) QTest::newRow(f) << QString::fromLatin1(f);
  }

  void windowsFitAtEveryScaleFactor() {
    QFETCH(QString, factor);
    if (qEnvironmentVariableIsSet("VELTARO_SCALE_CHILD")) QSKIP("run by the parent only");
    // The screen the issue was seen on, 1400 x 900 pixels.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1400, "height": 900,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    env.insert(QStringLiteral("VELTARO_SCALE_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("windowsFitTheScreen")});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("Totals: ")), qPrintable(output));
  }

  void dialogsAreCentredOnTheScreenOfTheirWindow() {
    for (const char* name : {"about box", "configuration", "array dialog"}) {
      Shown shown(Named(QString::fromLatin1(name)));
      QWidget* w = shown.window;
      const QRect area = veltaro::app::AvailableScreenArea(w);
      // Centred with its frame, whose height is only estimated before it is first shown.
      QVERIFY2(std::abs(w->geometry().center().x() - area.center().x()) <= 8, name);
      QVERIFY2(std::abs(w->geometry().center().y() - area.center().y()) <= 20, name);
    }
  }
};

QTEST_MAIN(WindowConventionsTest)
#include "WindowConventionsTest.moc"
