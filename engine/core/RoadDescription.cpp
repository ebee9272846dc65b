#include "engine/core/RoadDescription.h"

#include <cmath>

#include "engine/core/RoadSurface.h"

namespace veltaro {

Status CheckRoadDescription(const RoadDescription& road) {
  if (road.Lanes < 1) return Status::Fail(Message::Error(std::string(kTooFewLanes)));
  if (road.Lanes > kMaxLanes) return Status::Fail(Message::Error(std::string(kTooManyLanes)));
  if (!(road.ObserverAge >= 1.0f && road.ObserverAge <= 100.0f))
    return Status::Fail(Message::Error(std::string(kAgeOutOfRange)));
  if (road.Q0 < 0.0f || !std::isfinite(road.Q0) ||
      (road.Q0 == 0.0f && !StandardSurfaceQ0(road.Surface)))
    return Status::Fail(Message::Error(std::string(kQ0NotPositive)));
  if (!std::isfinite(road.C0Rotation))
    return Status::Fail(Message::Error("The C0 rotation must be a finite number of degrees."));
  return Status::Ok();
}

}  // namespace veltaro
