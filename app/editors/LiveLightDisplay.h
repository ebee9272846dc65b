#pragma once

#include <QObject>

#include <optional>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/LuminairePlacement.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/ContourSegments.h"
#include "engine/editors/LiveLight.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace veltaro::app {

class LiveLightRunner;

// An editor's Show Light: the check box, the runs that follow the placements while it is
// checked, the figures for the status bar and the iso-lux lines of the latest picture. The
// editor places the box and the figures, hands in its placements whenever it draws them and
// draws the lines it is given.
class LiveLightDisplay : public QObject {
  Q_OBJECT

 public:
  // Which way a plan's metres run: down the rows as indoors, or up from the foot of the area (an
  // outdoor plan, the height on a wall).
  enum class PlanAxis { YDown, YUp };

  LiveLightDisplay(const ProjectModel& model, CalcKind kind, PlanAxis axis, QWidget* parent);

  QCheckBox* CheckBox() const { return check_; }
  QLabel* Figures() const { return figures_; }
  bool Shown() const;

  // The editor has drawn its placements (the model's list of the kind): a run starts when they
  // differ from those the light was last asked for, coarse while `dragging`.
  void Follow(bool dragging);

  // The iso-lux lines of the latest picture, in the plan's metres; none while the light is off.
  const std::vector<ContourSegment>& Contours() const { return contours_; }

 Q_SIGNALS:
  // The lines or the figures have changed: the plan wants drawing again.
  void Changed();

 private:
  void Toggle(bool shown);
  void Show(const CalculationResult& result, LiveDetail detail);
  void Clear();

  const PlacementList& list_;
  PlanAxis axis_;
  QCheckBox* check_ = nullptr;
  QLabel* figures_ = nullptr;
  LiveLightRunner* runner_ = nullptr;
  // The placements the light was last asked for, so that a repaint alone starts no run.
  std::optional<PlacementList> lit_;
  std::vector<ContourSegment> contours_;
};

}  // namespace veltaro::app
