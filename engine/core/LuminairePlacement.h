#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace veltaro {

struct LuminairePlacement {
  float x = 0.0f;
  float y = 0.0f;
  float MountingHeight = 0.0f;
  float Orientation = 0.0f;
  float Tilt = 0.0f;
  std::uint8_t Slot = 1;  // the photometry slot it draws on, 1 to 34
};

struct PlacementList {
  static constexpr int kCapacity = 100;
  std::array<LuminairePlacement, kCapacity> Items{};
  std::uint8_t Count = 0;

  LuminairePlacement& operator[](int i) { return Items[static_cast<size_t>(i)]; }
  const LuminairePlacement& operator[](int i) const { return Items[static_cast<size_t>(i)]; }
};

}  // namespace veltaro
