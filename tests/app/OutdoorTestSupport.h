#pragma once

// What the outdoor tests share: the editors at a known drawing size, clicks on their drawing, and
// the comparison of a calculation with the command line's on the saved project.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <string>

#include "app/editors/CanvasView.h"
#include "app/outdoor/AimedPlacementEditor.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/GridCsv.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProjectFile.h"

namespace outdoor_test {

inline const QString kTypeB = QStringLiteral(VELTARO_TEST_DATA_DIR "/ies/typeb_half_2002.ies");
inline const QString kTypeC = QStringLiteral(VELTARO_TEST_DATA_DIR "/ies/basic_1995.ies");

// The editor out of its maximised state, resized so that its drawing is width x height pixels.
inline bool FitView(veltaro::app::AimedPlacementEditor& editor, int width, int height) {
  editor.setWindowState(Qt::WindowNoState);
  QWidget* view = editor.View();
  for (int attempt = 0; attempt < 3; ++attempt) {
    editor.resize(editor.width() + width - view->width(),
                  editor.height() + height - view->height());
    QCoreApplication::processEvents();
    if (view->width() == width && view->height() == height) return true;
  }
  qWarning("drawing is %dx%d, not %dx%d", view->width(), view->height(), width, height);
  return false;
}

inline void Click(veltaro::app::AimedPlacementEditor& editor, QPoint at,
                  Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseMove(editor.View(), at);
  QTest::mouseClick(editor.View(), button, Qt::NoModifier, at);
}

// The built command line beside the test programs: build/tests/X and build/cli/veltaro-cli.
inline QString CliPath() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../cli/veltaro-cli");
}

// Saves the model with the engine's writer and runs "veltaro-cli calc" on it with `extra`; the
// grid it writes must be the result's, value for value. Empty when they agree; what differs
// otherwise.
inline QString CompareWithCli(veltaro::ProjectModel& model,
                              const veltaro::CalculationResult& result, const QString& kindName,
                              const QStringList& extra = {}) {
  if (!QFileInfo::exists(CliPath())) return "veltaro-cli is not built at " + CliPath();
  QTemporaryDir dir;
  if (!dir.isValid()) return QStringLiteral("no temporary folder");
  const QString project = dir.filePath(QStringLiteral("outdoor.KRV"));
  const QString csv = dir.filePath(QStringLiteral("grid.csv"));
  const std::string previous = model.ProjectFileName;
  model.ProjectFileName = project.toStdString();
  const veltaro::Status saved = veltaro::WriteProjectFile(model);
  model.ProjectFileName = previous;
  if (!saved) return "not saved: " + QString::fromStdString(saved.message.text);
  QProcess cli;
  cli.start(CliPath(), QStringList{"calc", project, "--kind", kindName, "--csv", csv} + extra);
  if (!cli.waitForFinished(120000)) return QStringLiteral("veltaro-cli did not finish");
  if (cli.exitCode() != 0)
    return QStringLiteral("veltaro-cli failed (%1): %2")
        .arg(cli.exitCode())
        .arg(QString::fromUtf8(cli.readAllStandardError()));
  QFile file(csv);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("no grid written");
  const QString theirs = QString::fromUtf8(file.readAll());
  const QString ours = QString::fromStdString(veltaro::GridCsv(result));
  if (theirs == ours) return {};
  const QStringList a = ours.split('\n'), b = theirs.split('\n');
  for (int i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return QStringLiteral("line %1 differs:\n%2\n%3").arg(i).arg(a[i], b[i]);
  return QStringLiteral("%1 lines against %2").arg(a.size()).arg(b.size());
}

}  // namespace outdoor_test
