#include "app/editors/LiveLightDisplay.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include "app/editors/LiveLightRunner.h"
#include "engine/diagrams/GridView.h"
#include "engine/editors/PlacementHistory.h"

namespace veltaro::app {

LiveLightDisplay::LiveLightDisplay(const ProjectModel& model, CalcKind kind, PlanAxis axis,
                                   QWidget* parent)
    : QObject(parent), list_(model.List(kind)), axis_(axis) {
  check_ = new QCheckBox(QStringLiteral("Show Light"), parent);
  check_->setObjectName(QStringLiteral("chShowLight"));
  check_->setToolTip(QStringLiteral(
      "Draws the iso-lux lines of the luminaires as placed, updated as they change"));
  figures_ = new QLabel(parent);
  figures_->setObjectName(QStringLiteral("LiveLight"));
  // The figures take what the status bar has to spare, never widening the window at large
  // scales.
  figures_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  runner_ = new LiveLightRunner(model, kind, this);
  connect(runner_, &LiveLightRunner::Shown, this, &LiveLightDisplay::Show);
  connect(runner_, &LiveLightRunner::Refused, this, [this] {
    Clear();
    Q_EMIT Changed();
  });
  connect(check_, &QCheckBox::toggled, this, &LiveLightDisplay::Toggle);
}

bool LiveLightDisplay::Shown() const {
  return check_->isChecked();
}

void LiveLightDisplay::Follow(bool dragging) {
  if (!Shown() || (lit_ && IdenticalPlacements(*lit_, list_))) return;
  lit_ = list_;
  runner_->Changed(dragging);
}

void LiveLightDisplay::Toggle(bool shown) {
  lit_.reset();
  if (shown) {
    Follow(false);
    return;
  }
  runner_->Stop();
  Clear();
  Q_EMIT Changed();
}

void LiveLightDisplay::Clear() {
  contours_.clear();
  figures_->clear();
}

void LiveLightDisplay::Show(const CalculationResult& result, LiveDetail detail) {
  contours_.clear();
  if (const std::optional<GridView> grid = DrawableGrid(result)) {
    // The grid's rows run down from the top of its area.
    const double top = result.GridOriginY + result.GridHeight;
    for (ContourSegment s : ContourSegments(*grid, ContourLevels(result.Statistics.Max))) {
      s.x0 += result.GridOriginX;
      s.x1 += result.GridOriginX;
      switch (axis_) {
        case PlanAxis::YDown:
          s.y0 += result.GridOriginY;
          s.y1 += result.GridOriginY;
          break;
        case PlanAxis::YUp:
          s.y0 = top - s.y0;
          s.y1 = top - s.y1;
          break;
      }
      contours_.push_back(s);
    }
  }
  figures_->setText(QString::fromStdString(LiveLightSummary(result.Statistics, detail)));
  Q_EMIT Changed();
}

}  // namespace veltaro::app
