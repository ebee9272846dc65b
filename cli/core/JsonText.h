#pragma once

#include <string>
#include <string_view>

namespace veltaro::cli {

// A JSON string literal, always valid UTF-8. Well-formed UTF-8 is copied; a sequence that has
// the form of UTF-8 but encodes no character (an overlong form, a surrogate, beyond U+10FFFF)
// becomes U+FFFD; any other byte that is no UTF-8 is taken as Latin-1 (project and file names
// written on older Windows systems).
std::string JsonString(std::string_view text);

// The shortest number text that reads back as the same value; null for NaN and infinities,
// which JSON cannot hold.
std::string JsonNumber(float value);
std::string JsonNumber(double value);

// One compact JSON object, its keys in the order they are added.
class JsonObject {
 public:
  // `json` is written as it stands: an array, an object or a literal made elsewhere.
  JsonObject& Raw(std::string_view key, std::string_view json);
  JsonObject& Text(std::string_view key, std::string_view value) {
    return Raw(key, JsonString(value));
  }
  JsonObject& Number(std::string_view key, float value) { return Raw(key, JsonNumber(value)); }
  JsonObject& Number(std::string_view key, double value) { return Raw(key, JsonNumber(value)); }
  JsonObject& Whole(std::string_view key, long long value) {
    return Raw(key, std::to_string(value));
  }
  JsonObject& Bool(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
  // The object's text, closed.
  std::string Close() const { return out_ + "}"; }

 private:
  std::string out_ = "{";
};

// One compact JSON array, its items in the order they are added.
class JsonArray {
 public:
  // `json` is written as it stands: an object, an array or a literal made elsewhere.
  JsonArray& Add(std::string_view json) {
    if (out_.size() > 1) out_ += ',';
    out_ += json;
    return *this;
  }
  std::string Close() const { return out_ + "]"; }

 private:
  std::string out_ = "[";
};

}  // namespace veltaro::cli
