#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/OutputFiles.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectReadHooks.h"

namespace veltaro {

// The placement lists in the order the project file holds them.
inline constexpr CalcKind kProjectListOrder[] = {
    CalcKind::IndoorQuick,      CalcKind::IndoorPointByPoint, CalcKind::Tennis,
    CalcKind::Volleyball,       CalcKind::Basketball,         CalcKind::Football,
    CalcKind::FootballTrack,    CalcKind::CustomArea,         CalcKind::Roadway,
    CalcKind::BuildingExterior,
};

// The name of a project whose file names none. A new project is named otherwise
// (kNewProjectName), since it is no file's yet.
inline constexpr std::string_view kUnnamedProjectName = "Untitled";

// Writes the whole project to ProjectFileName. An existing file keeps every line that is not
// written again (placements beyond a list's new count, Misc lines beyond the new count); the
// counts keep the reader from using them. The file is replaced only once it is complete, and
// never when it is one of the project's own IES files.
Status WriteProjectFile(const ProjectModel& model);

// Keeps every output of `outputs` off the photometric files of the project's slots.
void ProtectPhotometryFiles(const ProjectModel& model, OutputFiles& outputs);

// Every section and key of the project, in their fixed order, into `file`.
void WriteProject(const ProjectModel& model, ProfileFile& file);

// Reads the whole project from ProjectFileName, which must exist. A real that is no number stops
// the read with its message and leaves the model as it was, and so does a value that its dialog
// would refuse (a reflectance outside 0 to 1, a maintenance factor outside above 0 up to 1, a room
// or area the room and area dialogs refuse) or whose light could not be represented (UserLumens
// whose lumen scale or scaled intensities are beyond single precision): the message names the key
// and its value. A file with none of the project's sections is not a project. A missing IES file
// is located as LocateMissingIESFile says, and one that cannot be found leaves its slot without a
// file.
Status ReadProjectFile(ProjectModel& model, const ProjectReadHooks& hooks = {});

// The same from a profile already in memory, straight into `model`: on failure the values read
// before the refused one have their new values.
Status ReadProject(ProjectModel& model, const ProfileFile& file, const ProjectReadHooks& hooks);

// Whether `file` has any of the sections a project file is made of.
bool HoldsAProject(const ProfileFile& file);
// "<path> is not a Veltaro project file".
std::string NotAProjectMessage(std::string_view path);

// Section "Luminaire<n>": the slot's FileName and UserLumens.
void WritePhotometrySlot(const ProjectModel& model, ProfileFile& file, int n);
Status ReadPhotometrySlot(ProjectModel& model, const ProfileFile& file, int n,
                          const ProjectReadHooks& hooks);

// Num<prefix> in General, then one section <prefix><i> per placement.
void SavePlacementList(ProfileFile& file, std::string_view prefix, const PlacementList& list);
// What the file says that the read does not take as it stands (a count beyond the sections
// present, placements of no slot) goes to `warnings`.
Status LoadPlacementList(const ProfileFile& file, std::string_view prefix, PlacementList& list,
                         std::vector<Message>* warnings = nullptr);

// TypeCounts entries 1 to 4 from the PointLums list; a Slot outside 1 to 4 counts for no type.
void CountLuminairesPerType(ProjectModel& model);

}  // namespace veltaro
