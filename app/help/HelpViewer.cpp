#include "app/help/HelpViewer.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/help/HelpTopics.h"
#include "app/widgets/WindowConventions.h"

namespace veltaro::app {

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setAttribute(Qt::WA_DeleteOnClose);
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == QLatin1String("help")) ShowTopic(url.path().toInt());
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(buttons);
  resize(520, 560);
  DeclareWindow(this, 0);
}

void HelpViewer::ShowTopic(int context) {
  topic_ = context;
  setWindowTitle(QStringLiteral("Veltaro Help - ") + HelpTopicTitle(context));
  browser_->setHtml(HelpTopicHtml(context));
}

HelpViewer* ShowHelp(QWidget* caller, int context) {
  QWidget* owner = caller ? caller->window() : nullptr;
  // One viewer per window: asking again shows the new topic in the same viewer, and asking from
  // within a viewer turns that one.
  HelpViewer* viewer = qobject_cast<HelpViewer*>(owner);
  if (!viewer && owner)
    viewer = owner->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
  if (!viewer) viewer = new HelpViewer(owner);
  viewer->ShowTopic(context);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

}  // namespace veltaro::app
