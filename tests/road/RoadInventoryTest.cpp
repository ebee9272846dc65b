// Reading a pole inventory into segments: the columns by name, the rows at fault with their
// messages, the long road each segment is made into, and the shards of its rows.

#include "engine/road/RoadInventory.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/outdoor/RoadwayLayout.h"
#include "engine/road/RoadBatch.h"
#include "engine/road/RoadField.h"

namespace veltaro {
namespace {

CsvTable Table(const std::string& text) {
  Result<CsvTable> t = ParseCsvTable(text, "inv.csv");
  EXPECT_TRUE(t.ok()) << (t.ok() ? "" : t.message().FullText());
  return t.value();
}

RoadInventory Read(const std::string& text, const std::string& luminaire = {}) {
  Result<RoadInventory> inv = ReadRoadInventory(Table(text), "/data/city", luminaire);
  EXPECT_TRUE(inv.ok()) << (inv.ok() ? "" : inv.message().FullText());
  return inv.value();
}

TEST(RoadInventory, ColumnsByNameInAnyOrderAndExtrasKept) {
  const RoadInventory inv = Read(
      "street,photometry,height,spacing,lanes,road_width,arrangement,id,lumens,class,"
      "maintenance_factor,surface,tilt,arm,owner\n"
      "Elm,lamps/a.ies,8,30,2,7,Opposite,E1,5000,M4,0.8,r2,5,1.5,city\n");
  ASSERT_EQ(inv.rows.size(), 1u);
  EXPECT_EQ(inv.extraColumns, (std::vector<std::string>{"street", "owner"}));
  const InventoryRow& row = inv.rows[0];
  EXPECT_EQ(row.id, "E1");
  EXPECT_EQ(row.extras, (std::vector<std::string>{"Elm", "city"}));
  ASSERT_TRUE(row.segment.ok()) << row.segment.message().FullText();
  const RoadSegment& s = row.segment.value();
  EXPECT_EQ(s.road.Arrangement, RoadwayArrangement::Opposite);
  EXPECT_EQ(s.road.LaneWidth, 7.0f);
  EXPECT_EQ(s.road.Spacing, 30.0f);
  EXPECT_EQ(s.road.MountingHeight, 8.0f);
  EXPECT_EQ(s.road.ArmLength, 1.5f);
  EXPECT_EQ(s.road.Tilt, 5.0f);
  EXPECT_EQ(s.description.Lanes, 2);
  EXPECT_EQ(s.description.Surface, "R2");
  EXPECT_EQ(s.description.LightingClass, "M4");
  EXPECT_EQ(s.maintenanceFactor, 0.8f);
  ASSERT_TRUE(s.lumens.has_value());
  EXPECT_EQ(*s.lumens, 5000.0f);
  // A relative path is the inventory's folder's.
  EXPECT_EQ(s.photometry, "/data/city/lamps/a.ies");
}

TEST(RoadInventory, DefaultsOfTheOptionalColumnsAndTheLuminaireInPlaceOfTheRows) {
  const RoadInventory inv = Read(
      "arrangement,road_width,lanes,spacing,height,photometry,lumens\n"
      "single,7,2,30,8,/abs/a.ies,\n"
      "single,7,2,30,8,b.ies,3000\n");
  ASSERT_TRUE(inv.rows[0].segment.ok());
  const RoadSegment& s = inv.rows[0].segment.value();
  EXPECT_EQ(s.road.ArmLength, 0.0f);
  EXPECT_EQ(s.road.Tilt, 0.0f);
  EXPECT_EQ(s.description.Surface, "R3");
  EXPECT_TRUE(s.description.LightingClass.empty());
  EXPECT_EQ(s.maintenanceFactor, 1.0f);
  EXPECT_FALSE(s.lumens.has_value());
  EXPECT_EQ(s.photometry, "/abs/a.ies");

  const RoadInventory candidate = Read(
      "arrangement,road_width,lanes,spacing,height,photometry,lumens\n"
      "single,7,2,30,8,b.ies,3000\n",
      "new.ldt");
  ASSERT_TRUE(candidate.rows[0].segment.ok());
  EXPECT_EQ(candidate.rows[0].segment->photometry, "new.ldt");
  EXPECT_FALSE(candidate.rows[0].segment->lumens.has_value());
}

TEST(RoadInventory, ARowAtFaultCarriesItsMessageAndTheOthersTheirSegments) {
  struct Case {
    std::string cells;  // arrangement,road_width,lanes,spacing,height,tilt,surface,lumens,mf
    std::string message;
  };
  const Case cases[] = {
      {"single,0,2,30,8,0,R3,,", "Lane Width must be greater than zero!"},
      {"single,7,2,0,8,0,R3,,", "Spacing must be greater than zero!"},
      {"single,7,2,30,0,0,R3,,", "Mounting Height must be above ground!"},
      {"single,7,2,30,8,95,R3,,", "Tilt must be between -90\u00b0 and 90\u00b0"},
      {"zigzag,7,2,30,8,0,R3,,",
       "The arrangement must be single, opposite, stagger or double-arm: inv.csv line 2, column "
       "arrangement: 'zigzag'"},
      {"single,7,2.5,30,8,0,R3,,",
       "The number of lanes must be a whole number.: inv.csv line 2, column lanes: '2.5'"},
      {"single,7,0,30,8,0,R3,,", "The road needs at least one lane."},
      {"single,7,2,30,8,0,R9,,",
       "The surface must be R1, R2, R3, R4, C1 or C2: inv.csv line 2, column surface: 'R9'"},
      {"single,7,2,30,8,0,R3,-5,",
       "The lumens must be greater than 0: inv.csv line 2, column lumens: '-5'"},
      {"single,7,2,30,8,0,R3,,1.2",
       "The maintenance factor must be above 0 and at most 1: inv.csv line 2, column "
       "maintenance_factor: '1.2'"},
      {"single,seven,2,30,8,0,R3,,",
       "Bad table value: inv.csv line 2, column road_width: 'seven' is not a number"},
      {"single,,2,30,8,0,R3,,",
       "Bad table value: inv.csv line 2, column road_width: the cell is "
       "empty"},
      // 100 luminaires is all a roadway holds: 2 rows at 10 m over the 1.5 x 500 m it needs.
      {"opposite,7,2,10,8,0,R3,,", "at most 100 fit."},
  };
  for (const Case& c : cases) {
    const RoadInventory inv = Read(
        "arrangement,road_width,lanes,spacing,height,tilt,surface,lumens,maintenance_factor,"
        "photometry\n" +
        c.cells +
        ",a.ies\n"
        "single,7,2,30,8,0,R3,,,a.ies\n");
    ASSERT_EQ(inv.rows.size(), 2u);
    ASSERT_FALSE(inv.rows[0].segment.ok()) << c.cells;
    const std::string text = inv.rows[0].segment.message().FullText();
    EXPECT_NE(text.find(c.message), std::string::npos) << c.cells << ": " << text;
    EXPECT_TRUE(inv.rows[1].segment.ok()) << c.cells;
  }
}

TEST(RoadInventory, AMissingColumnWithoutDefaultRefusesTheInventory) {
  for (const char* column : {"arrangement", "road_width", "lanes", "spacing", "height"}) {
    std::string header, row;
    for (const char* c : {"arrangement", "road_width", "lanes", "spacing", "height"}) {
      if (std::string(c) == column) continue;
      header += std::string(c) + ",";
      row += "1,";
    }
    Result<RoadInventory> inv =
        ReadRoadInventory(Table(header + "photometry\n" + row + "a.ies\n"), "");
    ASSERT_FALSE(inv.ok()) << column;
    EXPECT_EQ(inv.message().text, "The inventory has no column \"" + std::string(column) + "\"");
  }
  const CsvTable noFile = Table("arrangement,road_width,lanes,spacing,height\nsingle,7,2,30,8\n");
  EXPECT_FALSE(ReadRoadInventory(noFile, "").ok());
  EXPECT_TRUE(ReadRoadInventory(noFile, "", "candidate.ies").ok());
}

TEST(RoadSegment, TheRoadIsMadeAsLongAsTheFieldAsks) {
  // Single side, S = 30, H = 8: ten points 3 m apart, the field the middle 30 m of the road.
  // Below its middle the luminance needs 13.5 + 12 x 8 = 109.5 m; above it the glare observer's
  // last step, -15 - 2.75 x 6.5 + 27 m, and 500 m beyond it: 494.125 m. With the row from the
  // road's start to 3/2 of its length, L = max(2 x 109.5, 494.125), next whole metre above: 495.
  RoadwaySettings road;
  road.Arrangement = RoadwayArrangement::SingleSide;
  road.Spacing = 30.0f;
  road.MountingHeight = 8.0f;
  road.LaneWidth = 7.0f;
  road.ArmLength = 1.5f;
  ASSERT_TRUE(MakeRoadLong(road, 2));
  EXPECT_EQ(road.RoadLength, 495.0f);
  EXPECT_FALSE(road.BeyondLeft);
  EXPECT_TRUE(road.BeyondRight);
  // 8 poles below the middle (d up to 247.5 m), 17 above (d up to 495 m).
  EXPECT_EQ(GenerateRoadwayPlacements(road)->Count, 25);

  // Every arrangement, and a field longer than 30 m, is left with nothing missing.
  for (RoadwayArrangement a : {RoadwayArrangement::SingleSide, RoadwayArrangement::Opposite,
                               RoadwayArrangement::Stagger, RoadwayArrangement::DoubleArm})
    for (float spacing : {25.0f, 42.0f}) {
      RoadwaySettings r;
      r.Arrangement = a;
      r.Spacing = spacing;
      r.MountingHeight = 10.0f;
      r.LaneWidth = 12.0f;
      ASSERT_TRUE(MakeRoadLong(r, 3)) << static_cast<int>(a) << " " << spacing;
      Result<RoadField> f = MakeRoadField(r, GenerateRoadwayPlacements(r).value(), 3);
      ASSERT_TRUE(f.ok());
      EXPECT_TRUE(f->tooShort.empty()) << f->tooShort;
    }
}

TEST(RoadBatch, ShardsAreConsecutiveBlocksThatCoverTheRows) {
  struct Case {
    size_t count;
    int n;
    std::vector<RowRange> shards;
  };
  const Case cases[] = {
      {10, 4, {{0, 2}, {2, 5}, {5, 7}, {7, 10}}},
      {2, 4, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
      {5, 1, {{0, 5}}},
  };
  for (const Case& c : cases)
    for (int k = 1; k <= c.n; ++k) {
      const RowRange r = ShardRows(c.count, k, c.n);
      EXPECT_EQ(r.first, c.shards[static_cast<size_t>(k - 1)].first) << c.count << " " << k;
      EXPECT_EQ(r.last, c.shards[static_cast<size_t>(k - 1)].last) << c.count << " " << k;
    }
}

}  // namespace
}  // namespace veltaro
