#include "engine/persistence/ProfileFile.h"

#include <algorithm>
#include <numeric>

#include "engine/core/FileText.h"
#include "engine/core/TextRoutines.h"
#include "engine/core/Utf8.h"
#include "engine/persistence/AtomicFileWrite.h"
#include "engine/persistence/ProfileValue.h"

namespace veltaro {

namespace {

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

std::uint64_t HashNoCase(std::string_view s, std::uint64_t seed) {
  std::uint64_t h = 14695981039346656037ull ^ (seed * 0x9E3779B97F4A7C15ull);
  for (const char c : s) {
    h ^= static_cast<unsigned char>(LowerAscii(c));
    h *= 1099511628211ull;
  }
  // FNV leaves its low bits weak; the index takes the low bits.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

bool IsBlank(std::string_view s) {
  return TrimBlanks(s).empty();
}

bool IsHeader(std::string_view line) {
  const std::string_view t = TrimBlanks(line);
  return t.size() >= 2 && t.front() == '[' && t.find(']') != std::string_view::npos;
}

std::string_view SectionName(std::string_view header) {
  const std::string_view t = TrimBlanks(header);
  return TrimBlanks(t.substr(1, t.find(']') - 1));
}

// The key of a line in a section: its text before the first "=", trimmed; empty for a comment
// or a line without "=".
std::string_view KeyOf(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos || TrimBlanks(line).starts_with(';')) return {};
  return TrimBlanks(line.substr(0, equals));
}

size_t SkipBlanks(std::string_view s, size_t at) {
  while (at < s.size() && (s[at] == ' ' || s[at] == '\t')) ++at;
  return at;
}

// Whether `line` is a key line of `key` (trimmed, no "="): KeyOf(line) equal to it without
// regard to case, found without searching the whole line.
bool KeyIs(std::string_view line, std::string_view key) {
  size_t at = SkipBlanks(line, 0);
  if (at < line.size() && line[at] == ';') return false;
  if (line.size() - at < key.size() || !SameNoCase(line.substr(at, key.size()), key)) return false;
  at = SkipBlanks(line, at + key.size());
  return at < line.size() && line[at] == '=';
}

// Whether `header` is the header of section `name` (trimmed, no "]"), as SectionName would say.
bool SectionIs(std::string_view header, std::string_view name) {
  size_t at = SkipBlanks(header, 0);
  if (at >= header.size() || header[at] != '[') return false;
  at = SkipBlanks(header, at + 1);
  if (header.size() - at < name.size() || !SameNoCase(header.substr(at, name.size()), name))
    return false;
  at = SkipBlanks(header, at + name.size());
  return at < header.size() && header[at] == ']';
}

// A value is one line: a line break in it would end the value and start a key of its own.
std::string OneLine(std::string_view value) {
  std::string out(value);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

std::string Truncated(std::string_view text) {
  return std::string(FirstCharacters(text, ProfileFile::kMaxTextLength));
}

size_t SlotsFor(size_t entries) {
  size_t slots = 16;
  while (slots < 2 * entries) slots *= 2;
  return slots;
}

}  // namespace

std::string_view ProfileFile::TextOf(const Line& line) const {
  if (line.at & kWritten) return written_[line.at & ~kWritten];
  return std::string_view(text_).substr(line.at, line.length);
}

ProfileFile::Line& ProfileFile::LineOf(std::uint32_t ref) {
  return (ref & kInsertedRef) ? inserted_[ref & ~kInsertedRef].line : lines_[ref];
}

const ProfileFile::Line& ProfileFile::LineOf(std::uint32_t ref) const {
  return (ref & kInsertedRef) ? inserted_[ref & ~kInsertedRef].line : lines_[ref];
}

std::uint32_t ProfileFile::SectionOfRef(std::uint32_t ref) const {
  if (ref & kInsertedRef) return inserted_[ref & ~kInsertedRef].section;
  // The last section that begins at or before the line holds it: sections lie in file order.
  const auto after = std::upper_bound(
      sections_.begin(), sections_.end(), ref,
      [](std::uint32_t line, const Section& section) { return line < section.begin; });
  return static_cast<std::uint32_t>(after - sections_.begin() - 1);
}

ProfileFile::Line ProfileFile::Written(std::string text) {
  written_.push_back(std::move(text));
  return Line{static_cast<std::uint32_t>(kWritten | (written_.size() - 1)), 0};
}

void ProfileFile::Rewrite(Line& line, std::string text) {
  if (line.at & kWritten)
    written_[line.at & ~kWritten] = std::move(text);
  else
    line = Written(std::move(text));
}

size_t ProfileFile::FindSection(std::string_view name) const {
  name = TrimBlanks(name);
  if (sectionSlots_.empty()) return kNone;
  const size_t mask = sectionSlots_.size() - 1;
  for (size_t i = HashNoCase(name, 0) & mask;; i = (i + 1) & mask) {
    const std::uint32_t entry = sectionSlots_[i];
    if (entry == 0) return kNone;
    if (SectionIs(TextOf(sections_[entry - 1].header), name)) return entry - 1;
  }
}

size_t ProfileFile::FindKey(size_t section, std::string_view key) const {
  key = TrimBlanks(key);
  if (keySlots_.empty()) return kNone;
  const size_t mask = keySlots_.size() - 1;
  for (size_t i = HashNoCase(key, section + 1) & mask;; i = (i + 1) & mask) {
    const std::uint32_t entry = keySlots_[i];
    if (entry == 0) return kNone;
    const std::uint32_t ref = entry - 1;
    if (KeyIs(TextOf(LineOf(ref)), key) && SectionOfRef(ref) == section) return ref;
  }
}

void ProfileFile::IndexSection(size_t section) {
  if (2 * (sectionEntries_ + 1) > sectionSlots_.size()) {
    sectionSlots_.assign(SlotsFor(sectionEntries_ + 1), 0);
    sectionEntries_ = 0;
    for (size_t s = 0; s < sections_.size(); ++s)
      if (s != section && sections_[s].hasHeader &&
          FindSection(SectionName(TextOf(sections_[s].header))) == kNone)
        IndexSection(s);
  }
  const size_t mask = sectionSlots_.size() - 1;
  size_t i = HashNoCase(SectionName(TextOf(sections_[section].header)), 0) & mask;
  while (sectionSlots_[i] != 0) i = (i + 1) & mask;
  sectionSlots_[i] = static_cast<std::uint32_t>(section + 1);
  ++sectionEntries_;
}

void ProfileFile::GrowKeyIndex() {
  std::vector<std::uint32_t> old = std::move(keySlots_);
  keySlots_.assign(SlotsFor(keyEntries_ + 1), 0);
  const size_t mask = keySlots_.size() - 1;
  for (const std::uint32_t entry : old) {
    if (entry == 0) continue;
    const std::uint32_t ref = entry - 1;
    size_t i = HashNoCase(KeyOf(TextOf(LineOf(ref))), SectionOfRef(ref) + 1) & mask;
    while (keySlots_[i] != 0) i = (i + 1) & mask;
    keySlots_[i] = entry;
  }
}

void ProfileFile::IndexKey(size_t section, std::uint32_t ref) {
  if (2 * (keyEntries_ + 1) > keySlots_.size()) GrowKeyIndex();
  const size_t mask = keySlots_.size() - 1;
  size_t i = HashNoCase(KeyOf(TextOf(LineOf(ref))), section + 1) & mask;
  while (keySlots_[i] != 0) i = (i + 1) & mask;
  keySlots_[i] = ref + 1;
  ++keyEntries_;
}

ProfileFile ProfileFile::Parse(std::string_view text) {
  ProfileFile file;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    file.byteOrderMark_ = true;
    text.remove_prefix(3);
  }
  // Positions are 31-bit; Load never reads more than a few MiB.
  if (text.size() >= kWritten) text = text.substr(0, kWritten - 1);
  const size_t firstBreak = text.find_first_of("\r\n");
  if (firstBreak != std::string_view::npos && text.substr(firstBreak, 2) == "\r\n")
    file.lineEnd_ = "\r\n";
  file.text_.assign(text);
  const std::string_view all = file.text_;

