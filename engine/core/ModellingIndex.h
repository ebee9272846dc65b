#pragma once

#include "engine/core/LuxGrid.h"

namespace veltaro {

// The modelling index Ez / Eh of every point of the first yCalcs rows and xCalcs columns, from
// the cylindrical and the horizontal illuminance at the same points: its Max, Min and Average
// over the points that receive horizontal light (elsewhere it is not defined).
GridStatistics ModellingIndex(const LuxGrid& cylindrical, const LuxGrid& horizontal, int xCalcs,
                              int yCalcs);

}  // namespace veltaro
