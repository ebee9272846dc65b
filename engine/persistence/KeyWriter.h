#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/CodedValues.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// The writing side of KeyReader, with its calls: a table of keys that names each key once, with
// its form and its default, is walked by a KeyReader to read a file and by a KeyWriter to write
// one. The writer has no use for the defaults and the rules a value is read under.
class KeyWriter {
 public:
  static constexpr bool kReads = false;

  explicit KeyWriter(ProfileFile& file) : file_(file) {}

  bool ok() const { return true; }

  void Real(std::string_view section, std::string_view key, std::string_view /*defaultText*/,
            float value) {
    file_.WriteFloat(section, key, value);
  }
  template <class Why>
  void Real(std::string_view section, std::string_view key, std::string_view defaultText,
            float value, Why /*why*/) {
    Real(section, key, defaultText, value);
  }
  void Integer(std::string_view section, std::string_view key, int /*defaultValue*/, int value) {
    file_.WriteInteger(section, key, value);
  }
  void Byte(std::string_view section, std::string_view key, int /*defaultValue*/, int value) {
    file_.WriteInteger(section, key, value);
  }
  template <class Coded>
  void Coded8(std::string_view section, std::string_view key, Coded /*defaultValue*/, Coded value) {
    file_.WriteInteger(section, key, Code(value));
  }
  void Bool(std::string_view section, std::string_view key, bool /*defaultValue*/, bool value) {
    file_.WriteBool(section, key, value);
  }
  void Text(std::string_view section, std::string_view key, std::string_view /*defaultValue*/,
            const std::string& value) {
    file_.WriteString(section, key, value);
  }
  void CalcPoints(std::string_view section, std::string_view key, int value) {
    file_.WriteInteger(section, key, value);
  }

  ProfileFile& file() { return file_; }

 private:
  ProfileFile& file_;
};

}  // namespace veltaro
