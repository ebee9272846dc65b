#include "app/help/HelpKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVariant>

#include "app/help/HelpViewer.h"

namespace veltaro::app {

namespace {

constexpr const char* kHelpContextProperty = "veltaroHelpContext";

// F1 reaches the widget with the keyboard focus first; whichever widget it reaches, the topic is
// that of the window around it.
class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::HelpContents)) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    const int context = HelpContextOf(widget);
    if (context <= 0) return false;
    ShowHelp(widget, context);
    return true;
  }
};

void InstallHelpKeyOnce() {
  static QPointer<HelpKeyFilter> installed;
  if (installed || !qApp) return;
  installed = new HelpKeyFilter(qApp);
  qApp->installEventFilter(installed);
}

}  // namespace

void SetHelpContext(QWidget* window, int context) {
  window->setProperty(kHelpContextProperty, context);
  InstallHelpKeyOnce();
}

int HelpContextOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant context = w->property(kHelpContextProperty);
    if (context.isValid() && context.toInt() > 0) return context.toInt();
  }
  return 0;
}

void OpenHelpOnClick(QAbstractButton* button) {
  QObject::connect(button, &QAbstractButton::clicked, button, [button] {
    if (const int context = HelpContextOf(button); context > 0) ShowHelp(button, context);
  });
}

}  // namespace veltaro::app
