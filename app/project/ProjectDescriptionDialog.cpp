#include "app/project/ProjectDescriptionDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/help/HelpKey.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/ProjectModel.h"

namespace veltaro::app {

namespace {
constexpr int kHelpContext = 14;
}

ProjectDescriptionDialog::ProjectDescriptionDialog(ProjectModel& model,
                                                   std::function<void(const QString&)> setCaption,
                                                   QWidget* parent)
    : QDialog(parent),
      model_(model),
      setCaption_(std::move(setCaption)),
      projName_(new QLineEdit(this)),
      projModel_(new QLineEdit(this)),
      misc_(new QPlainTextEdit(this)),
      designer_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("frmProj"));
  setWindowTitle(QStringLiteral("Project Description"));
  projName_->setObjectName(QStringLiteral("ProjName"));
  projModel_->setObjectName(QStringLiteral("ProjModel"));
  misc_->setObjectName(QStringLiteral("Misc"));
  designer_->setObjectName(QStringLiteral("ProjDesigner"));
  misc_->setLineWrapMode(QPlainTextEdit::NoWrap);
  misc_->setTabChangesFocus(true);
  misc_->setMinimumSize(380, 140);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Project Name:"), projName_);
  form->addRow(QStringLiteral("Project Model:"), projModel_);
  form->addRow(QStringLiteral("Misc.:"), misc_);
  form->addRow(QStringLiteral("Designer:"), designer_);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* clear = new QPushButton(QStringLiteral("Clear"), this);
  clear->setObjectName(QStringLiteral("btnClear"));
  auto* undo = new QPushButton(QStringLiteral("Undo Changes"), this);
  undo->setObjectName(QStringLiteral("btnUndo"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  for (QPushButton* b : {clear, undo, help}) b->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &ProjectDescriptionDialog::AcceptIfValid);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(clear, &QPushButton::clicked, this, &ProjectDescriptionDialog::ClearFields);
  connect(undo, &QPushButton::clicked, this, &ProjectDescriptionDialog::UndoChanges);
  OpenHelpOnClick(help);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear);
  buttons->addWidget(undo);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  ok_ = ok;
  cancel_ = cancel;
  help_ = help;
  buttons_ = buttons;
  resize(520, 320);
  // Along the row of buttons as it reads.
  setTabOrder(misc_, designer_);
  setTabOrder(designer_, clear);
  setTabOrder(clear, undo);
  setTabOrder(undo, ok);
  setTabOrder(ok, cancel);
  setTabOrder(cancel, help);
  DeclareWindow(this, kHelpContext);

  LoadFromModel();
}

void ProjectDescriptionDialog::RelabelCancelForPrint() {
  constexpr int kCancelWidth = 121;
  constexpr int kCancelFromRight = 136;
  constexpr int kGap = 7;
  cancel_->setText(QStringLiteral("Cancel Print"));
  cancel_->setFixedWidth(kCancelWidth);
  for (QPushButton* b : {ok_, cancel_, help_}) buttons_->removeWidget(b);
  buttons_->addWidget(help_);
  buttons_->addWidget(ok_);
  buttons_->addWidget(cancel_);
  buttons_->setSpacing(kGap);
  // The dialog's own margin and the row's add up to the cancel button's distance from the edge.
  const int outer = layout()->contentsMargins().right();
  buttons_->setContentsMargins(0, 0, std::max(0, kCancelFromRight - kCancelWidth - outer), 0);
  // Tab follows the buttons' new order.
  setTabOrder(help_, ok_);
  setTabOrder(ok_, cancel_);
}

void ProjectDescriptionDialog::LoadFromModel() {
  projName_->setText(QString::fromStdString(model_.Name));
  projModel_->setText(QString::fromStdString(model_.Model));
  QStringList lines;
  for (const std::string& line : model_.Misc) lines << QString::fromStdString(line);
  misc_->setPlainText(lines.join(QLatin1Char('\n')));
  designer_->setText(QString::fromStdString(model_.Designer));
}

void ProjectDescriptionDialog::AcceptIfValid() {
  model_.Name = projName_->text().toStdString();
  model_.Model = projModel_->text().toStdString();
  model_.Misc.clear();
  // Every line counts, empty ones included; a final line break does not start another line.
  QStringList lines = misc_->toPlainText().split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
  for (const QString& line : lines) model_.Misc.push_back(line.toStdString());
  model_.Designer = designer_->text().toStdString();
  if (setCaption_) setCaption_(QStringLiteral("Project: ") + projName_->text());
  accept();
}

void ProjectDescriptionDialog::ClearFields() {
  projName_->clear();
  projModel_->clear();
  misc_->clear();
  designer_->clear();
  projName_->setFocus();
}

void ProjectDescriptionDialog::UndoChanges() {
  LoadFromModel();
  projName_->setFocus();
}

}  // namespace veltaro::app
