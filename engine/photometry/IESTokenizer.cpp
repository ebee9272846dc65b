#include "photometry/IESTokenizer.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/TextRoutines.h"

namespace veltaro::ies {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == '\x1a';
}

bool IsLineEnd(char c) {
  return c == '\n' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsSlowTokenChar(char c) {
  return IsDigit(c) || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string_view LineCursor::NextLine() {
  const size_t start = pos_;
  while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
  std::string_view line = text_.substr(start, pos_ - start);
  if (pos_ < text_.size()) {
    // CR LF is one line end; a lone CR or a lone LF is one too.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return line;
}

bool ParseDecimal(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // from_chars also takes "inf" and "nan", which no IES file means.
  const size_t first = (!text.empty() && text.front() == '-') ? 1 : 0;
  if (first >= text.size() || !(IsDigit(text[first]) || text[first] == '.')) return false;
  double v = 0.0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return false;
  value = v;
  return true;
}

std::string_view FastNumberReader::NextToken() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  const size_t start = pos_;
  while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

ReadOutcome FastNumberReader::ReadInt(int& value) {
  std::string_view token = NextToken();
  if (token.empty()) return ReadOutcome::EndOfText;
  bool negative = false;
  if (token.front() == '+' || token.front() == '-') {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  if (token.empty()) return ReadOutcome::BadNumber;
  long long v = 0;
  for (char c : token) {
    if (!IsDigit(c)) return ReadOutcome::BadNumber;
    v = v * 10 + (c - '0');
    if (v > 1000000000LL) return ReadOutcome::BadNumber;
  }
  value = static_cast<int>(negative ? -v : v);
  return ReadOutcome::Ok;
}

ReadOutcome FastNumberReader::ReadReal(double& value) {
  const std::string_view token = NextToken();
  if (token.empty()) return ReadOutcome::EndOfText;
  return ParseDecimal(token, value) ? ReadOutcome::Ok : ReadOutcome::BadNumber;
}

bool FastNumberReader::SkipRestOfLine() {
  size_t p = pos_;
  while (p < text_.size() && !IsLineEnd(text_[p])) {
    if (!IsBlank(text_[p])) return false;
    ++p;
  }
  pos_ = p;
  DiscardRestOfLine();
  return true;
}

void FastNumberReader::DiscardRestOfLine() {
  while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
  if (pos_ < text_.size()) {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
}

ReadOutcome SlowTokenizer::Next(double& value) {
  while (pos_ < text_.size() && !IsSlowTokenChar(text_[pos_])) ++pos_;
  if (pos_ >= text_.size()) return ReadOutcome::EndOfText;
  const size_t start = pos_;
  bool hasDigit = false;
  while (pos_ < text_.size() && IsSlowTokenChar(text_[pos_])) {
    hasDigit = hasDigit || IsDigit(text_[pos_]);
    ++pos_;
  }
  const std::string_view token = text_.substr(start, pos_ - start);
  if (!IsNumericText(token)) {
    value = 1.0;  // 1.2.3, 5-3, --1 and the like
    return ReadOutcome::Ok;
  }
  if (!hasDigit) {
    // "-" gives 0 (Part 2.1); so do "+", "." and "-.", which would not convert at all.
    value = 0.0;
    return ReadOutcome::Ok;
  }
  return ParseDecimal(token, value) ? ReadOutcome::Ok : ReadOutcome::BadNumber;
}

}  // namespace veltaro::ies
