#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IsoLuxLevelChoice.h"
#include "engine/core/Message.h"
#include "engine/diagrams/ContourLevels.h"

namespace veltaro {

// The six contour levels of a grid with the given maximum and minimum, level 0 the highest. Fewer
// levels than six (a user's list, or round values that the range holds fewer of) repeat the
// lowest, so that the bands between them stay empty and everything below it is the last band.
std::array<double, kContourLevelCount> IsoLuxLevelValues(const IsoLuxLevelChoice& choice,
                                                         double max, double min);

// Round levels over the range: the step is the smallest of 1, 2 and 5 times a power of ten that
// is at least a sixth of max - min; the levels are the multiples of it below the maximum and
// above the minimum, the highest six of them.
std::vector<double> RoundIsoLuxLevels(double max, double min);

// The contour levels as a diagram draws them.
ContourLevels ContourLevelsOf(const IsoLuxLevelChoice& choice, double max, double min);

// The value of level k as every diagram writes it, in its legend and beside its contour line,
// so that a line's label reads as its legend entry does.
std::string LevelText(const ContourLevels& levels, int k);

// Whether level k is drawn in the legend: the fractions always, other levels once each.
bool LegendShowsLevel(const ContourLevels& levels, int k);

// A list of lux values as the user types it ("500 300 200", or with semicolons between them; a
// comma may be the decimal separator): one to six numbers above 0, in any order, given back
// highest first. Fails with the message to show.
Result<std::vector<double>> ParseIsoLuxValues(std::string_view text);
std::string IsoLuxValuesText(const std::vector<double>& values);

}  // namespace veltaro
