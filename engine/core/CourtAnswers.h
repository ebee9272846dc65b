#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CalcKind.h"

namespace veltaro {

// The answers to "Which Court?" given for the printed report, kept with the project so that the
// next print asks again only when the question has changed: per calculation kind, the item
// chosen and its text (the courts of a field change with its number of courts).
struct CourtAnswer {
  int item = -1;  // none
  std::string text;
  bool operator==(const CourtAnswer&) const = default;
};

struct CourtAnswers {
  std::array<CourtAnswer, kCalcKindCount> byKind{};

  CourtAnswer& Of(CalcKind kind) { return byKind[static_cast<size_t>(kind)]; }
  const CourtAnswer& Of(CalcKind kind) const { return byKind[static_cast<size_t>(kind)]; }
  bool operator==(const CourtAnswers&) const = default;
};

// The item remembered for `kind` while it still names the same court among `items`.
std::optional<int> RememberedCourt(const CourtAnswers& answers, CalcKind kind,
                                   const std::vector<std::string>& items);

// Remembers `item` of `items` for `kind`; an item outside them forgets the answer.
void RememberCourt(CourtAnswers& answers, CalcKind kind, const std::vector<std::string>& items,
                   int item);

}  // namespace veltaro
