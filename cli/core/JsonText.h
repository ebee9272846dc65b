#pragma once

#include <string>
#include <string_view>

namespace veltaro::cli {

// A JSON string literal. Bytes that do not form valid UTF-8 are taken as Latin-1 (project and
// file names written on older Windows systems), so that the output is always valid JSON.
std::string JsonString(std::string_view text);

// The shortest number text that reads back as the same value; null for NaN and infinities,
// which JSON cannot hold.
std::string JsonNumber(float value);
std::string JsonNumber(double value);

}  // namespace veltaro::cli
