#pragma once

#include <string>
#include <string_view>

namespace veltaro::cli {

// A JSON string literal, always valid UTF-8. Well-formed UTF-8 is copied; a sequence that has
// the form of UTF-8 but encodes no character (an overlong form, a surrogate, beyond U+10FFFF)
// becomes U+FFFD; any other byte that is no UTF-8 is taken as Latin-1 (project and file names
// written on older Windows systems).
std::string JsonString(std::string_view text);

// The shortest number text that reads back as the same value; null for NaN and infinities,
// which JSON cannot hold.
std::string JsonNumber(float value);
std::string JsonNumber(double value);

}  // namespace veltaro::cli
