#pragma once

#include <memory>
#include <optional>

#include "app/results/PictureWindow.h"
#include "engine/core/Message.h"
#include "engine/road/RoadEvaluation.h"

class QMdiArea;

namespace veltaro::app {

class CanvasView;

// "Road Lighting": the road lighting evaluation of a roadway, a child of the main window's
// workspace. It keeps the evaluation it shows (the per-lane table, the class check and the
// iso-lines of the field's luminance), or the reason there is none; its picture is saved and
// copied as a result window's is.
class RoadLightingWindow : public PictureWindow {
  Q_OBJECT

 public:
  RoadLightingWindow(std::shared_ptr<const RoadEvaluation> evaluation,
                     std::optional<Message> refusal, QWidget* parent = nullptr);

  const RoadEvaluation* Evaluation() const { return evaluation_.get(); }
  CanvasView* Picture() const { return picture_; }
  QImage ShownPicture() const override;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::shared_ptr<const RoadEvaluation> evaluation_;
  std::optional<Message> refusal_;
  CanvasView* picture_ = nullptr;
};

// The road lighting of `model`'s roadway as its description asks, opened in `area`. A roadway
// that cannot be evaluated (no luminaire in reach of the field) gets the window with the message
// instead.
RoadLightingWindow* ShowRoadLighting(QMdiArea* area, const ProjectModel& model);

}  // namespace veltaro::app
