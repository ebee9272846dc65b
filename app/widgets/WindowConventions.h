#pragma once

class QWidget;

namespace veltaro::app {

// What every window of the program keeps, declared once in its constructor:
// - F1 shows its help topic, `helpContext` (0: the topic of the window it was opened from);
// - when it is first shown, its buttons, check boxes and field labels get access keys that do not
//   clash, it is wide enough for its caption, no larger than the screen it opens on, and centred
//   on the screen of the window it belongs to (a maximised window stays as it is).
void DeclareWindow(QWidget* window, int helpContext);

}  // namespace veltaro::app
