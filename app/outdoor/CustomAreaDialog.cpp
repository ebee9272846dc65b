#include "app/outdoor/CustomAreaDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/help/HelpKey.h"
#include "app/widgets/DialogButtons.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/TextRoutines.h"
#include "engine/editors/AreaEntry.h"

namespace veltaro::app {

CustomAreaDialog::CustomAreaDialog(ProjectModel& model, float length, float width, QWidget* parent)
    : QDialog(parent), model_(model), presetLength_(length), presetWidth_(width) {
  setObjectName(QStringLiteral("frmCustom"));
  setWindowTitle(QStringLiteral("Custom Horizontal Outdoor Area"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(
      QStringLiteral("Please enter dimensions of Custom Horizontal Outdoor Area:"), this);
  heading_->setObjectName(QStringLiteral("Label1"));
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  layout->addWidget(heading_);

  auto* fields = new QGridLayout;
  fields->setContentsMargins(24, 8, 24, 8);
  lengthLabel_ = new QLabel(QStringLiteral("Length:"), this);
  lengthLabel_->setObjectName(QStringLiteral("Label2"));
  auto* widthLabel = new QLabel(QStringLiteral("Width:"), this);
  widthLabel->setObjectName(QStringLiteral("Label3"));
  length_ = new QLineEdit(QString::fromStdString(FormatThreeFigures(length)), this);
  length_->setObjectName(QStringLiteral("eLength"));
  width_ = new QLineEdit(QString::fromStdString(FormatThreeFigures(width)), this);
  width_->setObjectName(QStringLiteral("eWidth"));
  lengthLabel_->setBuddy(length_);
  widthLabel->setBuddy(width_);
  shownLength_ = length_->text();
  shownWidth_ = width_->text();
  int row = 0;
  for (auto [label, edit] : {std::pair{lengthLabel_, length_}, std::pair{widthLabel, width_}}) {
    edit->setMaximumWidth(100);
    fields->addWidget(label, row, 0);
    fields->addWidget(edit, row, 1);
    fields->addWidget(new QLabel(QStringLiteral("m"), this), row, 2);
    ++row;
  }
  fields->setColumnStretch(3, 1);
  layout->addLayout(fields);

  const DialogButtons buttons(this, DialogButtons::Order::OkAbortHelp,
                              DialogButtons::Enter::ConfirmsOk);
  layout->addLayout(buttons.row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(buttons.ok, &QPushButton::clicked, this, &CustomAreaDialog::AcceptIfValid);
  connect(buttons.abort, &QPushButton::clicked, this, &QDialog::reject);
  DeclareWindow(this, helpContext_);

  connect(length_, &QLineEdit::textEdited, this, &CustomAreaDialog::FilterLength);
  // A caret moved without typing is where a refused change puts it back.
  connect(length_, &QLineEdit::cursorPositionChanged, this, [this] {
    if (length_->text() == rememberedText_) rememberedCaret_ = length_->cursorPosition();
  });
  length_->installEventFilter(this);
  width_->installEventFilter(this);
  RememberLength();
  length_->setFocus();
}

void CustomAreaDialog::RelabelForBuildingWall() {
  setWindowTitle(QStringLiteral("Building Exterior Wall"));
  heading_->setText(QStringLiteral("Please enter dimensions of Building Exterior Wall:"));
  lengthLabel_->setText(QStringLiteral("Height:"));
  helpContext_ = 12;
  SetHelpContext(this, helpContext_);
}

bool CustomAreaDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == length_ || watched == width_))
    RememberLength();
  return QDialog::eventFilter(watched, event);
}

void CustomAreaDialog::RememberLength() {
  rememberedText_ = length_->text();
  rememberedCaret_ = length_->cursorPosition();
}

void CustomAreaDialog::FilterLength(const QString& text) {
  if (LengthFieldTakes(text.toStdString())) {
    RememberLength();
    return;
  }
  const QSignalBlocker block(length_);
  length_->setText(rememberedText_);
  length_->setCursorPosition(rememberedCaret_);
}

void CustomAreaDialog::AcceptIfValid() {
  int bad = -1;
  const Result<AreaEntry> entry =
      ParseAreaEntry(length_->text().toStdString(), width_->text().toStdString(), &bad);
  if (!entry) {
    ShowMessage(this, entry.message());
    QLineEdit* field = bad == 1 ? width_ : length_;
    field->setFocus();
    field->selectAll();
    return;
  }
  // A field left as it was shown keeps the exact value: its three figures would otherwise
  // round the area a little more each time the dialog is confirmed.
  model_.OutdoorAreaLength = length_->text() == shownLength_ ? presetLength_ : entry->length;
  model_.OutdoorAreaWidth = width_->text() == shownWidth_ ? presetWidth_ : entry->width;
  accept();
}

}  // namespace veltaro::app
