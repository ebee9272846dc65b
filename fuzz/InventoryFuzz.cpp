// libFuzzer target: any bytes read as a pole inventory must give a refusal or one row per table
// row, each a segment or the message of its fault, never a crash; a segment that reads makes a
// straight road that holds its field, long enough to need no "too short" warning.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/CsvTable.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/road/RoadField.h"
#include "engine/road/RoadInventory.h"
#include "fuzz/Invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace veltaro;
  using fuzz::Require;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Result<CsvTable> table = ParseCsvTable(text, "inventory.csv");
  if (!table) return 0;
  Result<RoadInventory> inventory = ReadRoadInventory(table.value(), "/inventory");
  if (!inventory) {
    Require(!inventory.message().text.empty(), "a refusal says why");
    return 0;
  }
  Require(inventory->rows.size() == table->rows.size(), "a row per table row");
  for (const InventoryRow& row : inventory->rows) {
    Require(row.extras.size() == inventory->extraColumns.size(), "every extra cell kept");
    if (!row.segment) {
      Require(!row.segment.message().FullText().empty(), "a row at fault says why");
      continue;
    }
    const RoadSegment& s = row.segment.value();
    Require(s.road.RoadLength > 0.0f && s.road.LaneWidth > 0.0f && s.road.Spacing > 0.0f,
            "a segment's road has its extents");
    Result<PlacementList> placed = GenerateRoadwayPlacements(s.road);
    Require(placed.ok(), "a segment's arrangement generates");
    Result<RoadField> field = MakeRoadField(s.road, placed.value(), s.description.Lanes);
    Require(field.ok(), "a segment's road has a field");
    Require(field->tooShort.empty(), "a segment's road is long enough");
  }
  return 0;
}
