#include "app/outdoor/OutdoorPlacementEditor.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "app/editors/CanvasView.h"
#include "app/outdoor/WhichCourtBox.h"
#include "engine/diagrams/Canvas.h"
#include "engine/editors/AimedPlacementCommit.h"
#include "engine/outdoor/OutdoorCalculationArea.h"
#include "engine/outdoor/SportsFields.h"

namespace veltaro::app {

namespace {

AimedPlacementEditor::Setup OutdoorSetup(const ProjectModel& model) {
  AimedPlacementEditor::Setup s;
  s.kind = OutdoorKindOf(model);
  // The slots follow from the kind.
  s.firstSlot = Info(s.kind).firstSlot;
  s.rules = AimingRules::Ground;
  s.zoomFactors = kOutdoorZoomFactors;
  s.startZoom = kOutdoorStartZoom;
  s.startHeight = 8.0f;
  s.reaim = true;
  s.orientationHint = QStringLiteral("Orientation Rotation Angle");
  s.tiltHint = QStringLiteral("Tilt Angle from Vertically Downwards");
  s.helpContext = 9;
  s.idlePrompt = kClickToAddLuminaire;
  return s;
}

}  // namespace

OutdoorPlacementEditor::OutdoorPlacementEditor(ProjectModel& model, IesFileChooser chooseIesFile,
                                               QWidget* parent)
    : AimedPlacementEditor(model, std::move(chooseIesFile), OutdoorSetup(model), parent) {
  setObjectName(QStringLiteral("frmOutDoorCalcs"));
  setWindowTitle(QStringLiteral("Outdoor Luminaire Placement"));
  courtBoundary_ = new QCheckBox(QStringLiteral("Calculate to Court Boundary Area Only"), this);
  courtBoundary_->setObjectName(QStringLiteral("chCBA"));
  const bool sports = model.OutDoorType == OutdoorType::SportsField;
  courtBoundary_->setVisible(sports);
  courtBoundary_->setChecked(sports && model.SportsCalcCBA);
  options_->addWidget(courtBoundary_);
  Open();
}

void OutdoorPlacementEditor::ResizeArea() {
  if (resizing_) return;
  resizing_ = true;
  frame_ = veltaro::ResizeArea(model_.OutdoorAreaWidth, model_.OutdoorAreaLength, View()->width(),
                               View()->height(), zoom_.Factor());
  resizing_ = false;
}

void OutdoorPlacementEditor::DrawPlan(Canvas& canvas) {
  OutdoorPlanScene scene;
  scene.frame = frame_;
  scene.background = Background();
  scene.sportsField = model_.OutDoorType == OutdoorType::SportsField;
  scene.sport = model_.SportsType;
  scene.courts = CourtCount(model_, model_.SportsType);
  scene.dimensions = model_.DrawSportsDims;
  scene.zoomFactor = zoom_.Factor();
  scene.luminaires = PlanLuminaires();
  scene.contours = LiveContours();
  DrawOutdoorPlan(canvas, scene);
}

std::optional<PlanPress> OutdoorPlacementEditor::PressAt(QPoint pos) const {
  if (!frame_.valid) return std::nullopt;
  PlanPress press;
  press.x = frame_.ToMetresX(pos.x());
  press.y = frame_.ToMetresY(pos.y());
  return press;
}

std::optional<std::pair<float, float>> OutdoorPlacementEditor::PointerMetres(QPoint pos) const {
  if (!frame_.valid) return std::nullopt;
  return std::pair{frame_.ToMetresX(pos.x()), frame_.ToMetresY(pos.y())};
}

QPoint OutdoorPlacementEditor::OriginPixel() const {
  return {frame_.ToPixelX(placing_.OriginX()), frame_.ToPixelY(placing_.OriginY())};
}

void OutdoorPlacementEditor::StartReaim(int n) {
  if (n < 1 || n > list_.Count || !frame_.valid) return;
  const LuminairePlacement& p = list_[n - 1];
  // From the position as drawn, which the aiming line then starts from.
  const float x0 = frame_.SnapX(p.x);
  const float y0 = frame_.SnapY(p.y);
  placing_.StartReaim(n, x0, y0, TiltCellEditable(n));
  ShowPrompt();
  Redraw();
}

Status OutdoorPlacementEditor::Commit(std::array<std::string, 4>& lumensTexts) {
  court_.reset();
  const Status committed =
      CommitOutdoorPlacements(model_, lumensTexts, courtBoundary_->isChecked());
  if (!committed) return committed;
  if (const std::vector<std::string> items =
          CourtBoundaryChoices(model_, OutdoorKindOf(model_), model_.SportsCalcCBA);
      !items.empty()) {
    WhichCourtBox box(items, this);
    box.exec();
    court_ = box.Choice();
  }
  return committed;
}

}  // namespace veltaro::app
