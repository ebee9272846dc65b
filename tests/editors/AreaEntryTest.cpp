#include "engine/editors/AreaEntry.h"

#include <gtest/gtest.h>

namespace veltaro {
namespace {

TEST(AreaEntry, LengthFirstThenWidthEachWithItsMessage) {
  struct Case {
    const char* length;
    const char* width;
    const char* message;  // null: accepted
    int bad;
  };
  const Case cases[] = {
      {"0", "", "Please make length greater than zero", 0},
      {"-5", "10", "Please make length greater than zero", 0},
      {"", "", "Please make length greater than zero", 0},
      {"12", "", "Please make width greater than zero", 1},
      {"12", "0", "Please make width greater than zero", 1},
      {"12", "-3", "Please make width greater than zero", 1},
      {"12", "abc", "'abc' is not a valid floating point value", 1},
      {".", "10", "'.' is not a valid floating point value", 0},
      {"12.5", "30", nullptr, -1},
  };
  for (const Case& c : cases) {
    int bad = -1;
    const Result<AreaEntry> r = ParseAreaEntry(c.length, c.width, &bad);
    SCOPED_TRACE(std::string(c.length) + " / " + c.width);
    if (!c.message) {
      ASSERT_TRUE(r);
      EXPECT_FLOAT_EQ(r->length, 12.5f);
      EXPECT_FLOAT_EQ(r->width, 30.0f);
      continue;
    }
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message().text, c.message);
    EXPECT_EQ(r.message().kind, MessageKind::Error);
    EXPECT_EQ(bad, c.bad);
  }
}

TEST(AreaEntry, TheLengthFieldTakesNumbersOnly) {
  for (const char* text : {"", "1", "-", "12.", ".5", "+3"}) EXPECT_TRUE(LengthFieldTakes(text));
  for (const char* text : {"a", "1a", "1.2.3", "1,5", " 1", "1e3"})
    EXPECT_FALSE(LengthFieldTakes(text)) << text;
}

}  // namespace
}  // namespace veltaro
