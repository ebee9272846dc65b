#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/CsvTable.h"
#include "engine/core/Message.h"
#include "engine/core/Requirements.h"

namespace veltaro {

// The requirement tables of the data folders (standards/), which a user may replace: indoor
// tasks, sports lighting classes, road lighting classes.
enum class RequirementTable { IndoorTasks, SportsClasses, RoadClasses };

// The file of each table in the data folders.
std::string_view RequirementTableFile(RequirementTable table);

// The table a calculation of `kind` chooses its requirements from: the indoor tasks for a room,
// the sports classes for a sports field, the road classes for the roadway; none for the custom
// area and the building exterior, whose values are typed.
std::optional<RequirementTable> RequirementTableOf(CalcKind kind);

// Reads the table found in the data folders, or `path` when it is not empty. Refused with the
// reader's message, or naming the column the table lacks of those it is known by ("task",
// "Em_lx"; "sport", "class", "Eh_avg_lx"; "class").
Result<CsvTable> ReadRequirementTable(RequirementTable table, const std::string& path = {});

// The rows a calculation of `kind` may choose, by their names in the table's order: the tasks,
// "<sport> <class>" of the kind's sport ("Football II"), or the road classes.
std::vector<std::string> RequirementChoices(RequirementTable table, const CsvTable& rows,
                                            CalcKind kind);

// The values of the row named `choice`, kept with the table's file name and the row's line. An
// empty cell requires nothing; a cell that is not a number is refused naming its line and
// column, and a name the table does not hold naming the table.
Result<CalculationRequirements> RequirementsFromTable(RequirementTable table, const CsvTable& rows,
                                                      std::string_view choice);

// The requirements a spelling names for a calculation of `kind`, from the table of the kind read
// now: "task:NAME" for a room, "class:NAME" for a sports field ("class:Tennis II") or the
// roadway ("class:M3"). Refused with the table's message, or kRequirementSpelling where the
// spelling is no such word or the kind takes none of that table.
Result<CalculationRequirements> RequirementsFromSpelling(CalcKind kind, std::string_view spelling);

inline constexpr std::string_view kRequirementSpelling =
    "A requirement is task:NAME for a room, class:NAME for a sports field or the roadway.";

}  // namespace veltaro
