#include "engine/outdoor/NoLightCause.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltaro {
namespace {

SlotPhotometry Table(const std::string& name, float candela, const std::string& warning = "") {
  SlotPhotometry slot;
  slot.FileName = name;
  slot.Candela = {candela, candela, candela};
  slot.Warning = warning;
  return slot;
}

PlacementList Of(const std::vector<int>& types) {
  PlacementList list;
  for (size_t k = 0; k < types.size(); ++k)
    list[static_cast<int>(k)].Slot = static_cast<std::uint8_t>(types[k]);
  list.Count = static_cast<std::uint8_t>(types.size());
  return list;
}

// The photometry is blamed only when every type the placements use gives no light.
TEST(NoLightMessage, BlamesThePhotometryOnlyWhenAllOfItIsDark) {
  auto model = std::make_unique<ProjectModel>();
  model->Slots[6] = Table("/p/faint.ies", 0.0f, "every intensity rounds to 0 cd");
  model->Slots[7] = Table("/p/dark.ies", 0.0f);
  model->Slots[8] = Table("/p/bright.ies", 500.0f);
  const std::string placement(kNoLightOnTargetArea);
  const struct {
    const char* title;
    std::vector<int> types;
    std::string text;
    std::string detail;
  } cases[] = {
      {"one dark type",
       {6, 6},
       "No light on target area: the photometry gives none",
       "/p/faint.ies (slot 6): every intensity rounds to 0 cd"},
      {"two dark types",
       {7, 6},
       "No light on target area: the photometry gives none",
       "/p/faint.ies (slot 6): every intensity rounds to 0 cd; /p/dark.ies (slot 7): every "
       "intensity is 0 cd"},
      {"a type with light", {6, 8}, placement, ""},
      {"a type without a file", {6, 9}, placement, ""},
      {"no type of a slot", {0}, placement, ""},
  };
  for (const auto& c : cases) {
    const PlacementList list = Of(c.types);
    const Message m = NoLightMessage(*model, list, list.Count);
    EXPECT_EQ(m.text, c.text) << c.title;
    EXPECT_EQ(m.detail, c.detail) << c.title;
    EXPECT_EQ(m.reason, Refusal::NoLight) << c.title;
  }
}

}  // namespace
}  // namespace veltaro