  // Counted first, so that the tables are allocated once at their size.
  size_t lineCount = 0, headerCount = 0;
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = all.size();
    ++lineCount;
    if (IsHeader(all.substr(start, end - start))) ++headerCount;
    if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ++end;
    start = end + 1;
  }
  file.lines_.reserve(lineCount - headerCount);
  file.sections_.reserve(headerCount + 1);

  size_t keyLines = 0;
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = all.size();
    const Line line{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start)};
    const std::string_view lineText = all.substr(start, end - start);
    if (IsHeader(lineText)) {
      Section section;
      section.header = line;
      section.hasHeader = true;
      section.begin = section.end = static_cast<std::uint32_t>(file.lines_.size());
      file.sections_.push_back(section);
    } else {
      if (file.sections_.empty()) file.sections_.emplace_back();
      Section& section = file.sections_.back();
      file.lines_.push_back(line);
      section.end = static_cast<std::uint32_t>(file.lines_.size());
      if (section.hasHeader && !KeyOf(lineText).empty()) {
        ++section.keyCount;
        ++keyLines;
      }
    }
    if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ++end;
    start = end + 1;
  }

  file.sectionSlots_.assign(SlotsFor(headerCount), 0);
  file.keySlots_.assign(SlotsFor(keyLines), 0);
  for (size_t s = 0; s < file.sections_.size(); ++s) {
    const Section& section = file.sections_[s];
    if (!section.hasHeader || file.FindSection(SectionName(file.TextOf(section.header))) != kNone)
      continue;  // a repeated section is never read or written
    file.IndexSection(s);
    for (std::uint32_t i = section.begin; i < section.end; ++i) {
      const std::string_view key = KeyOf(file.TextOf(file.lines_[i]));
      if (!key.empty() && file.FindKey(s, key) == kNone) file.IndexKey(s, i);
    }
  }
  return file;
}

