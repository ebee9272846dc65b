#include "engine/persistence/ConfigurationCheck.h"

#include <gtest/gtest.h>

namespace veltaro {
namespace {

TEST(CheckPatchSize, EmptyOrZeroIsAutomaticAndOnlyNumbersOfZeroOrMorePass) {
  const struct {
    const char* text;
    bool ok;
    float size;
    const char* message;
  } cases[] = {
      {"", true, 0.0f, ""},
      {"   ", true, 0.0f, ""},
      {"0", true, 0.0f, ""},
      {"0.5", true, 0.5f, ""},
      {"2.", true, 2.0f, ""},
      {"abc", false, 0.0f, "Invalid patch size"},
      {"1e3", false, 0.0f, "Invalid patch size"},
      {"-0.25", false, 0.0f, "Can't have patch size < 0!"},
  };
  for (const auto& c : cases) {
    const Result<float> r = CheckPatchSize(c.text);
    ASSERT_EQ(r.ok(), c.ok) << c.text;
    if (c.ok)
      EXPECT_EQ(r.value(), c.size) << c.text;
    else
      EXPECT_EQ(r.message().text, c.message) << c.text;
  }
}

}  // namespace
}  // namespace veltaro
