#include "app/outdoor/WhichCourtBox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

#include "app/widgets/WindowConventions.h"

namespace veltaro::app {

WhichCourtBox::WhichCourtBox(const std::vector<std::string>& items, QWidget* parent)
    : QDialog(parent), group_(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("frmWhichCourt"));
  setWindowTitle(QStringLiteral("Which Court?"));
  // Asked during a run, it must not hide behind the progress indicator, which stays on top.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  auto* heading = new QLabel(QStringLiteral("Calculate Illuminance on Which Court?"), this);
  auto* box = new QGroupBox(this);
  box->setObjectName(QStringLiteral("WhichCourt"));
  auto* boxLayout = new QVBoxLayout(box);
  for (size_t k = 0; k < items.size(); ++k) {
    auto* item = new QRadioButton(QString::fromStdString(items[k]), box);
    group_->addButton(item, static_cast<int>(k));
    boxLayout->addWidget(item);
    if (k == 0) item->setChecked(true);
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(box);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  DeclareWindow(this, 8);
}

int WhichCourtBox::Choice() const {
  return std::max(0, group_->checkedId());
}

void WhichCourtBox::closeEvent(QCloseEvent* event) {
  if (result() != QDialog::Accepted) event->ignore();
}

int AskWhichCourt(const std::vector<std::string>& items) {
  auto ask = [&items] {
    WhichCourtBox box(items);
    box.exec();
    return box.Choice();
  };
  if (QThread::currentThread() == qApp->thread()) return ask();
  int choice = 0;
  QMetaObject::invokeMethod(
      qApp, [&] { choice = ask(); }, Qt::BlockingQueuedConnection);
  return choice;
}

}  // namespace veltaro::app
