#include "engine/calculation/CheckRequirements.h"

#include <cstdio>

#include "engine/core/DecimalText.h"

namespace veltaro {

namespace {

std::string Metres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f m", value);
  return text;
}

// "Cylindrical Illuminance facing 90°" as a phrase: "Cylindrical illuminance facing 90°".
std::string Phrase(std::string name) {
  for (size_t at = 1; at < name.size(); ++at)
    if (name[at - 1] == ' ' && name.compare(at, 11, "Illuminance") == 0) name[at] = 'i';
  return name;
}

// The quantity inside a sentence: "the cylindrical illuminance".
std::string InSentence(const CalculationQuantity& q) {
  std::string name = Phrase(QuantityName(q));
  if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z')
    name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return name;
}

bool IsSurfaceIlluminance(CalculatedQuantity q) {
  switch (q) {
    case CalculatedQuantity::HorizontalIlluminance:
    case CalculatedQuantity::VerticalIlluminance:
    case CalculatedQuantity::CameraIlluminance:
      return true;
    case CalculatedQuantity::CylindricalIlluminance:
    case CalculatedQuantity::FourWayCylindricalIlluminance:
    case CalculatedQuantity::SemiCylindricalIlluminance:
    case CalculatedQuantity::HemisphericalIlluminance:
      return false;
  }
  return false;
}

bool IsCylindrical(CalculatedQuantity q) {
  return q == CalculatedQuantity::CylindricalIlluminance ||
         q == CalculatedQuantity::FourWayCylindricalIlluminance;
}

RequirementCheck Row(const RequiredValueInfo& info, double required) {
  RequirementCheck row;
  row.Criterion = std::string(info.criterion);
  row.Unit = std::string(info.unit);
  row.Required = required;
  row.Sense = info.sense;
  return row;
}

void Reach(RequirementCheck& row, std::string checkedOn, double reached) {
  row.CheckedOn = std::move(checkedOn);
  row.Reached = reached;
}

void Refuse(RequirementCheck& row, std::string checkedOn, std::string why) {
  row.CheckedOn = std::move(checkedOn);
  row.NotChecked = std::move(why);
}

void CheckSurface(RequirementCheck& row, const CalculationResult& result,
                  const std::optional<double>& zonal, bool walls) {
  const char* name = walls ? "Walls (average)" : "Ceiling (average)";
  std::optional<double> value = zonal;
  if (result.Surfaces) value = walls ? result.Surfaces->Walls : result.Surfaces->Ceiling;
  if (value)
    Reach(row, name, *value);
  else if (IsIndoor(result.Kind))
    Refuse(row, name, "Without the inter-reflections the room's surfaces are not calculated.");
  else
    Refuse(row, name, "Only a room has walls and a ceiling.");
}

// "Average luminance L (cd/m2)" is in cd/m2.
std::string UnitOf(const std::string& criterion) {
  const size_t open = criterion.rfind('(');
  if (open == std::string::npos || criterion.back() != ')') return {};
  return criterion.substr(open + 1, criterion.size() - open - 2);
}

void AddRoadClass(const CalculationRequirements& required, const RequirementEvidence& evidence,
                  RequirementChecks& rows) {
  const std::string checkedOn = "Road field between two luminaires";
  if (!evidence.road || !*evidence.road || !(*evidence.road)->classCheck) {
    RequirementCheck row;
    row.Criterion = "Class " + required.Choice;
    row.CheckedOn = checkedOn;
    row.NotChecked = evidence.road && !*evidence.road
                         ? evidence.road->message().FullText()
                         : std::string("The road lighting was not evaluated.");
    rows.push_back(std::move(row));
    return;
  }
  for (const ClassCheck& c : (*evidence.road)->classCheck->checks) {
    RequirementCheck row;
    row.Criterion = c.criterion;
    row.CheckedOn = checkedOn;
    row.Unit = UnitOf(c.criterion);
    row.Reached = c.reached;
    row.Required = c.required;
    row.Sense = c.atMost ? RequirementSense::AtMost : RequirementSense::AtLeast;
    rows.push_back(std::move(row));
  }
}

}  // namespace

std::string GridCheckedOn(const CalculationResult& result) {
  if (result.Kind == CalcKind::BuildingExterior) return "Illuminance on the building's wall";
  const std::string name = Phrase(QuantityName(result.Quantity));
  if (result.Kind == CalcKind::Roadway) return name + " on the road";
  if (IsIndoor(result.Kind) && IsPlainHorizontal(result.Quantity))
    return name + " on the work plane at " + Metres(result.PlaneHeight);
  // Indoors the area is the room; outdoors the one calculated: a whole field, one court, the
  // custom area.
  const std::string area = IsIndoor(result.Kind)
                               ? std::string()
                               : " over " + FormatPlainNumber(result.GridWidth, 2) + " x " +
                                     FormatPlainNumber(result.GridHeight, 2) + " m";
  if (result.PlaneHeight == 0.0) return name + " on the ground" + area;
  return name + " at " + Metres(result.PlaneHeight) + area;
}

RequirementChecks CheckRequirements(const CalculationRequirements& required,
                                    const CalculationResult& result,
                                    const RequirementEvidence& evidence) {
  RequirementChecks rows;
  const std::string grid = GridCheckedOn(result);
  const CalculatedQuantity q = result.Quantity.Kind;
  const GridStatistics& s = result.Statistics;
  for (const RequiredValueInfo& info : kRequiredValues) {
    const std::optional<double>& value = required.Value(info.value);
    if (!value) continue;
    RequirementCheck row = Row(info, *value);
    switch (info.value) {
      case RequiredValue::Em:
      case RequiredValue::Uo:
        if (!IsSurfaceIlluminance(q))
          Refuse(row, grid,
                 "The grid gives the " + InSentence(result.Quantity) +
                     ", not the illuminance on a surface.");
        else
          Reach(row, grid, info.value == RequiredValue::Em ? s.Average : s.MinOverAverage());
        break;
      case RequiredValue::Ugr: {
        const std::string observers = "UGR, largest of the room's observers";
        if (!IsIndoor(result.Kind))
          Refuse(row, observers, "Only a room's glare is rated.");
        else if (evidence.glare && evidence.glare->max)
          Reach(row, observers, *evidence.glare->max);
        else if (evidence.glare && !evidence.glare->refused.empty())
          Refuse(row, observers, evidence.glare->refused);
        else
          Refuse(row, observers, "No luminaire is in view of any observer.");
        break;
      }
      case RequiredValue::Ez:
        if (IsCylindrical(q))
          Reach(row, grid, s.Average);
        else
          Refuse(row, grid,
                 "The grid gives the " + InSentence(result.Quantity) +
                     "; Ez needs a grid of the cylindrical illuminance.");
        break;
      case RequiredValue::Ewall:
        CheckSurface(row, result, result.WallsIlluminance, true);
        break;
      case RequiredValue::Eceiling:
        CheckSurface(row, result, result.CeilingIlluminance, false);
        break;
    }
    rows.push_back(std::move(row));
  }
  if (required.IsRoadClass()) AddRoadClass(required, evidence, rows);
  for (RequirementCheck& row : rows) row.Source = required.SourceText();
  return rows;
}

}  // namespace veltaro