Result<ProfileFile> ProfileFile::Load(const std::string& path) {
  const FileText read = ReadFileText(path, kMaxFileBytes);
  if (read.trouble == FileTrouble::Missing) return ProfileFile{};
  if (read.trouble != FileTrouble::None)
    return Message::Error("Unable to read " + path)
        .WithDetail(FileTroubleCause(read, kMaxFileBytes));
  return Parse(read.text);
}

Result<ProfileFile> ProfileFile::LoadExisting(const std::string& path) {
  const FileText read = ReadFileText(path, kMaxFileBytes);
  if (read.trouble == FileTrouble::Missing)
    return Message::Error("File " + path + " does not exist!");
  if (read.trouble != FileTrouble::None)
    return Message::Error("Unable to read " + path)
        .WithDetail(FileTroubleCause(read, kMaxFileBytes));
  return Parse(read.text);
}

Result<ProfileFile> ProfileFile::LoadToRewrite(const std::string& path) {
  const FileText read = ReadFileText(path, kMaxFileBytes);
  if (read.trouble == FileTrouble::Missing || read.trouble == FileTrouble::Stream)
    return ProfileFile{};
  if (read.trouble != FileTrouble::None)
    return Message::Error(UnableToWriteMessage(path))
        .WithDetail(FileTroubleCause(read, kMaxFileBytes));
  return Parse(read.text);
}

bool ProfileFile::EndsBlank(const Section& section) const {
  if (section.blankAppended) return true;
  if (section.end > section.begin && IsBlank(TextOf(lines_[section.end - 1]))) return true;
  if (section.insertedCount > 0 || section.end > section.begin) return false;
  return !section.hasHeader;
}

