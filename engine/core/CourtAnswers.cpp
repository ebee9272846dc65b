#include "engine/core/CourtAnswers.h"

namespace veltaro {

std::optional<int> RememberedCourt(const CourtAnswers& answers, CalcKind kind,
                                   const std::vector<std::string>& items) {
  const CourtAnswer& a = answers.Of(kind);
  if (a.item < 0 || a.item >= static_cast<int>(items.size())) return std::nullopt;
  if (items[static_cast<size_t>(a.item)] != a.text) return std::nullopt;
  return a.item;
}

void RememberCourt(CourtAnswers& answers, CalcKind kind, const std::vector<std::string>& items,
                   int item) {
  CourtAnswer& a = answers.Of(kind);
  if (item < 0 || item >= static_cast<int>(items.size())) {
    a = CourtAnswer{};
    return;
  }
  a.item = item;
  a.text = items[static_cast<size_t>(item)];
}

}  // namespace veltaro
