#pragma once

// What the outdoor tests share: the editors at a known drawing size and clicks on their drawing.

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <string>

#include "app/editors/CanvasView.h"
#include "app/outdoor/AimedPlacementEditor.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/ProjectModel.h"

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

}  // namespace outdoor_test
