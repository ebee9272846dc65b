#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CsvTable.h"
#include "engine/core/Message.h"
#include "engine/road/RoadSegment.h"

namespace veltaro {

// The columns of a pole inventory, found by their header names in any order. A column the table
// lacks takes the default for every row where one is given; the others must be present.
namespace inventory {
inline constexpr std::string_view kId = "id";                    // kept as it is; optional
inline constexpr std::string_view kArrangement = "arrangement";  // single, opposite ...
inline constexpr std::string_view kRoadWidth = "road_width";     // m, kerb to kerb
inline constexpr std::string_view kLanes = "lanes";              // whole number
inline constexpr std::string_view kSpacing = "spacing";          // m
inline constexpr std::string_view kHeight = "height";            // m, mounting height
inline constexpr std::string_view kArm = "arm";                  // m; optional, 0
inline constexpr std::string_view kTilt = "tilt";                // degrees; optional, 0
inline constexpr std::string_view kPhotometry = "photometry";    // relative to the table
inline constexpr std::string_view kLumens = "lumens";            // optional: the file's
inline constexpr std::string_view kSurface = "surface";          // optional: R3
inline constexpr std::string_view kClass = "class";              // optional: none
inline constexpr std::string_view kMaintenanceFactor = "maintenance_factor";  // optional: 1
}  // namespace inventory

// The arrangements an inventory names, as the roadway's: "single", "opposite", "stagger",
// "double-arm" (compared without case).
inline constexpr std::string_view kUnknownArrangementName =
    "The arrangement must be single, opposite, stagger or double-arm";
inline constexpr std::string_view kUnknownSurfaceName =
    "The surface must be R1, R2, R3, R4, C1 or C2";
inline constexpr std::string_view kMaintenanceFactorOutOfRange =
    "The maintenance factor must be above 0 and at most 1";
inline constexpr std::string_view kLumensNotPositive = "The lumens must be greater than 0";

// One row of the inventory: its id and extra cells as they stand, and the segment it describes
// or the message of the first cell at fault.
struct InventoryRow {
  std::string id;
  std::string lightingClass;        // the class cell as it stands
  std::vector<std::string> extras;  // the cells of RoadInventory::extraColumns
  Result<RoadSegment> segment = Message::Error("");
};

struct RoadInventory {
  std::vector<std::string> extraColumns;  // columns the inventory has beyond its own, in order
  std::vector<InventoryRow> rows;
};

// Reads every row of `table`; `folder` is where the table lies (a relative photometry path is
// taken from there). A `luminaire` that is not empty replaces every row's photometric file and
// lumens: each segment is evaluated with that file at its rated lumens. Refused, naming the
// column, only when a column without a default is missing; a row at fault carries its message
// and the others their segments.
Result<RoadInventory> ReadRoadInventory(const CsvTable& table, const std::string& folder,
                                        const std::string& luminaire = {});

}  // namespace veltaro
