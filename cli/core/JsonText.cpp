#include "cli/core/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Utf8.h"

namespace veltaro::cli {

namespace {

template <class T>
std::string Shortest(T value) {
  if (!std::isfinite(value)) return "null";
  char buf[40];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("null");
}

// The length of a sequence that has the form of UTF-8 (a lead byte and the continuation bytes
// it announces) but encodes no character: an overlong form, a surrogate or a code point beyond
// U+10FFFF. 0 when the bytes at text[i] have no such form.
size_t MalformedUtf8Length(std::string_view text, size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  const size_t len = c >= 0xc0 && c <= 0xdf   ? 2
                     : c >= 0xe0 && c <= 0xef ? 3
                     : c >= 0xf0 && c <= 0xf7 ? 4
                                              : 0;
  if (len == 0 || i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return 0;
  return len;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  const auto escaped = [&out](unsigned code) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", code);
    out += buf;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      escaped(c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const size_t len = Utf8SequenceLength(text, i); len > 0) {
      out.append(text.substr(i, len));
      i += len - 1;
    } else if (const size_t bad = MalformedUtf8Length(text, i); bad > 0) {
      out += "\ufffd";  // the replacement character
      i += bad - 1;
    } else {
      escaped(c);  // a Latin-1 byte is the code point of the same number
    }
  }
  out += '"';
  return out;
}

std::string JsonNumber(float value) {
  return Shortest(value);
}

std::string JsonNumber(double value) {
  return Shortest(value);
}

}  // namespace veltaro::cli
