#include <gtest/gtest.h>

#include "engine/editors/RoomEntry.h"

namespace veltaro {
namespace {

TEST(RoomEntry, ReadsFourNumbers) {
  const auto r = ParseRoomEntry("6.00", " 4.5 ", "2.70", "0");
  ASSERT_TRUE(r.ok());
  EXPECT_FLOAT_EQ(r->length, 6.0f);
  EXPECT_FLOAT_EQ(r->width, 4.5f);
  EXPECT_FLOAT_EQ(r->ceilingHeight, 2.7f);
  EXPECT_FLOAT_EQ(r->workPlaneHeight, 0.0f);
}

TEST(RoomEntry, NamesTheFirstBadField) {
  struct Case {
    const char* fields[4];
    int badField;
    const char* message;
  };
  const Case cases[] = {
      {{"6", "4,5", "2.7", "0.7"},
       1,
       "The Width \"4,5\" is not a number.  Please enter it in metres, for example 4.5."},
      {{"", "x", "2.7", "0.7"},
       0,
       "The Length \"\" is not a number.  Please enter it in metres, for example 4.5."},
      {{"6", "4", "-", "0.7"},
       2,
       "The Ceiling Height \"-\" is not a number.  Please enter it in metres, for example 4.5."},
      {{"6", "4", "2.7", "1e0"},
       3,
       "The Workplane Height \"1e0\" is not a number.  Please enter it in metres, for example "
       "4.5."},
      {{"0", "4", "2.7", "0.7"}, 0, "The Length must be greater than 0."},
      {{"6", "-4", "2.7", "0.7"}, 1, "The Width must be greater than 0."},
      {{"6", "4", "0", "0"}, 2, "The Ceiling Height must be greater than 0."},
      {{"6", "4", "2.7", "-0.7"}, 3, "The Workplane Height must not be negative."},
      {{"6", "4", "2.7", "2.7"}, 3, "The Workplane Height must be below the Ceiling Height."},
  };
  for (const Case& c : cases) {
    int bad = -1;
    const auto r = ParseRoomEntry(c.fields[0], c.fields[1], c.fields[2], c.fields[3], &bad);
    ASSERT_FALSE(r.ok()) << c.message;
    EXPECT_EQ(bad, c.badField) << c.message;
    EXPECT_EQ(r.message().text, c.message);
    EXPECT_EQ(r.message().kind, MessageKind::Error);
  }
}

}  // namespace
}  // namespace veltaro
