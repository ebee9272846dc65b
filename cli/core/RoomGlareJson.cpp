#include "cli/core/RoomGlareJson.h"

#include "cli/core/JsonText.h"

namespace veltaro::cli {

namespace {

std::string OptionalNumber(const std::optional<double>& v) {
  return v ? JsonNumber(*v) : std::string("null");
}

}  // namespace

std::string RoomGlareJson(const RoomGlare& glare) {
  if (!glare.refused.empty()) return JsonObject().Text("Refused", glare.refused).Close();
  std::string observers = "[";
  for (size_t k = 0; k < glare.observers.size(); ++k) {
    const ObserverGlare& o = glare.observers[k];
    if (k) observers += ", ";
    observers += JsonObject()
                     .Text("Name", o.observer.name)
                     .Number("X", o.observer.x)
                     .Number("Y", o.observer.y)
                     .Number("EyeHeight", o.observer.eyeHeight)
                     .Number("DirectionX", o.observer.dirX)
                     .Number("DirectionY", o.observer.dirY)
                     .Number("Lb", o.backgroundLuminance)
                     .Raw("UGR", OptionalNumber(o.ugr))
                     .Close();
  }
  observers += "]";
  return JsonObject().Raw("Observers", observers).Raw("Max", OptionalNumber(glare.max)).Close();
}

}  // namespace veltaro::cli
