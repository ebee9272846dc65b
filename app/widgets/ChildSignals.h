#pragma once

#include <QObject>

namespace veltaro::app {

// A window's child controls outlive the window's own part of its destruction: a line edit that
// had the focus reports its editing finished while the children are deleted. Called from the
// window's destructor, so that no such report reaches a window that is already half gone.
inline void DisconnectChildSignals(QObject& window) {
  for (QObject* child : window.findChildren<QObject*>()) child->disconnect(&window);
}

}  // namespace veltaro::app
