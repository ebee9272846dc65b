#pragma once

#include "engine/core/Message.h"

namespace veltaro::cli {

// The exit statuses of `veltaro-cli calc`, one per kind of failure a user can act on, so that
// scripts can tell them apart. The usage text lists them.
enum ExitStatus {
  kExitOk = 0,
  kExitRefused = 1,  // the calculation refused for another reason; the message says why
  kExitUsage = 2,
  kExitProject = 3,
  kExitIesFile = 4,
  kExitNoLuminaires = 5,
  kExitNoLight = 6,
  kExitWrite = 7,
  kExitClassNotMet = 8,  // road: the lighting class was checked and is not met
};

// The exit status of a calculation the engine refused.
inline int StatusOfRefusal(const Message& message) {
  switch (message.reason) {
    case Refusal::NoLuminaires:
      return kExitNoLuminaires;
    case Refusal::NoLight:
      return kExitNoLight;
    case Refusal::PhotometryMissing:
      return kExitIesFile;
    case Refusal::CourtNotChosen:
      return kExitUsage;
    case Refusal::Other:
    case Refusal::AreaNotPositive:
    case Refusal::Cancelled:
      return kExitRefused;
  }
  return kExitRefused;
}

}  // namespace veltaro::cli
