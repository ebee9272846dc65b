#pragma once

#include <string>
#include <vector>

#include "engine/calculation/CalculationRequest.h"
#include "engine/core/CalcKind.h"
#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/persistence/OpenProjectUnattended.h"

namespace veltaro {

inline constexpr std::string_view kNoLuminairesInRoom = "No Luminaires in Room!";
inline constexpr std::string_view kNoLuminairesOutdoor = "No Luminaires in Outdoor Project!";
inline constexpr std::string_view kTooManyOutdoorLuminaires =
    "The project lists more luminaires than the 100 a calculation takes.";
inline constexpr std::string_view kCourtNotAnswered = "\"Which Court?\" is not answered";

// The items of "Which Court?" that a calculation of `kind` asks, in order; empty when it asks
// nothing (a single court, a whole field, a kind without courts or without luminaires).
// `courtBoundaryOnly` stands in for the project's SportsCalcCBA where given.
std::vector<std::string> CourtsToChooseFrom(const ProjectModel& model, CalcKind kind,
                                            std::optional<bool> courtBoundaryOnly = std::nullopt);

// The calculation of `kind` from the project and a front end's answers, for every front end (the
// application after its dialogs, the command line, the printed report). Refused, with the
// reason, in this order:
// - AreaNotPositive: the custom area or the wall has a side the dimensions dialog would not take
//   (the wall's height stands in its length field);
// - PhotometryMissing: a luminaire type the calculation uses has no file (the quick layout and the
//   roadway always need theirs), one line per file, each naming it and the kind; `trouble` says
//   why, when the project was read unattended;
// - Other: the roadway's arrangement cannot be generated (its dialog's refusal);
// - CourtNotChosen: the court boundary area has a choice and `answers` has no item of it;
// - NoLuminaires: the kind's list is empty ("No Luminaires in Room!" indoors, "No Luminaires in
//   Outdoor Project!" outdoors, as information);
// - Other: an outdoor list beyond the 100 a calculation takes.
// The point counts are taken within their rule (CalcPointsWithinRule), as the readers take them.
// The roadway's placements are generated from its settings, as its dialog does on every run.
Result<CalculationRequest> BuildCalculationRequest(const ProjectModel& model, CalcKind kind,
                                                   const CalculationAnswers& answers = {},
                                                   const PhotometryTrouble* trouble = nullptr);

}  // namespace veltaro
