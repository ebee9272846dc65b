#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltaro {

// The value forms of project and settings files.

// A single-precision real widened to double, in general notation with at most 15 significant
// digits and a point as decimal separator: 6.0 gives "6", 0.7f gives "0.699999988079071". The
// exponent form ("1E15", "1E-6") is kept for magnitudes of 1e15 and above or below 1e-5.
std::string FormatProfileReal(float value);

// Decimal text with optional sign, fraction and exponent; a comma is taken as the decimal
// separator too, so files written where the comma is the regional separator still open.
// Surrounding blanks are ignored. Nothing (not a number, or beyond single precision) otherwise.
std::optional<float> ParseProfileReal(std::string_view text);

// "'%s' is not a valid floating point value" with the text in place of %s.
std::string InvalidRealMessage(std::string_view text);

// Decimal, or hexadecimal after "0x"/"0X", with an optional sign; nothing when the text is no
// integer or does not fit 32 bits (eight hexadecimal digits wrap as a 32-bit pattern).
std::optional<int> ParseProfileInteger(std::string_view text);

std::string FormatProfileInteger(int value);
inline std::string FormatProfileBool(bool value) {
  return value ? "1" : "0";
}

}  // namespace veltaro
