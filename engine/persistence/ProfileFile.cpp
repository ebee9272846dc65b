#include "engine/persistence/ProfileFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/persistence/AtomicFileWrite.h"
#include "engine/persistence/ProfileValue.h"

namespace veltaro {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsBlank(std::string_view s) {
  return Trim(s).empty();
}

// A value is one line: a line break in it would end the value and start a key of its own.
std::string OneLine(std::string_view value) {
  std::string out(value);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

// Cuts at most `limit` bytes without splitting a UTF-8 sequence.
std::string Truncated(std::string text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text;
}

}  // namespace

ProfileFile ProfileFile::Parse(std::string_view text) {
  ProfileFile file;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    file.byteOrderMark_ = true;
    text.remove_prefix(3);
  }
  const size_t firstBreak = text.find_first_of("\r\n");
  if (firstBreak != std::string_view::npos && text.substr(firstBreak, 2) == "\r\n")
    file.lineEnd_ = "\r\n";

  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    file.AddLine(std::string(text.substr(start, end - start)));
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
      ++end;
    start = end + 1;
  }
  return file;
}

void ProfileFile::AddLine(std::string text) {
  const std::string_view t = Trim(text);
  if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string_view::npos) {
    Section section;
    section.hasHeader = true;
    section.header = std::move(text);
    const std::string name = Lower(Trim(t.substr(1, t.find(']') - 1)));
    sectionIndex_.emplace(name, sections_.size());
    sections_.push_back(std::move(section));
    return;
  }
  if (sections_.empty()) sections_.emplace_back();
  Section& section = sections_.back();
  Line line{std::move(text), {}, 0};
  const size_t equals = line.text.find('=');
  if (section.hasHeader && equals != std::string::npos && !t.starts_with(';')) {
    line.key = Lower(Trim(std::string_view(line.text).substr(0, equals)));
    line.equals = equals;
    if (!line.key.empty()) section.keys.emplace(line.key, section.lines.size());
  }
  section.lines.push_back(std::move(line));
}

Result<ProfileFile> ProfileFile::Load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return ProfileFile{};
  const Message unreadable = Message::Error("Unable to read " + path);
  if (std::filesystem::is_directory(path, ec)) return unreadable;
  std::ifstream in(path, std::ios::binary);
  if (!in) return unreadable;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return unreadable;
  return Parse(text.str());
}

std::string ProfileFile::Text() const {
  std::string out = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
  for (const Section& section : sections_) {
    if (section.hasHeader) out += section.header + lineEnd_;
    for (const Line& line : section.lines) out += line.text + lineEnd_;
  }
  return out;
}

Status ProfileFile::Save(const std::string& path) const {
  return WriteFileAtomically(path, Text());
}

size_t ProfileFile::LineCount() const {
  size_t n = 0;
  for (const Section& section : sections_) n += section.lines.size() + (section.hasHeader ? 1 : 0);
  return n;
}

const ProfileFile::Line* ProfileFile::FindLine(std::string_view section,
                                               std::string_view key) const {
  const auto s = sectionIndex_.find(Lower(Trim(section)));
  if (s == sectionIndex_.end()) return nullptr;
  const Section& sec = sections_[s->second];
  const auto k = sec.keys.find(Lower(Trim(key)));
  if (k == sec.keys.end()) return nullptr;
  return &sec.lines[k->second];
}

bool ProfileFile::HasKey(std::string_view section, std::string_view key) const {
  return FindLine(section, key) != nullptr;
}

bool ProfileFile::HasSection(std::string_view section) const {
  return sectionIndex_.count(Lower(Trim(section))) > 0;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  const Line* line = FindLine(section, key);
  if (!line) return Truncated(std::string(defaultValue), kMaxTextLength);
  const std::string_view value = Trim(std::string_view(line->text).substr(line->equals + 1));
  return Truncated(std::string(value), kMaxTextLength);
}

int ProfileFile::ReadInteger(std::string_view section, std::string_view key,
                             int defaultValue) const {
  const Line* line = FindLine(section, key);
  if (!line) return defaultValue;
  return ParseProfileInteger(ReadString(section, key, "")).value_or(defaultValue);
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key,
                           bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

Result<float> ProfileFile::ReadFloat(std::string_view section, std::string_view key,
                                     std::string_view defaultText) const {
  const std::string text = ReadString(section, key, defaultText);
  if (const auto value = ParseProfileReal(text)) return *value;
  return Message::Error(InvalidRealMessage(text));
}

void ProfileFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
  const std::string sectionName = Lower(Trim(section));
  const std::string keyName = Lower(Trim(key));
  auto s = sectionIndex_.find(sectionName);
  if (s == sectionIndex_.end()) {
    // A blank line ahead of a new section, as a person would lay the file out.
    if (!sections_.empty()) {
      Section& last = sections_.back();
      const bool endsBlank = last.lines.empty() ? !last.hasHeader : IsBlank(last.lines.back().text);
      if (!endsBlank) last.lines.push_back({"", {}, 0});
    }
    Section fresh;
    fresh.hasHeader = true;
    fresh.header = "[" + std::string(Trim(section)) + "]";
    s = sectionIndex_.emplace(sectionName, sections_.size()).first;
    sections_.push_back(std::move(fresh));
  }
  Section& sec = sections_[s->second];
  const std::string cleanValue = OneLine(value);

  const auto k = sec.keys.find(keyName);
  if (k != sec.keys.end()) {
    Line& line = sec.lines[k->second];
    line.text = line.text.substr(0, line.equals + 1) + cleanValue;
    return;
  }
  // After the section's last line that is not blank, so blank separators stay between sections;
  // only blank lines move, and no key index shifts.
  size_t at = sec.lines.size();
  while (at > 0 && IsBlank(sec.lines[at - 1].text)) --at;
  const std::string keyText(Trim(key));
  Line line{keyText + "=" + cleanValue, keyName, keyText.size()};
  sec.lines.insert(sec.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  sec.keys.emplace(keyName, at);
}

void ProfileFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, FormatProfileInteger(value));
}

void ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, FormatProfileBool(value));
}

void ProfileFile::WriteFloat(std::string_view section, std::string_view key, float value) {
  WriteString(section, key, FormatProfileReal(value));
}

}  // namespace veltaro
