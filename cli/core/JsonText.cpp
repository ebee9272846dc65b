#include "cli/core/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace veltaro::cli {

namespace {

template <class T>
std::string Shortest(T value) {
  if (!std::isfinite(value)) return "null";
  char buf[40];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("null");
}

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t Utf8Length(std::string_view text, size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  size_t len = 0;
  if (c >= 0xc2 && c <= 0xdf)
    len = 2;
  else if (c >= 0xe0 && c <= 0xef)
    len = 3;
  else if (c >= 0xf0 && c <= 0xf4)
    len = 4;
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
    } else if (const size_t len = Utf8Length(text, i); len > 0) {
      out.append(text.substr(i, len));
      i += len - 1;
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
