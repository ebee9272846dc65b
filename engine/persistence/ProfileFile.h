#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Message.h"

namespace veltaro {

// A text file of sections ("[Name]") and keys ("Key=Value"), kept line by line so that a file
// written over an older one changes only what is written: section and key names are compared
// without regard to case; an existing key's value is replaced in place; a new key goes to the end
// of its section and a new section to the end of the file; every other line stays as it was.
// When a section or key occurs twice, the first one counts.
class ProfileFile {
 public:
  // Texts are read up to this many characters.
  static constexpr size_t kMaxTextLength = 1023;

  ProfileFile() = default;

  // A missing file gives an empty profile; an existing file that cannot be read fails with
  // "Unable to read %s".
  static Result<ProfileFile> Load(const std::string& path);
  static ProfileFile Parse(std::string_view text);

  // The whole file as it would be saved, with the line ending the loaded file used.
  std::string Text() const;
  // Writes Text() to `path` through a temporary file, never damaging what is there on failure.
  Status Save(const std::string& path) const;

  bool HasKey(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  size_t LineCount() const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  // A missing key or a text that is no integer gives the default.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
  // The default is a text, as a missing key reads; a text that is no real fails with
  // "'%s' is not a valid floating point value".
  Result<float> ReadFloat(std::string_view section, std::string_view key,
                          std::string_view defaultText) const;

  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void WriteFloat(std::string_view section, std::string_view key, float value);

 private:
  struct Line {
    std::string text;
    std::string key;  // lower case; empty for lines that hold no key
    size_t equals = 0;
  };
  struct Section {
    bool hasHeader = false;  // false only for the lines before the first section
    std::string header;
    std::vector<Line> lines;
    std::unordered_map<std::string, size_t> keys;
  };

  const Line* FindLine(std::string_view section, std::string_view key) const;
  void AddLine(std::string text);

  std::vector<Section> sections_;
  std::unordered_map<std::string, size_t> sectionIndex_;
  std::string lineEnd_ = "\n";
  bool byteOrderMark_ = false;
};

}  // namespace veltaro
