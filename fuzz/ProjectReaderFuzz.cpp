// libFuzzer target: any bytes read as a project file must open or be refused with a message,
// never crash, hang, leak or touch memory out of bounds. What opens must survive a save: written
// into a fresh file or over the file it came from (which keeps every line it does not write),
// it reads back as the same project.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ProjectModel.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"
#include "fuzz/Invariants.h"

namespace {

using veltaro::fuzz::Require;

// Reads no file: a slot whose file exists gets fixed photometry.
veltaro::ProjectReadHooks Hooks() {
  veltaro::ProjectReadHooks hooks;
  hooks.readIES = [](veltaro::SlotPhotometry& slot, const std::string& path) {
    slot.FileName = path;
    slot.LumensPerLamp = 1000.0f;
    slot.UserLumens = 1000.0f;
    return veltaro::Status::Ok();
  };
  return hooks;
}

std::string Saved(const veltaro::ProjectModel& model) {
  veltaro::ProfileFile file;
  veltaro::WriteProject(model, file);
  return file.Text();
}

// About a megabyte: allocated once, copied for every input.
const veltaro::ProjectModel& Fresh() {
  static const auto model = [] {
    auto m = std::make_unique<veltaro::ProjectModel>();
    m->PathToIESFiles.clear();  // no folder to search for missing files
    return m;
  }();
  return *model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltaro;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ProfileFile file = ProfileFile::Parse(text);
  const std::string kept = file.Text();
  Require(ProfileFile::Parse(kept).Text() == kept, "a profile's text reads back as itself");

  static auto model = std::make_unique<ProjectModel>();
  *model = Fresh();
  const ProjectReadHooks hooks = Hooks();
  const Status read = ReadProject(*model, file, hooks);
  if (!read) {
    Require(!read.message.text.empty(), "a refused project says why");
    return 0;
  }
  Require(
      model->xCalcs >= 10 && model->xCalcs <= 500 && model->yCalcs >= 10 && model->yCalcs <= 500,
      "grid point counts within the grid");
  for (const CalcKind kind : kProjectListOrder)
    Require(model->List(kind).Count <= PlacementList::kCapacity, "list counts within capacity");
  Require(model->Misc.size() <= file.KeyCount("Project"), "no Misc line without a key");

  const std::string first = Saved(*model);
  static auto again = std::make_unique<ProjectModel>();
  *again = Fresh();
  Require(ReadProject(*again, ProfileFile::Parse(first), hooks).ok, "a saved project opens");
  Require(Saved(*again) == first, "a saved project reads back the same");

  ProfileFile over = file;
  WriteProject(*model, over);
  *again = Fresh();
  Require(ReadProject(*again, ProfileFile::Parse(over.Text()), hooks).ok,
          "a project saved over its file opens");
  Require(Saved(*again) == first, "a project saved over its file reads back the same");
  return 0;
}
