// libFuzzer target: any bytes given to the EULUMDAT reader must read or be refused, never crash,
// hang, leak or touch memory out of bounds; what reads must satisfy the invariants that the
// intensity lookups rely on, and must go through both writers and read back with the same table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/EulumdatReader.h"
#include "engine/photometry/EulumdatWriter.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/IESWriter.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/photometry/TextEncoding.h"
#include "fuzz/Invariants.h"

namespace {

using veltaro::fuzz::Require;

void CheckSlot(const veltaro::SlotPhotometry& d) {
  veltaro::fuzz::CheckPhotometricTable(d);
  Require(d.Format == "EULUMDAT", "the format is named");
  Require(d.VertAngles.front() >= 0.0f && d.VertAngles.back() <= 180.0f, "gamma within 0..180");
  Require(d.HorzAngles.front() >= 0.0f && d.HorzAngles.back() <= 360.0f, "C within 0..360");
  Require(!d.Eulumdat.LampSets.empty(), "a lamp set");
  Require(d.Eulumdat.Isym >= 0 && d.Eulumdat.Isym <= 4, "Isym");
  Require(static_cast<int>(d.Eulumdat.CAngles.size()) == d.Eulumdat.Mc, "the C list");
  for (const std::string* text : {&d.Eulumdat.Company, &d.Eulumdat.LuminaireName, &d.Warning})
    Require(veltaro::IsValidUtf8(*text), "texts in UTF-8");
}

void CheckSameTable(const veltaro::SlotPhotometry& a, const veltaro::SlotPhotometry& b,
                    const char* what) {
  Require(a.Symmetry == b.Symmetry, what);
  Require(a.NumHorzAngles == b.NumHorzAngles && a.NumVertAngles == b.NumVertAngles, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  veltaro::SlotPhotometry slot;
  const veltaro::Status status = veltaro::ReadEulumdatText(slot, text, "fuzz.ldt");
  if (status.ok) {
    CheckSlot(slot);
  } else {
    Require(status.message.text == "Bad EULUMDAT File", "a failed read is a bad EULUMDAT file");
    Require(status.message.detail.rfind("fuzz.ldt: ", 0) == 0 &&
                status.message.detail.size() > std::string("fuzz.ldt: ").size(),
            "a failed read says why, naming the file");
    Require(veltaro::IsValidUtf8(status.message.FullText()), "the message is UTF-8");
    Require(!slot.HasFile(), "a failed read leaves the slot without a file");
  }
  // The slot is reused by every read: a second read into it must give the same outcome.
  const veltaro::Status again = veltaro::ReadEulumdatText(slot, text, "fuzz.ldt");
  Require(again.ok == status.ok, "the same text reads the same way twice");
  // The entry point that picks the reader by the content must not fail in a new way.
  veltaro::SlotPhotometry picked;
  veltaro::ReadPhotometricText(picked, text, "fuzz.ldt");
  if (!again.ok) return 0;
  CheckSlot(slot);

  // Both writers take every table the reader gives, and their text reads back.
  const veltaro::Result<std::string> ies = veltaro::WriteIESText(slot);
  Require(ies.ok(), "the IES writer takes what the reader gives");
  veltaro::SlotPhotometry fromIes;
  Require(veltaro::ReadIESTextAsPrinted(fromIes, ies.value(), "fuzz.ies").ok,
          "the IES text reads back");
  CheckSameTable(slot, fromIes, "the IES text holds the same table");
  const veltaro::Result<std::string> ldt = veltaro::WriteEulumdatText(fromIes, "fuzz.ldt");
  Require(ldt.ok(), "the EULUMDAT writer takes what came from a EULUMDAT file");
  veltaro::SlotPhotometry back;
  Require(veltaro::ReadEulumdatText(back, ldt.value(), "back.ldt").ok,
          "the EULUMDAT text reads back");
  CheckSlot(back);
  CheckSameTable(slot, back, "the EULUMDAT text holds the same table");
  return 0;
}
