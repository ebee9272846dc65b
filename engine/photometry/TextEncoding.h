#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltaro {

// Photometric files come from Windows software and from newer tools alike: their texts are in
// Windows-1252 or in UTF-8, and neither format says which.

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

// Every byte as the Windows-1252 character it stands for, in UTF-8. The five bytes that code page
// leaves undefined become the control characters of the same number, as Windows maps them.
std::string Windows1252ToUtf8(std::string_view text);

// UTF-8 text as Windows-1252, or nothing when the text is not valid UTF-8 or holds a character
// the code page lacks.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

// The text of a file whose encoding is not known: kept when it is valid UTF-8, else read as
// Windows-1252. Pure ASCII is the same either way.
std::string FileTextToUtf8(std::string_view text);

}  // namespace veltaro
