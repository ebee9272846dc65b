#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

// Modal boxes block in exec(), so a test arms this poller before the action that opens them. Every
// 10 ms it looks for a modal widget it has not seen yet and hands it to the next handler. A modal
// widget nobody expected, or one that stays on top past the give-up limit, is closed (and
// GaveUp() turns true), so that a broken dialog fails the test instead of hanging it.
class ModalPoller : public QObject {
 public:
  using Handler = std::function<void(QWidget*)>;

  explicit ModalPoller(int giveUpAfterMs = 10000) : limitTicks_(giveUpAfterMs / 10) {
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_.start(10);
  }

  // Handlers run in order, one per new modal widget.
  ModalPoller& Then(Handler handler) {
    handlers_.push_back(std::move(handler));
    return *this;
  }

  // The next modal widget is the one the test goes on with: polling stops there.
  ModalPoller& ThenStop() {
    return Then([this](QWidget*) { timer_.stop(); });
  }

  // Records the text of a message box and presses its OK.
  ModalPoller& ThenMessage(QString* text) {
    return Then([text](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (text)
        *text = box ? box->text()
                    : QStringLiteral("<not a message box: %1>").arg(w->metaObject()->className());
      if (box) {
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
      } else {
        w->close();
      }
    });
  }

  bool GaveUp() const { return gaveUp_; }
  int Unhandled() const { return static_cast<int>(handlers_.size()); }
  int Seen() const { return static_cast<int>(seen_.size()); }

 private:
  void Tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    for (const auto& s : seen_)
      if (s == modal) {
        if (++ticks_ > limitTicks_) GiveUp();
        return;
      }
    seen_.emplace_back(modal);
    if (qEnvironmentVariableIsSet("MODAL_POLLER_TRACE"))
      qInfo("modal: %s '%s'", modal->metaObject()->className(), qPrintable(modal->windowTitle()));
    ticks_ = 0;
    if (handlers_.empty()) {
      GiveUp();
      return;
    }
    // Run the handler from a fresh event: what it clicks may open a nested modal loop, in which
    // this timer must keep ticking.
    Handler handler = std::move(handlers_.front());
    handlers_.pop_front();
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [handler = std::move(handler), target] {
      if (target) handler(target);
    });
  }

  void GiveUp() {
    gaveUp_ = true;
    while (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(QDialog::Rejected);
      } else {
        modal->close();
      }
      if (QApplication::activeModalWidget() == modal) modal->hide();
    }
  }

  QTimer timer_;
  std::deque<Handler> handlers_;
  std::vector<QPointer<QWidget>> seen_;
  int ticks_ = 0;
  int limitTicks_;
  bool gaveUp_ = false;
};
