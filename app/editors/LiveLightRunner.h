#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

#include "engine/core/CalcKind.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/LiveLight.h"

namespace veltaro::app {

// Keeps an editor's live light up to date off the user interface thread: each change starts a
// run on the placements as they are (coarse while dragging) and, once the changes have rested,
// one on the full grid; a run that a newer change overtakes gives up and is never shown.
class LiveLightRunner : public QObject {
  Q_OBJECT

 public:
  static constexpr int kRestMilliseconds = 150;

  LiveLightRunner(const ProjectModel& model, CalcKind kind, QObject* parent = nullptr);
  ~LiveLightRunner() override;

  // The placements have changed; `dragging` while the pointer is still moving them.
  void Changed(bool dragging);
  // The light is no longer shown: whatever runs is given up.
  void Stop();

 Q_SIGNALS:
  // The picture of the latest change is done, coarse or the full grid.
  void Shown(const veltaro::CalculationResult& result, veltaro::LiveDetail detail);
  // The latest change cannot be calculated (no luminaires, a type without a file).
  void Refused();

 private:
  void Start(LiveDetail detail);

  const ProjectModel& model_;
  CalcKind kind_;
  // Shared with the runs, which may outlive this object by the time they notice they are stale.
  std::shared_ptr<LiveGeneration> changes_ = std::make_shared<LiveGeneration>();
  QTimer rest_;
};

}  // namespace veltaro::app
