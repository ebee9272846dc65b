#include "engine/photometry/WideTextEncoding.h"

#include <cstddef>

namespace veltaro {

namespace {

// Whether the first characters of `text`, `width` bytes each, are ASCII with their zero bytes
// on the side `littleEndian` says: the NUL pattern of wide text without a mark.
bool LooksWide(std::string_view text, size_t width, bool littleEndian) {
  constexpr size_t kCharacters = 16;
  const size_t units = std::min(text.size() / width, kCharacters);
  if (units < 4) return false;
  for (size_t u = 0; u < units; ++u) {
    const std::string_view unit = text.substr(u * width, width);
    const size_t low = littleEndian ? 0 : width - 1;
    const unsigned char c = static_cast<unsigned char>(unit[low]);
    if (c == 0 || c >= 0x80) return false;
    for (size_t k = 0; k < width; ++k)
      if (k != low && unit[k] != '\0') return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> WideTextEncoding(std::string_view text) {
  // The 32-bit marks first: the little-endian one begins with the 16-bit one.
  if (text.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return "UTF-32LE";
  if (text.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return "UTF-32BE";
  if (text.starts_with("\xFF\xFE")) return "UTF-16LE";
  if (text.starts_with("\xFE\xFF")) return "UTF-16BE";
  if (LooksWide(text, 4, true)) return "UTF-32LE";
  if (LooksWide(text, 4, false)) return "UTF-32BE";
  if (LooksWide(text, 2, true)) return "UTF-16LE";
  if (LooksWide(text, 2, false)) return "UTF-16BE";
  return std::nullopt;
}

}  // namespace veltaro
