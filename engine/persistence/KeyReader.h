#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/CalcPoints.h"
#include "engine/core/CodedValues.h"
#include "engine/core/Message.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// "[Indoor] RoomLength=0 cannot be used: The Length must be greater than 0."
inline std::string RefusedValueMessage(std::string_view section, std::string_view key,
                                       std::string_view value, std::string_view reason) {
  return "[" + std::string(section) + "] " + std::string(key) + "=" + std::string(value) +
         " cannot be used: " + std::string(reason);
}

// Reads keys of a profile one after another until a real fails to convert; from then on it reads
// nothing, so that the values after the bad one keep what they had, and status() tells why.
class KeyReader {
 public:
  static constexpr bool kReads = true;

  explicit KeyReader(const ProfileFile& file) : file_(file) {}

  bool ok() const { return status_.ok; }
  const Status& status() const { return status_; }
  // Takes over the first failure of a step that reads on its own.
  void Fail(Status s) {
    if (ok() && !s.ok) status_ = std::move(s);
  }

  void Real(std::string_view section, std::string_view key, std::string_view defaultText,
            float& out) {
    if (!ok()) return;
    Result<float> r = file_.ReadFloat(section, key, defaultText);
    if (r)
      out = r.value();
    else  // the key too: a file holds many keys of that name
      status_ = Status::Fail(Message(r.message())
                                 .WithDetail("key " + std::string(key) + " of section [" +
                                             std::string(section) + "]"));
  }
  // A real that its dialog would refuse stops the read too: `why` gives the dialog's words for
  // a value it refuses, or nothing for one it takes.
  template <class Why>
  void Real(std::string_view section, std::string_view key, std::string_view defaultText,
            float& out, Why why) {
    float value = out;
    Real(section, key, defaultText, value);
    if (!ok()) return;
    if (const std::optional<std::string> reason = why(value))
      Refuse(section, key, defaultText, *reason);
    else
      out = value;
  }
  // Stops the read for a value that cannot be used, with a message that names the key and its
  // text in the file (the default text when the key is missing) and gives `reason`.
  void Refuse(std::string_view section, std::string_view key, std::string_view defaultText,
              std::string_view reason) {
    if (ok())
      status_ = Status::Fail(Message::Error(
          RefusedValueMessage(section, key, file_.ReadString(section, key, defaultText), reason)));
  }
  void Integer(std::string_view section, std::string_view key, int defaultValue, int& out) {
    if (ok()) out = file_.ReadInteger(section, key, defaultValue);
  }
  // Values the model keeps in 8 bits keep the low 8 bits of what the file says.
  void Byte(std::string_view section, std::string_view key, int defaultValue, int& out) {
    if (ok()) out = file_.ReadInteger(section, key, defaultValue) & 0xFF;
  }
  void Byte(std::string_view section, std::string_view key, int defaultValue, std::uint8_t& out) {
    if (ok()) out = static_cast<std::uint8_t>(file_.ReadInteger(section, key, defaultValue) & 0xFF);
  }
  template <class Coded>
  void Coded8(std::string_view section, std::string_view key, Coded defaultValue, Coded& out) {
    if (ok()) out = FromCode<Coded>(file_.ReadInteger(section, key, Code(defaultValue)));
  }
  void Bool(std::string_view section, std::string_view key, bool defaultValue, bool& out) {
    if (ok()) out = file_.ReadBool(section, key, defaultValue);
  }
  void Text(std::string_view section, std::string_view key, std::string_view defaultValue,
            std::string& out) {
    if (ok()) out = file_.ReadString(section, key, defaultValue);
  }
  // Grid point counts decide how much of the fixed 501 x 501 result grid a calculation fills;
  // outside 10 to 500 they would reach past it.
  void CalcPoints(std::string_view section, std::string_view key, int& out) {
    if (ok()) out = CalcPointsWithinRule(file_.ReadInteger(section, key, kDefaultCalcPoints));
  }

  const ProfileFile& file() const { return file_; }

 private:
  const ProfileFile& file_;
  Status status_;
};

}  // namespace veltaro
