#include "engine/core/AreaSides.h"

#include <string>

namespace veltaro {

Status CheckAreaSides(float length, float width) {
  if (!(length > 0.0f))
    return Status::Fail(
        Message::Error(std::string(kLengthNotPositive)).Because(Refusal::AreaNotPositive));
  if (!(width > 0.0f))
    return Status::Fail(
        Message::Error(std::string(kWidthNotPositive)).Because(Refusal::AreaNotPositive));
  return Status::Ok();
}

}  // namespace veltaro
