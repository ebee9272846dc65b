#pragma once

#include <string>
#include <vector>

namespace veltaro {

// Whether a reached value must be at least or at most the required one: Em and Uo are minima, UGR
// and TI are maxima.
enum class RequirementSense { AtLeast, AtMost };

// One criterion of a calculation's requirements, checked against its result: what the result
// window, the command line's JSON and the report's summary page each show as one row.
struct RequirementCheck {
  // "Em", "Uo", "UGR", "Ez", "Ewall", "Eceiling", "Lav", "TI", ...
  std::string Criterion;
  // Which quantity was checked on which area ("Horizontal illuminance on the work plane at
  // 0.80 m"), so that a reader of the report need not guess.
  std::string CheckedOn;
  std::string Unit;
  double Reached = 0.0;
  double Required = 0.0;
  RequirementSense Sense = RequirementSense::AtLeast;
  // Why the result could not be checked against it (the grid gives another quantity, a room
  // without inter-reflections has no walls' figure...); empty when it was. Such a row has no
  // value reached and does not pass: a requirement nobody checked is not met.
  std::string NotChecked{};
  // The requirement's origin: the table and row it was chosen from ("Offices: CAD work
  // stations, en12464-1-tasks.csv line 3"), or "typed values".
  std::string Source{};

  bool Checked() const { return NotChecked.empty(); }
  // A value equal to its limit meets it.
  bool Passed() const {
    if (!Checked()) return false;
    return Sense == RequirementSense::AtLeast ? Reached >= Required : Reached <= Required;
  }
};

using RequirementChecks = std::vector<RequirementCheck>;

}  // namespace veltaro
