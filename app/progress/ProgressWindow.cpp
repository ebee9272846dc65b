#include "app/progress/ProgressWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/WindowConventions.h"

#include <cstdlib>
#include <vector>

namespace veltaro::app {

namespace {

struct ShutDownHookEntry {
  int id = 0;
  std::function<void()> run;
};

std::vector<ShutDownHookEntry>& ShutDownHooks() {
  static std::vector<ShutDownHookEntry> hooks;
  return hooks;
}

}  // namespace

void AddShutDownHook(void (*hook)()) {
  AddShutDownHook(std::function<void()>(hook));
}

int AddShutDownHook(std::function<void()> hook) {
  static int lastId = 0;
  ShutDownHooks().push_back({++lastId, std::move(hook)});
  return lastId;
}

void RemoveShutDownHook(int id) {
  std::erase_if(ShutDownHooks(), [id](const ShutDownHookEntry& e) { return e.id == id; });
}

void ShutDownProgram() {
  // A copy: a hook may take itself out.
  const std::vector<ShutDownHookEntry> hooks = ShutDownHooks();
  for (const ShutDownHookEntry& hook : hooks) hook.run();
  // Worker threads may be inside a grid; nothing is to be saved, so leave without unwinding.
  std::_Exit(0);
}

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      whatDoing_(new QLabel(QStringLiteral("Message"), this)),
      howFar_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
  setObjectName(QStringLiteral("frmProgress"));
  setWindowTitle(QStringLiteral("Progress Indicator"));
  setWindowModality(Qt::NonModal);

  whatDoing_->setObjectName(QStringLiteral("WhatDoing"));
  whatDoing_->setText(QString());
  whatDoing_->setAlignment(Qt::AlignCenter);
  whatDoing_->setWordWrap(true);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(16);
  font.setBold(true);
  whatDoing_->setFont(font);
  whatDoing_->setMinimumHeight(48);
  whatDoing_->setAutoFillBackground(true);
  whatDoing_->setStyleSheet(
      QStringLiteral("QLabel { background: #f4f4ee; border: 1px solid #b8b8b0; padding: 6px; }"));

  howFar_->setObjectName(QStringLiteral("HowFar"));
  howFar_->setRange(0, 100);
  howFar_->setValue(0);
  howFar_->setTextVisible(false);  // the bar speaks for itself; a figure on navy is unreadable
  howFar_->setStyleSheet(QStringLiteral(
      "QProgressBar { background: #ccffcc; border: 1px solid #607060; text-align: center; "
      "height: 20px; } QProgressBar::chunk { background: #000080; }"));

  cancel_->setObjectName(QStringLiteral("btnCancel"));
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::CancelRequested);

  auto* shutDown = new QAction(QStringLiteral("&Shut Down Program"), this);
  shutDown->setObjectName(QStringLiteral("ShutDown"));
  shutDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  shutDown->setShortcutContext(Qt::WindowShortcut);
  connect(shutDown, &QAction::triggered, this, [] { ShutDownProgram(); });
  addAction(shutDown);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(whatDoing_);
  layout->addWidget(howFar_);
  layout->addLayout(buttons);
  setFixedSize(380, 160);
  DeclareWindow(this, 0);
}

void ProgressWindow::SetMessage(const QString& text) {
  whatDoing_->setText(text);
}

void ProgressWindow::SetPercent(int percent) {
  howFar_->setValue(qBound(0, percent, 100));
}

void ProgressWindow::SetGaugeVisible(bool visible) {
  howFar_->setVisible(visible);
}

void ProgressWindow::SetCaption(const QString& caption) {
  setWindowTitle(caption);
}

void ProgressWindow::SetCancelEnabled(bool enabled) {
  cancel_->setEnabled(enabled);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
  // Only the command that opened it closes it, by hiding and releasing it.
  event->ignore();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && cancel_->isEnabled()) {
    Q_EMIT CancelRequested();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace veltaro::app
