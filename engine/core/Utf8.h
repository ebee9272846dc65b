#pragma once

#include <cstddef>
#include <string_view>

namespace veltaro {

// The length of the well-formed UTF-8 sequence that starts at text[at], or 0 when none does:
// overlong forms, surrogates, code points beyond U+10FFFF and cut-off sequences are not
// well-formed.
inline size_t Utf8SequenceLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((byte(k) & 0xC0) != 0x80) return 0;
  return length;
}

// The first `limit` characters of `text`: a well-formed UTF-8 sequence is one character, so is
// every other byte (texts from older systems are often Latin-1). Never splits a sequence.
inline std::string_view FirstCharacters(std::string_view text, size_t limit) {
  size_t at = 0;
  for (size_t n = 0; n < limit && at < text.size(); ++n) {
    const size_t length = Utf8SequenceLength(text, at);
    at += length == 0 ? 1 : length;
  }
  return text.substr(0, at);
}

}  // namespace veltaro
