#pragma once

// Scripted answers to the modal windows of the indoor dialogs' tests.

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

// Deals with the modal windows a test action opens, one handler per window in the order they
// appear. A window nobody waits for is noted and closed, and after a generous limit everything
// still open is closed, so that a broken dialog fails the test instead of hanging it.
class ModalScript : public QObject {
 public:
  using Handler = std::function<void(QWidget*)>;

  // Only the newest poller watches; an older one in the same test has had its say.
  ModalScript() {
    if (current_) current_->timer_.stop();
    current_ = this;
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start(10);
  }
  ~ModalScript() override {
    if (current_ == this) current_ = nullptr;
  }

  ModalScript& Then(Handler handler) {
    handlers_.push_back(std::move(handler));
    return *this;
  }
  // A message box with exactly this text, answered with OK.
  ModalScript& ThenBox(const QString& text) {
    return Then([this, text](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) {
        problems_ << QStringLiteral("expected the box \"%1\", got %2").arg(text, Describe(w));
      } else if (box->text() != text) {
        problems_ << QStringLiteral("expected the box \"%1\", got \"%2\"").arg(text, box->text());
      }
      Close(w);
    });
  }

  // True when every handler ran and nothing unexpected showed up.
  bool Done() const { return handlers_.empty() && problems_.isEmpty(); }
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
    if (++ticks_ > kGiveUpTicks) {
      if (w) {
        problems_ << QStringLiteral("gave up waiting; closed %1").arg(Describe(w));
        Close(w);
      }
      return;
    }
    if (!w || w == last_ || !w->isVisible()) return;
    // A window just closed is still on its way out of exec(), and its caller has not yet done
    // what follows; the window under it is not the next one until it is gone.
    if (last_ && !last_->isVisible()) return;
    last_ = w;
    if (handlers_.empty()) {
      problems_ << QStringLiteral("unexpected %1").arg(Describe(w));
      Close(w);
      return;
    }
    Handler h = std::move(handlers_.front());
    handlers_.pop_front();
    h(w);
  }

  static constexpr int kGiveUpTicks = 3000;  // 30 s: far beyond any real dialog
  static inline ModalScript* current_ = nullptr;
  QTimer timer_;
  std::deque<Handler> handlers_;
  QPointer<QWidget> last_;
  QStringList problems_;
  int ticks_ = 0;
};

template <class T>
T* Find(QWidget* parent, const QString& name) {
  T* child = parent->findChild<T*>(name);
  if (!child) qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
  return child;
}
