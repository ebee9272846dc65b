#include "app/widgets/WindowConventions.h"

#include <QEvent>
#include <QWidget>

#include "app/help/HelpKey.h"
#include "app/widgets/AccessKeys.h"
#include "app/widgets/ScreenFit.h"

namespace veltaro::app {

namespace {

// Does the work once the window's controls and size are final, just before it appears.
class FirstShow : public QObject {
 public:
  explicit FirstShow(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      window_->removeEventFilter(this);
      AssignAccessKeys(window_);
      if (!window_->isMaximized() && !window_->isFullScreen()) {
        WidenForCaption(window_);
        FitAndCentreOnScreen(window_);
      }
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void DeclareWindow(QWidget* window, int helpContext) {
  if (helpContext > 0) SetHelpContext(window, helpContext);
  new FirstShow(window);
}

}  // namespace veltaro::app
