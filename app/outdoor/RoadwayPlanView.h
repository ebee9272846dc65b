#pragma once

#include <QImage>
#include <QWidget>

#include "engine/core/ProjectModel.h"
#include "engine/outdoor/RoadwayPlan.h"

namespace veltaro::app {

// The road plan of the roadway dialog: the road and the poles of its arrangement, fitted to the
// widget at the screen's resolution. Redrawn when painted, resized, clicked or given a new road.
class RoadwayPlanView : public QWidget {
  Q_OBJECT

 public:
  explicit RoadwayPlanView(QWidget* parent = nullptr);

  void setRoad(const RoadwaySettings& road);
  const RoadwaySettings& road() const { return road_; }

  // The plan as it is drawn now, in device pixels.
  QImage Picture() const;
  RoadwayPlanFrame Frame() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QSize DeviceSize() const;

  RoadwaySettings road_;
};

}  // namespace veltaro::app
