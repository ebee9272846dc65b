#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Assert.h"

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

  LuminairePlacement& operator[](int i) { return Items[Index(i)]; }
  const LuminairePlacement& operator[](int i) const { return Items[Index(i)]; }

 private:
  // The readers keep a count within the capacity; every loop runs below the count.
  static size_t Index(int i) {
    VELTARO_ASSERT(i >= 0 && i < kCapacity);
    return static_cast<size_t>(i);
  }
};

}  // namespace veltaro
