#pragma once

#include <string_view>

namespace veltaro {

// A number as the writers of EULUMDAT files give it: blanks around it, a decimal point or a
// decimal comma, an optional exponent; nothing else may stand in the text. False for anything
// else and for values beyond single precision.
bool ParseEulumdatNumber(std::string_view text, double& value);

}  // namespace veltaro
