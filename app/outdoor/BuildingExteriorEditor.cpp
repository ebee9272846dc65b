#include "app/outdoor/BuildingExteriorEditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/editors/CanvasView.h"
#include "engine/diagrams/Canvas.h"
#include "engine/editors/AimedPlacementCommit.h"

namespace veltaro::app {

namespace {

AimedPlacementEditor::Setup BuildingSetup() {
  AimedPlacementEditor::Setup s;
  s.kind = CalcKind::BuildingExterior;
  s.firstSlot = Info(s.kind).firstSlot;
  s.rules = AimingRules::Wall;
  s.zoomFactors = kBuildingZoomFactors;
  s.startZoom = kBuildingStartZoom;
  s.startHeight = 0.0f;
  s.reaim = false;
  s.orientationHint =
      QStringLiteral("Orientation Rotation Angle (0\u00b0 points towards top of screen)");
  s.tiltHint = QStringLiteral("Tilt Angle from Vertically Upwards");
  s.helpContext = 13;
  s.idlePrompt = kClickTopViewToAdd;
  return s;
}

}  // namespace

BuildingExteriorEditor::BuildingExteriorEditor(ProjectModel& model, IesFileChooser chooseIesFile,
                                               QWidget* parent)
    : AimedPlacementEditor(model, std::move(chooseIesFile), BuildingSetup(), parent) {
  setObjectName(QStringLiteral("frmBuilding"));
  setWindowTitle(QStringLiteral("Luminaire Placement"));
  placing_.wallHeight = model.Building.Height;
  auto* views = new QHBoxLayout;
  topView_ = new QCheckBox(QStringLiteral("Top View"), this);
  topView_->setObjectName(QStringLiteral("chTopView"));
  sideView_ = new QCheckBox(QStringLiteral("Side View"), this);
  sideView_->setObjectName(QStringLiteral("chSideView"));
  // At least one view is shown, whatever the project says.
  topView_->setChecked(model.Building.TopView || !model.Building.SideView);
  sideView_->setChecked(model.Building.SideView);
  for (QCheckBox* box : {topView_, sideView_}) {
    views->addWidget(box);
    connect(box, &QCheckBox::clicked, this, [this, box] { ToggleView(box); });
  }
  // One line for the three boxes, which the side panel has the height for at large scales.
  PlaceShowLight(views);
  options_->addLayout(views);
  Open();
}

void BuildingExteriorEditor::ToggleView(QCheckBox* clicked) {
  if (toggling_) return;
  toggling_ = true;
  if (!topView_->isChecked() && !sideView_->isChecked()) clicked->setChecked(true);
  toggling_ = false;
  ResizeArea();
  Redraw();
}

void BuildingExteriorEditor::ResizeArea() {
  if (resizing_) return;
  resizing_ = true;
  geometry_ =
      BuildingResizeArea(model_.OutdoorAreaWidth, model_.OutdoorAreaLength, topView_->isChecked(),
                         sideView_->isChecked(), View()->width(), View()->height(), zoom_.Factor());
  resizing_ = false;
}

void BuildingExteriorEditor::DrawPlan(Canvas& canvas) {
  BuildingScene scene;
  scene.geometry = geometry_;
  scene.background = Background();
  scene.luminaires = PlanLuminaires();
  scene.contours = LiveContours();
  DrawBuildingViews(canvas, scene);
}

std::optional<PlanPress> BuildingExteriorEditor::PressAt(QPoint pos) const {
  if (!geometry_.TopValid()) return std::nullopt;
  PlanPress press;
  press.x = geometry_.TopMetresX(pos.x());
  press.y = geometry_.TopMetresY(pos.y());
  // A placement begins in the top view only; its aiming point may lie anywhere.
  press.mayStart = geometry_.InTopView(pos.x());
  return press;
}

std::optional<std::pair<float, float>> BuildingExteriorEditor::PointerMetres(QPoint pos) const {
  if (!geometry_.TopValid() || !geometry_.InTopView(pos.x())) return std::nullopt;
  return std::pair{geometry_.TopMetresX(pos.x()), geometry_.TopMetresY(pos.y())};
}

QPoint BuildingExteriorEditor::OriginPixel() const {
  return {geometry_.TopX(placing_.OriginX()), geometry_.TopY(placing_.OriginY())};
}

Status BuildingExteriorEditor::Commit(std::array<std::string, 4>& lumensTexts) {
  return CommitBuildingPlacements(model_, lumensTexts, topView_->isChecked(),
                                  sideView_->isChecked());
}

}  // namespace veltaro::app
