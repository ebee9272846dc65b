// libFuzzer target: any bytes given to the IES reader must read or be refused, never crash,
// hang, leak or touch memory out of bounds; what reads must satisfy the invariants that the
// intensity lookups rely on.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/IESReader.h"
#include "fuzz/Invariants.h"

namespace {

using veltaro::fuzz::Require;

void CheckSlot(const veltaro::SlotPhotometry& d) {
  veltaro::fuzz::CheckPhotometricTable(d);
  Require(d.TiltAngles.size() == d.TiltFactors.size(), "tilt pairs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  veltaro::SlotPhotometry slot;
  const veltaro::Status status = veltaro::ReadIESText(slot, text, "fuzz.ies");
  if (status.ok) {
    CheckSlot(slot);
  } else {
    Require(!status.message.text.empty(), "a failed read has a message");
    Require(!slot.HasFile(), "a failed read leaves the slot without a file");
  }
  // The slot is reused by every read: a second read into it must give the same outcome.
  const veltaro::Status again = veltaro::ReadIESText(slot, text, "fuzz.ies");
  Require(again.ok == status.ok, "the same text reads the same way twice");
  if (again.ok) CheckSlot(slot);
  return 0;
}
