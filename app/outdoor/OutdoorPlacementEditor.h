#pragma once

#include <optional>
#include <vector>

#include "app/outdoor/AimedPlacementEditor.h"
#include "engine/editors/OutdoorAreaFrame.h"

class QCheckBox;

namespace veltaro::app {

// The outdoor placement editor of a sports field or the custom area: the area (with the courts
// of a sports field) scaled into the window, where luminaires are placed, aimed and re-aimed on
// the list of the model's outdoor kind and the kind's four slots. OK (accepted) takes the lumens
// and, for a sports field, "Calculate to Court Boundary Area Only", then asks "Which Court?" where
// the court boundary area has a choice (ChosenCourt); Abort (rejected) puts back the placements
// the editor opened with, without a calculation.
class OutdoorPlacementEditor : public AimedPlacementEditor {
  Q_OBJECT

 public:
  explicit OutdoorPlacementEditor(ProjectModel& model, IesFileChooser chooseIesFile = {},
                                  QWidget* parent = nullptr);

  const OutdoorAreaFrame& Frame() const { return frame_; }
  // The item chosen from "Which Court?" at the last OK; nothing where it was not asked.
  std::optional<int> ChosenCourt() const { return court_; }

 protected:
  void ResizeArea() override;
  void DrawPlan(Canvas& canvas) override;
  std::optional<PlanPress> PressAt(QPoint pos) const override;
  std::optional<std::pair<float, float>> PointerMetres(QPoint pos) const override;
  QPoint OriginPixel() const override;
  Status Commit(std::array<std::string, 4>& lumensTexts) override;
  void StartReaim(int n) override;

 private:
  OutdoorAreaFrame frame_;
  bool resizing_ = false;
  QCheckBox* courtBoundary_ = nullptr;
  std::optional<int> court_;
};

}  // namespace veltaro::app
