#include "app/editors/CameraFacingPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/widgets/AccessKeys.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/editors/QuantityEntry.h"

namespace veltaro::app {

CameraFacingPanel::CameraFacingPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CameraFacing"));
  // One row, under the plan: the plan gives up its height where a screen has none to spare.
  auto* column = new QHBoxLayout(this);
  column->setContentsMargins(4, 2, 4, 2);
  tool_ = new QPushButton(this);
  tool_->setObjectName(QStringLiteral("btnFacing"));
  tool_->setCheckable(true);
  // Return ends a field; it must not press the tool.
  tool_->setAutoDefault(false);
  connect(tool_, &QPushButton::toggled, this, &CameraFacingPanel::Toggled);
  column->addWidget(tool_);

  azimuthRow_ = new QWidget(this);
  auto* azimuthLayout = new QHBoxLayout(azimuthRow_);
  azimuthLayout->setContentsMargins(0, 0, 0, 0);
  azimuth_ = Field("eAzimuth", QStringLiteral("Facing (\u00b0):"), azimuthRow_);
  azimuth_->setToolTip(
      QStringLiteral("Degrees: 0 faces +x, 90 faces +y, counter-clockwise seen from above"));
  column->addWidget(azimuthRow_);

  cameraRow_ = new QWidget(this);
  auto* cameraLayout = new QHBoxLayout(cameraRow_);
  cameraLayout->setContentsMargins(0, 0, 0, 0);
  cameraX_ = Field("eCameraX", QStringLiteral("x:"), cameraRow_);
  cameraY_ = Field("eCameraY", QStringLiteral("y:"), cameraRow_);
  cameraZ_ = Field("eCameraZ", QStringLiteral("z:"), cameraRow_);
  cameraX_->setToolTip(QStringLiteral("The camera's x on the plan (m)"));
  cameraY_->setToolTip(QStringLiteral("The camera's y on the plan (m)"));
  cameraZ_->setToolTip(QStringLiteral("The camera's height (m)"));
  // The three coordinates are one control in three boxes: the tool's key reaches them.
  LeaveWithoutAccessKeys(cameraRow_);
  column->addWidget(cameraRow_);
  column->addStretch(1);
  Load({});
}

QLineEdit* CameraFacingPanel::Field(const char* name, const QString& caption, QWidget* row) {
  auto* label = new QLabel(caption, row);
  auto* field = new QLineEdit(row);
  field->setObjectName(QString::fromLatin1(name));
  field->setMinimumWidth(44);
  field->setMaximumWidth(90);
  label->setBuddy(field);
  row->layout()->addWidget(label);
  row->layout()->addWidget(field);
  connect(field, &QLineEdit::editingFinished, this, &CameraFacingPanel::TakeTyped);
  return field;
}

void CameraFacingPanel::Load(const CalculationQuantity& q) {
  shown_ = q;
  const FacingTool tool = FacingToolOf(q.Kind);
  setVisible(tool != FacingTool::None);
  // The caption only when it changes, so that the access key given to it when shown stays.
  const QString caption =
      tool == FacingTool::Camera ? QStringLiteral("Place Camera") : QStringLiteral("Set Facing");
  if (QString(tool_->text()).remove(QLatin1Char('&')) != caption) tool_->setText(caption);
  tool_->setToolTip(tool == FacingTool::Camera
                        ? QStringLiteral("Click on the plan to place the camera; drag to move it")
                        : QStringLiteral("Drag on the plan the way the grid faces"));
  azimuthRow_->setVisible(tool == FacingTool::Azimuth);
  cameraRow_->setVisible(tool == FacingTool::Camera);
  const QuantityTexts t = QuantityEntryTexts(q);
  azimuth_->setText(QString::fromStdString(t.azimuth));
  cameraX_->setText(QString::fromStdString(t.cameraX));
  cameraY_->setText(QString::fromStdString(t.cameraY));
  cameraZ_->setText(QString::fromStdString(t.cameraZ));
}

bool CameraFacingPanel::Placing() const {
  return tool_->isChecked() && FacingToolOf(shown_.Kind) != FacingTool::None;
}

std::string_view CameraFacingPanel::Prompt() const {
  return Placing() ? FacingPrompt(FacingToolOf(shown_.Kind)) : std::string_view();
}

bool CameraFacingPanel::Press(PlanPoint at, const FacingRules& rules) {
  if (!Placing()) return false;
  drag_ = Drag{shown_, at, rules};
  Move(at, rules.shift);
  return true;
}

void CameraFacingPanel::Move(PlanPoint at, bool shift) {
  if (!drag_) return;
  FacingRules rules = drag_->rules;
  rules.shift = shift;
  const CalculationQuantity q = FacingDraggedTo(drag_->start, drag_->from, at, rules);
  if (q == shown_) return;
  Load(q);
  Q_EMIT Changed(q, false);
}

void CameraFacingPanel::Release() {
  if (!drag_) return;
  drag_.reset();
  Q_EMIT Changed(shown_, true);
}

void CameraFacingPanel::TakeTyped() {
  if (!isVisible()) return;
  QuantityTexts t = QuantityEntryTexts(shown_);
  t.azimuth = azimuth_->text().toStdString();
  t.cameraX = cameraX_->text().toStdString();
  t.cameraY = cameraY_->text().toStdString();
  t.cameraZ = cameraZ_->text().toStdString();
  const Result<CalculationQuantity> checked = CheckQuantityEntry(t);
  if (!checked) {
    // The kept values go back before the box, so that the fields show what counts, and leaving
    // a field for the box finds nothing new to take.
    const CalculationQuantity kept = shown_;
    Load(kept);
    ShowMessage(this, checked.message());
    return;
  }
  // Only what the fields show is taken: the stored facing of another quantity stays.
  CalculationQuantity q = shown_;
  if (FacingToolOf(q.Kind) == FacingTool::Azimuth) q.AzimuthDeg = checked->AzimuthDeg;
  if (FacingToolOf(q.Kind) == FacingTool::Camera) {
    q.CameraX = checked->CameraX;
    q.CameraY = checked->CameraY;
    q.CameraZ = checked->CameraZ;
  }
  if (q == shown_) return;
  Load(q);
  Q_EMIT Changed(q, true);
}

}  // namespace veltaro::app
