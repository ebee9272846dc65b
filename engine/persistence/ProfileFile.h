#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"

namespace veltaro {

// A text file of sections ("[Name]") and keys ("Key=Value"), kept line by line so that a file
// written over an older one changes only what is written: section and key names are compared
// without regard to case; an existing key's value is replaced in place; a new key goes to the end
// of its section and a new section to the end of the file; every other line stays as it was.
// When a section or key occurs twice, the first one counts.
//
// The lines stay in the text they were read from and the indexes hold positions, so that the
// memory taken is a small multiple of the file's size however it is laid out.
class ProfileFile {
 public:
  // Texts are read up to this many characters.
  static constexpr size_t kMaxTextLength = 1023;
  // Far beyond any project or settings file: the largest project is some 300 KB.
  static constexpr size_t kMaxFileBytes = size_t{4} << 20;

  ProfileFile() = default;

  // A missing file gives an empty profile. Only a regular file of at most kMaxFileBytes is
  // read; anything else fails with "Unable to read %s" and the cause.
  static Result<ProfileFile> Load(const std::string& path);
  // The same, except that a missing file fails with "File %s does not exist!".
  static Result<ProfileFile> LoadExisting(const std::string& path);
  // The lines a save to `path` keeps: a regular file's, or none where a new file is made or where
  // a FIFO or device is written to. Fails with "Unable to write to %s" and the cause.
  static Result<ProfileFile> LoadToRewrite(const std::string& path);
  static ProfileFile Parse(std::string_view text);

  // The whole file as it would be saved, with the line ending the loaded file used.
  std::string Text() const;
  // Writes Text() to `path` through a temporary file, never damaging what is there on failure.
  Status Save(const std::string& path) const;

  bool HasKey(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  size_t LineCount() const;
  // The lines of the section that hold a key, repeated keys included.
  size_t KeyCount(std::string_view section) const;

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
  // A line's text: `at` and `length` in text_, or, with kWritten set in `at`, the string
  // written_[at & ~kWritten] (a line that was written since the file was read).
  struct Line {
    std::uint32_t at = 0;
    std::uint32_t length = 0;
  };
  struct Section {
    Line header;              // when hasHeader
    std::uint32_t begin = 0;  // its lines as read: lines_[begin, end)
    std::uint32_t end = 0;
    std::uint32_t keyCount = 0;
    std::uint32_t insertedCount = 0;
    bool hasHeader = false;  // false only for the lines before the first section
    bool blankAppended = false;
  };
  // A key line added to a section; they follow the section's last line that is not blank, in
  // the order they were added.
  struct Inserted {
    std::uint32_t section;
    Line line;
  };
  static constexpr std::uint32_t kWritten = 0x80000000u;
  static constexpr std::uint32_t kInsertedRef = 0x80000000u;  // a key reference to inserted_
  static constexpr size_t kNone = static_cast<size_t>(-1);

  std::string_view TextOf(const Line& line) const;
  Line& LineOf(std::uint32_t ref);
  const Line& LineOf(std::uint32_t ref) const;
  std::uint32_t SectionOfRef(std::uint32_t ref) const;
  Line Written(std::string text);
  void Rewrite(Line& line, std::string text);

  size_t FindSection(std::string_view name) const;
  size_t FindKey(size_t section, std::string_view key) const;
  const Line* FindLine(std::string_view section, std::string_view key) const;
  void IndexSection(size_t section);
  void IndexKey(size_t section, std::uint32_t ref);
  void GrowKeyIndex();
  bool EndsBlank(const Section& section) const;

  std::string text_;  // the text the file was read from
  std::vector<std::string> written_;
  std::vector<Line> lines_;
  std::vector<Section> sections_;
  std::vector<Inserted> inserted_;
  // Open-addressing indexes holding a section index + 1 and a key reference + 1; 0 is free.
  std::vector<std::uint32_t> sectionSlots_;
  std::vector<std::uint32_t> keySlots_;
  size_t keyEntries_ = 0;
  size_t sectionEntries_ = 0;
  std::string lineEnd_ = "\n";
  bool byteOrderMark_ = false;
};

}  // namespace veltaro
