#pragma once

// Presses Cancel the moment the progress indicator shows, before the work it stands for has
// started. Installed on the application as an event filter.

#include <QEvent>
#include <QObject>
#include <QPushButton>

#include "app/progress/ProgressWindow.h"

class CancelOnShow : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* progress = qobject_cast<veltaro::app::ProgressWindow*>(watched)) {
        seen = true;
        visibleOnTop = progress->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        progress->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
      }
    return false;
  }
  bool seen = false;
  bool visibleOnTop = false;
};
