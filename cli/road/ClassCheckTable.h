#pragma once

#include <cstdio>
#include <vector>

#include "engine/road/RoadClasses.h"

namespace veltaro::cli {

// The rows of a class check as the commands print them (criterion, value reached, the bound and
// pass or FAIL; with `measured`, one flag a row, whether the value was measured or designed),
// then "Class C: met" or "Class C: NOT met".
void PrintClassCheck(std::FILE* out, const ClassResult& check,
                     const std::vector<bool>* measured = nullptr);

}  // namespace veltaro::cli
