// libFuzzer target: any bytes read as the settings file must give settings or a message, never
// crash, hang, leak or touch memory out of bounds; what reads is written back, fresh or over the
// old lines, and reads again as the same settings.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/Settings.h"
#include "fuzz/Invariants.h"

namespace {

using veltaro::fuzz::Require;

struct Settings {
  veltaro::ProjectModel model;
  veltaro::SettingsRecord record;
};

std::string Written(const Settings& s) {
  veltaro::ProfileFile file;
  veltaro::WriteSettingsInto(file, s.model, s.record);
  return file.Text();
}

bool Read(const veltaro::ProfileFile& file, Settings& s) {
  static const auto fresh = std::make_unique<Settings>();
  s = *fresh;
  return veltaro::ReadSettingsFrom(file, s.model, s.record, "/default/").ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltaro;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ProfileFile file = ProfileFile::Parse(text);
  static auto settings = std::make_unique<Settings>();
  if (!Read(file, *settings)) return 0;
  for (const std::string& caption : settings->record.History)
    Require(caption.size() <= 4 * ProfileFile::kMaxTextLength, "a history caption is one text");

  const std::string first = Written(*settings);
  static auto again = std::make_unique<Settings>();
  Require(Read(ProfileFile::Parse(first), *again), "written settings read");
  Require(Written(*again) == first, "written settings read back the same");

  ProfileFile over = file;
  WriteSettingsInto(over, settings->model, settings->record);
  Require(Read(ProfileFile::Parse(over.Text()), *again), "settings written over their file read");
  Require(Written(*again) == first, "settings written over their file read back the same");
  return 0;
}
