// libFuzzer target: any bytes given to the IES reader must read or be refused, never crash,
// hang, leak or touch memory out of bounds; what reads must satisfy the invariants that the
// intensity lookups rely on.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/photometry/IESFileData.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/LuminaireFlux.h"

namespace {

void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

void CheckSlot(const veltaro::IESFileData& d) {
  using veltaro::IESFileData;
  Require(d.HasFile(), "a successful read names the file");
  Require(d.NumVertAngles >= 1 && d.NumVertAngles <= IESFileData::kMaxVertAngles,
          "vertical count within capacity");
  Require(d.NumHorzAngles >= 1 && d.NumHorzAngles <= IESFileData::kMaxHorzAngles,
          "horizontal count within capacity");
  Require(d.VertAngles.size() == static_cast<size_t>(d.NumVertAngles), "vertical table size");
  Require(d.HorzAngles.size() == static_cast<size_t>(d.NumHorzAngles), "horizontal table size");
  Require(d.Candela.size() ==
              static_cast<size_t>(d.NumVertAngles) * static_cast<size_t>(d.NumHorzAngles),
          "candela table size");
  for (size_t i = 1; i < d.VertAngles.size(); ++i)
    Require(d.VertAngles[i - 1] < d.VertAngles[i], "vertical angles ascending");
  for (size_t i = 1; i < d.HorzAngles.size(); ++i)
    Require(d.HorzAngles[i - 1] < d.HorzAngles[i], "horizontal angles ascending");
  for (float c : d.Candela)
    Require(std::isfinite(c) && c >= 0.0f, "finite, non-negative intensities");
  Require(d.Symmetry >= 0 && d.Symmetry <= 4, "symmetry code");
  Require(d.NumLamps >= 1, "at least one lamp");
  Require(std::isfinite(d.LumensPerLamp) && d.LumensPerLamp > 0.0f, "positive lumens per lamp");
  Require(d.UserLumens == d.LumensPerLamp, "user lumens set by the read");
  Require(d.TiltAngles.size() == d.TiltFactors.size(), "tilt pairs");
  const double flux = veltaro::IntegratedLuminaireFlux(d);
  Require(!std::isnan(flux), "flux is a number");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  veltaro::IESFileData slot;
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
