#include "app/editors/LuminaireArrayDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"

namespace veltaro::app {

namespace {

double SpacingValue(const QLineEdit* box) {
  return ParseDecimalText(box->text().toStdString()).value_or(0.0);
}

QSpinBox* CountBox(QWidget* parent, const char* name) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(1, 99);
  box->setValue(1);
  // Changed by the arrows (and the arrow keys) only.
  if (auto* text = box->findChild<QLineEdit*>()) text->setReadOnly(true);
  return box;
}

QLabel* Warning(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setStyleSheet(QStringLiteral("color: red;"));
  label->hide();
  return label;
}

}  // namespace

LuminaireArrayDialog::LuminaireArrayDialog(double roomWidth, double roomLength, QWidget* parent)
    : QDialog(parent), roomWidth_(roomWidth), roomLength_(roomLength) {
  setObjectName(QStringLiteral("frmArray"));
  setWindowTitle(QStringLiteral("Luminaire Array"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Create an Array of Luminaires"), this);
  QFont big = title->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  auto* form = new QFormLayout;
  startPos_ = new QLabel(this);
  startPos_->setObjectName(QStringLiteral("StartPos"));
  form->addRow(QStringLiteral("Starting Position:"), startPos_);
  xNum_ = CountBox(this, "xNum");
  yNum_ = CountBox(this, "yNum");
  xSp_ = new QLineEdit(QStringLiteral("0.0"), this);
  xSp_->setObjectName(QStringLiteral("xSp"));
  ySp_ = new QLineEdit(QStringLiteral("0.0"), this);
  ySp_->setObjectName(QStringLiteral("ySp"));
  xTooFar_ = Warning(this, "xTooFar", "Columns extend beyond room");
  yTooFar_ = Warning(this, "yTooFar", "Rows extend beyond room");
  form->addRow(QStringLiteral("Number of Columns:"), xNum_);
  form->addRow(QStringLiteral("x Spacing:"), xSp_);
  form->addRow(QString(), xTooFar_);
  form->addRow(QStringLiteral("Number of Rows:"), yNum_);
  form->addRow(QStringLiteral("y Spacing:"), ySp_);
  form->addRow(QString(), yTooFar_);
  layout->addLayout(form);
  chCenter_ = new QCheckBox(QStringLiteral("Center Luminaire Array in Room"), this);
  chCenter_->setObjectName(QStringLiteral("chCenter"));
  layout->addWidget(chCenter_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  rememberedX_ = xSp_->text();
  rememberedY_ = ySp_->text();
  xSp_->installEventFilter(this);
  ySp_->installEventFilter(this);
  connect(xNum_, &QSpinBox::valueChanged, this, &LuminaireArrayDialog::CheckColumns);
  connect(yNum_, &QSpinBox::valueChanged, this, &LuminaireArrayDialog::CheckRows);
  connect(xSp_, &QLineEdit::textChanged, this, [this] { FilterSpacingText(xSp_, true); });
  connect(ySp_, &QLineEdit::textChanged, this, [this] { FilterSpacingText(ySp_, false); });
  connect(chCenter_, &QCheckBox::clicked, this, &LuminaireArrayDialog::CheckExtents);
  connect(ok, &QPushButton::clicked, this, &LuminaireArrayDialog::AcceptIfValid);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumWidth(340);
  // Down the form as it reads: each count with its spacing.
  setTabOrder(xNum_, xSp_);
  setTabOrder(xSp_, yNum_);
  setTabOrder(yNum_, ySp_);
  setTabOrder(ySp_, chCenter_);
  setTabOrder(chCenter_, ok);
  setTabOrder(ok, cancel);
  DeclareWindow(this, 0);
}

void LuminaireArrayDialog::setStart(double x, double y) {
  startX_ = x;
  startY_ = y;
  startPos_->setText(QStringLiteral("x = %1, y = %2")
                         .arg(QString::fromStdString(FormatThreeFigures(x)),
                              QString::fromStdString(FormatThreeFigures(y))));
}

ArrayRequest LuminaireArrayDialog::request() const {
  ArrayRequest s;
  s.startX = startX_;
  s.startY = startY_;
  s.columns = xNum_->value();
  s.rows = yNum_->value();
  s.xSpacing = SpacingValue(xSp_);
  s.ySpacing = SpacingValue(ySp_);
  s.centred = chCenter_->isChecked();
  return s;
}

bool LuminaireArrayDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == xSp_) rememberedX_ = xSp_->text();
    if (watched == ySp_) rememberedY_ = ySp_->text();
  }
  return QDialog::eventFilter(watched, event);
}

void LuminaireArrayDialog::CheckColumns() {
  const bool tooFar = ArrayColumnsTooFar(request(), roomWidth_);
  if (tooFar) QApplication::beep();
  xTooFar_->setVisible(tooFar);
}

void LuminaireArrayDialog::CheckRows() {
  const bool tooFar = ArrayRowsTooFar(request(), roomLength_);
  if (tooFar) QApplication::beep();
  yTooFar_->setVisible(tooFar);
}

void LuminaireArrayDialog::FilterSpacingText(QLineEdit* box, bool columns) {
  const QString text = box->text();
  if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+")) return;
  if (IsNumericText(text.toStdString())) {
    columns ? CheckColumns() : CheckRows();
    return;
  }
  const QSignalBlocker block(box);
  box->setText(columns ? rememberedX_ : rememberedY_);
}

void LuminaireArrayDialog::CheckExtents() {
  CheckColumns();
  CheckRows();
}

void LuminaireArrayDialog::AcceptIfValid() {
  if (!ParseDecimalText(xSp_->text().toStdString())) {
    ShowError(this, QStringLiteral("Please check x Spacing"));
    xSp_->setFocus();
    return;
  }
  if (!ParseDecimalText(ySp_->text().toStdString())) {
    ShowError(this, QStringLiteral("Please check y Spacing"));
    ySp_->setFocus();
    return;
  }
  accept();
}

}  // namespace veltaro::app
