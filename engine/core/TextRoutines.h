#pragma once

#include <string>
#include <string_view>

namespace veltaro {

// True when the text reads as a plain decimal number: an optional sign, digits and at most one
// point. A lone sign or a lone point counts; exponents, commas and spaces do not.
bool IsNumericText(std::string_view text);

// The display texts of a real, three or two significant figures by magnitude.
std::string FormatThreeFigures(double x);
std::string FormatThreeFiguresShort(double x);
std::string FormatTwoFigures(double x);

// The path without a trailing path separator ('/' here, and '\' from Windows projects).
std::string StripTrailingBackslash(std::string_view path);

// The one line of the middle-click easter egg.
inline constexpr std::string_view kNiMessage = "Ni!";

}  // namespace veltaro
