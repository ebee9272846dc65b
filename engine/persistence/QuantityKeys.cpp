#include "engine/persistence/QuantityKeys.h"

#include <string>

#include "engine/core/CalculationQuantity.h"
#include "engine/core/DecimalText.h"

namespace veltaro {

namespace {

std::string QuantityKey(CalcKind kind) {
  return std::string(Info(kind).listPrefix) + "Quantity";
}

std::string HeightKey(CalcKind kind) {
  return QuantityKey(kind) + "Height";
}

}  // namespace

void WriteQuantityKeys(const ProjectModel& m, ProfileFile& f) {
  for (const CalcKindInfo& info : kCalcKinds) {
    const CalculationQuantity& q = m.QuantityOf(info.kind);
    const std::string key = QuantityKey(info.kind);
    const std::string heightKey = HeightKey(info.kind);
    if (!IsPlainHorizontal(q) || f.HasKey(kQuantitySection, key))
      f.WriteString(kQuantitySection, key, QuantitySpelling(q));
    if (q.Height || f.HasKey(kQuantitySection, heightKey))
      f.WriteString(kQuantitySection, heightKey, q.Height ? FormatPlainNumber(*q.Height, 4) : "");
  }
}

void ReadQuantityKeys(KeyReader& read, const ProfileFile& f, ProjectModel& m) {
  for (const CalcKindInfo& info : kCalcKinds) {
    if (!read.ok()) return;
    const std::string key = QuantityKey(info.kind);
    const std::string heightKey = HeightKey(info.kind);
    CalculationQuantity q;
    const std::string text = f.ReadString(kQuantitySection, key, "horizontal");
    Result<CalculationQuantity> parsed = ParseQuantity(text);
    if (!parsed) {
      read.Refuse(kQuantitySection, key, "horizontal", parsed.message().text);
      return;
    }
    q = parsed.value();
    if (!OffersQuantity(info.kind, q.Kind)) {
      read.Refuse(kQuantitySection, key, "horizontal", kQuantityNotOffered);
      return;
    }
    const std::string height = f.ReadString(kQuantitySection, heightKey, "");
    if (!height.empty()) {
      const std::optional<double> h = ParseDecimalText(height);
      if (!h || !(*h >= 0.0) || *h > kMaxQuantityHeight) {
        read.Refuse(kQuantitySection, heightKey, "", kQuantityHeightRefusal);
        return;
      }
      q.Height = *h;
    }
    m.QuantityOf(info.kind) = q;
  }
}

}  // namespace veltaro
