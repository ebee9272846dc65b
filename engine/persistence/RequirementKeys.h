#pragma once

#include <string>
#include <string_view>

#include "engine/core/CalcKind.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/KeyReader.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// Each kind's requirements in a section of its own, [<list prefix>Requirements]
// ([PointLumsRequirements]): `Table`, `Choice` and `Line` say where the values came from (empty
// for typed ones), `Em`, `Uo`, `UGR`, `Ez`, `Ewall`, `Eceiling` the values kept (empty: not
// required), and a road lighting class's row `ClassColumns` and `ClassValues`, each a
// comma-separated list. A section is written when the kind has requirements or the file holds
// the section already (so that removing them is saved too): a project that never had any is
// saved as it always was, and one without the sections has none.
void WriteRequirementKeys(const ProjectModel& m, ProfileFile& f);
void ReadRequirementKeys(KeyReader& read, const ProfileFile& f, ProjectModel& m);

std::string RequirementSection(CalcKind kind);

// Why a kept value cannot be used.
inline constexpr std::string_view kRequirementNotANumber =
    "A required value must be a number of at least 0.";
inline constexpr std::string_view kClassValuesUnpaired =
    "The lighting class needs one value for each of its columns.";

// The maintenance factor's parts in [General]: `MaintenanceFromParts` and the four parts
// (LampLumenMaintenance, LampSurvival, LuminaireMaintenance, RoomSurfaceMaintenance), each held to
// the maintenance factor's range. Written only when the factor is built from its parts or the
// file holds the keys already; read after MaintainanceFactor, which their product then replaces.
void WriteMaintenancePartKeys(const ProjectModel& m, ProfileFile& f);
void ReadMaintenancePartKeys(KeyReader& read, ProjectModel& m);

inline constexpr std::string_view kMaintenanceFromPartsKey = "MaintenanceFromParts";

}  // namespace veltaro