std::string ProfileFile::Text() const {
  size_t size = (byteOrderMark_ ? 3 : 0) + text_.size() + LineCount() * lineEnd_.size();
  for (const std::string& w : written_) size += w.size();
  std::string out;
  out.reserve(size);
  if (byteOrderMark_) out += "\xEF\xBB\xBF";
  const auto put = [&](const Line& line) {
    out += TextOf(line);
    out += lineEnd_;
  };

  std::vector<std::uint32_t> order(inserted_.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
    return inserted_[a].section < inserted_[b].section;
  });
  size_t next = 0;
  for (size_t s = 0; s < sections_.size(); ++s) {
    const Section& section = sections_[s];
    if (section.hasHeader) put(section.header);
    // Added keys go after the section's last line that is not blank, so that blank separators
    // stay between sections.
    std::uint32_t at = section.end;
    while (at > section.begin && IsBlank(TextOf(lines_[at - 1]))) --at;
    for (std::uint32_t i = section.begin; i < at; ++i) put(lines_[i]);
    for (; next < order.size() && inserted_[order[next]].section == s; ++next)
      put(inserted_[order[next]].line);
    for (std::uint32_t i = at; i < section.end; ++i) put(lines_[i]);
    if (section.blankAppended) out += lineEnd_;
  }
  return out;
}

Status ProfileFile::Save(const std::string& path) const {
  return WriteFileAtomically(path, Text());
}

size_t ProfileFile::LineCount() const {
  size_t n = 0;
  for (const Section& s : sections_)
    n += (s.hasHeader ? 1 : 0) + (s.end - s.begin) + s.insertedCount + (s.blankAppended ? 1 : 0);
  return n;
}

size_t ProfileFile::KeyCount(std::string_view section) const {
  const size_t s = FindSection(section);
  return s == kNone ? 0 : sections_[s].keyCount;
}

const ProfileFile::Line* ProfileFile::FindLine(std::string_view section,
                                               std::string_view key) const {
  const size_t s = FindSection(section);
  if (s == kNone) return nullptr;
  const size_t ref = FindKey(s, key);
  if (ref == kNone) return nullptr;
  return &LineOf(static_cast<std::uint32_t>(ref));
}

bool ProfileFile::HasKey(std::string_view section, std::string_view key) const {
  return FindLine(section, key) != nullptr;
}

bool ProfileFile::HasSection(std::string_view section) const {
  return FindSection(section) != kNone;
}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
  const Line* line = FindLine(section, key);
  if (!line) return Truncated(defaultValue);
  const std::string_view text = TextOf(*line);
  return Truncated(TrimBlanks(text.substr(text.find('=') + 1)));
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
  size_t s = FindSection(section);
  if (s == kNone) {
    // A blank line ahead of a new section, as a person would lay the file out.
    if (!sections_.empty() && !EndsBlank(sections_.back())) sections_.back().blankAppended = true;
    Section fresh;
    fresh.hasHeader = true;
    fresh.header = Written("[" + std::string(TrimBlanks(section)) + "]");
    fresh.begin = fresh.end = static_cast<std::uint32_t>(lines_.size());
    s = sections_.size();
    sections_.push_back(fresh);
    IndexSection(s);
  }
  const std::string cleanValue = OneLine(value);

  if (const size_t ref = FindKey(s, key); ref != kNone) {
    Line& line = LineOf(static_cast<std::uint32_t>(ref));
    const std::string_view old = TextOf(line);
    Rewrite(line, std::string(old.substr(0, old.find('=') + 1)) + cleanValue);
    return;
  }
  const std::string_view keyText = TrimBlanks(key);
  inserted_.push_back(
      {static_cast<std::uint32_t>(s), Written(std::string(keyText) + "=" + cleanValue)});
  ++sections_[s].insertedCount;
  if (!keyText.empty()) {
    ++sections_[s].keyCount;
    IndexKey(s, static_cast<std::uint32_t>(kInsertedRef | (inserted_.size() - 1)));
  }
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
