#pragma once

// Scripted answers to the modal windows that a test's action opens.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Modal windows block in exec(), so a test arms a script before the action that opens them. Every
// 10 ms it looks for a modal window other than the last one and hands it to the next handler, in
// the order they appear. A window nobody waits for is noted and closed, and one that stays on top
// past the give-up limit is closed with everything above it, so that a broken dialog fails the test
// instead of hanging it.
class ModalScript : public QObject {
 public:
  using Handler = std::function<void(QWidget*)>;

  // Only the newest script watches; an older one in the same test has had its say.
  explicit ModalScript(int giveUpAfterMs = 10000) : limitTicks_(giveUpAfterMs / 10) {
    if (current_) current_->timer_.stop();
    current_ = this;
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start(10);
  }
  ~ModalScript() override {
    if (current_ == this) current_ = nullptr;
  }

  // Handlers run in order, one per new modal window.
  ModalScript& Then(Handler handler) {
    handlers_.push_back(std::move(handler));
    return *this;
  }
  // A message box with exactly this text, answered with OK. A box with a detail under its text
  // reads "text: detail", as the command line prints a message.
  ModalScript& ThenBox(const QString& text) {
    return Then([this, text](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) {
        problems_ << QStringLiteral("expected the box \"%1\", got %2").arg(text, Describe(w));
      } else if (FullText(box) != text) {
        problems_ << QStringLiteral("expected the box \"%1\", got \"%2\"").arg(text, FullText(box));
      }
      Close(w);
    });
  }
  static QString FullText(const QMessageBox* box) {
    return box->informativeText().isEmpty()
               ? box->text()
               : box->text() + QStringLiteral(": ") + box->informativeText();
  }
  // Records the text of a message box, whatever it says, and presses its OK.
  ModalScript& ThenMessage(QString* text) {
    return Then([text](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (text)
        *text = box ? box->text() : QStringLiteral("<not a message box: %1>").arg(Describe(w));
      Close(w);
    });
  }
  // Clicks a button of a modal window once the click can no longer block the script: a click
  // that opens another modal window runs its loop from an event of its own.
  static void ClickLater(QAbstractButton* button) {
    QPointer<QAbstractButton> target = button;
    QTimer::singleShot(0, button, [target] {
      if (target) target->click();
    });
  }
  // Clicks the button named `name` of `window` once the click can no longer block the script.
  static void ClickLater(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button) qFatal("no %s", name);
    ClickLater(button);
  }
  // A handler that answers a question box with one of its standard buttons; anything else is
  // closed.
  static Handler Press(QMessageBox::StandardButton which) {
    return [which](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->button(which)) return Close(w);
      ClickLater(box->button(which));
    };
  }

  // The next modal window is the one the test goes on with: watching stops there.
  ModalScript& ThenStop() {
    return Then([this](QWidget*) { timer_.stop(); });
  }

  // True when every handler ran and nothing unexpected showed up.
  bool Done() const { return handlers_.empty() && problems_.isEmpty(); }
  // Something unexpected showed up, or a window had to be closed after the limit.
  bool GaveUp() const { return !problems_.isEmpty(); }
  int Unhandled() const { return static_cast<int>(handlers_.size()); }
  int Seen() const { return seen_; }
  QString Report() const {
    QStringList all = problems_;
    if (!handlers_.empty())
      all << QStringLiteral("%1 window(s) never appeared").arg(handlers_.size());
    return all.join(QStringLiteral("; "));
  }

  static QString Describe(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w))
      return QStringLiteral("box \"%1\"").arg(box->text());
    return QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName());
  }
  static void Close(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
        return;
      }
    }
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
      dialog->reject();
      return;
    }
    w->close();
  }

 private:
  void Poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    // The progress indicator is modal while a print runs over a modal dialog; no script answers
    // it, and it goes when the run ends.
    if (w->objectName() == QLatin1String("frmProgress")) return;
    if (w == last_) {
      if (++ticks_ > limitTicks_) GiveUp(w);
      return;
    }
    // A window just closed is still on its way out of exec(), and its caller has not yet done
    // what follows; the window under it is not the next one until it is gone. A window handled
    // before comes up again as a new one once another has been on top (an editor under its
    // array dialog).
    if (last_ && !last_->isVisible()) return;
    last_ = w;
    ++seen_;
    ticks_ = 0;
    if (qEnvironmentVariableIsSet("MODAL_SCRIPT_TRACE"))
      qInfo("modal: %s '%s'", w->metaObject()->className(), qPrintable(w->windowTitle()));
    if (handlers_.empty()) {
      problems_ << QStringLiteral("unexpected %1").arg(Describe(w));
      Close(w);
      return;
    }
    // The handler runs from a fresh event: what it clicks may open a nested modal loop, in which
    // this timer must keep ticking.
    Handler handler = std::move(handlers_.front());
    handlers_.pop_front();
    QPointer<QWidget> target(w);
    QTimer::singleShot(0, this, [handler = std::move(handler), target] {
      if (target) handler(target);
    });
  }

  void GiveUp(QWidget* w) {
    problems_ << QStringLiteral("gave up waiting; closed %1").arg(Describe(w));
    while (QWidget* modal = QApplication::activeModalWidget()) {
      Close(modal);
      if (QApplication::activeModalWidget() == modal) modal->hide();
    }
  }

  static inline ModalScript* current_ = nullptr;
  QTimer timer_;
  std::deque<Handler> handlers_;
  QPointer<QWidget> last_;
  int seen_ = 0;
  QStringList problems_;
  int ticks_ = 0;
  int limitTicks_;
};

template <class T>
T* Find(QWidget* parent, const QString& name) {
  T* child = parent->findChild<T*>(name);
  if (!child) qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
  return child;
}
