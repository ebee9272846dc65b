#pragma once

#include <cstddef>
#include <string_view>

namespace veltaro {

enum class PhotometricFormat { IES, Eulumdat };

// How many bytes from the start of a file DetectPhotometricFormat needs to decide.
inline constexpr std::size_t kFormatSniffBytes = 4096;

// Which format the start of a file is written in, whatever its name says: an IES file has its
// identifier or its TILT line among the first lines, a EULUMDAT file one number on each of its
// lines 2 to 7. Only when the text shows neither (an empty or broken file) does the extension
// of `path` decide (".ldt" in any case for EULUMDAT), so that the reader of the format the user
// meant says what is wrong.
PhotometricFormat DetectPhotometricFormat(std::string_view head, std::string_view path);

}  // namespace veltaro
