#pragma once

#include "app/outdoor/AimedPlacementEditor.h"
#include "engine/editors/BuildingViews.h"

class QCheckBox;

namespace veltaro::app {

// The building exterior editor: the wall from above, where floodlights are placed and aimed at
// it with two clicks, and from the side, where their heights and aiming rays show; either view
// or both. Works on BuildingLums and slots 31 to 34. OK (accepted) takes the lumens, the view
// choice and the wall as the calculation area; Abort (rejected) leaves the placements as they
// were when the editor opened. Show Light draws the wall's iso-lux lines in the top view, the
// wall's face laid down in front of its foot: a height h on the wall h metres from the wall line.
class BuildingExteriorEditor : public AimedPlacementEditor {
  Q_OBJECT

 public:
  explicit BuildingExteriorEditor(ProjectModel& model, IesFileChooser chooseIesFile = {},
                                  QWidget* parent = nullptr);

  const BuildingViewGeometry& Geometry() const { return geometry_; }

 protected:
  void ResizeArea() override;
  void DrawPlan(Canvas& canvas) override;
  std::optional<PlanPress> PressAt(QPoint pos) const override;
  std::optional<std::pair<float, float>> PointerMetres(QPoint pos) const override;
  QPoint OriginPixel() const override;
  Status Commit(std::array<std::string, 4>& lumensTexts) override;

 private:
  void ToggleView(QCheckBox* clicked);

  BuildingViewGeometry geometry_;
  QCheckBox* topView_ = nullptr;
  QCheckBox* sideView_ = nullptr;
  bool toggling_ = false;
  bool resizing_ = false;
};

}  // namespace veltaro::app
