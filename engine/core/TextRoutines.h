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
std::string StripTrailingSeparator(std::string_view path);

// The text without the `blanks` at either end; a line's blanks are spaces and tabs unless its
// format counts more.
inline constexpr std::string_view kSpaceAndTab = " \t";
std::string_view TrimBlanks(std::string_view text, std::string_view blanks = kSpaceAndTab);

// ASCII letters in upper case; every other byte, UTF-8 included, as it is.
char AsciiUpper(char c);
std::string AsciiUpperCase(std::string_view text);

// The one line of the middle-click easter egg.
inline constexpr std::string_view kNiMessage = "Ni!";

}  // namespace veltaro
