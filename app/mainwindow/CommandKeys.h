#pragma once

#include <QKeySequence>
#include <QList>

namespace veltaro::app {

// The keys of a command: `shown` first (the menu shows the first), then the platform's own
// bindings of `standard` that differ from it, so that a desktop whose convention has another key
// for the command finds it too.
inline QList<QKeySequence> CommandKeys(QKeySequence shown, QKeySequence::StandardKey standard) {
  QList<QKeySequence> keys{shown};
  for (const QKeySequence& k : QKeySequence::keyBindings(standard))
    if (!keys.contains(k)) keys << k;
  return keys;
}

}  // namespace veltaro::app
