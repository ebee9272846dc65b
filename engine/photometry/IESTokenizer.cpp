#include "engine/photometry/IESTokenizer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/TextRoutines.h"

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

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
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

ReadOutcome ParseDecimal(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // from_chars also takes "inf" and "nan", which no IES file means.
  const size_t first = (!text.empty() && text.front() == '-') ? 1 : 0;
  if (first >= text.size() || !(IsDigit(text[first]) || text[first] == '.'))
    return ReadOutcome::BadNumber;
  double v = 0.0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, v, std::chars_format::general);
  if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
    return ReadOutcome::BadNumber;
  if (ec == std::errc::result_out_of_range) {
    // Too large, or so small that it underflows (1e-400, taken as 0). The decimal magnitude
    // tells which: significant digits before the point (or minus the zeros after it) plus the
    // exponent.
    std::string_view mantissa = text.substr(first);
    long exponent = 0;
    const size_t e = mantissa.find_first_of("eE");
    if (e != std::string_view::npos) {
      std::string_view digits = mantissa.substr(e + 1);
      const bool negative = !digits.empty() && digits.front() == '-';
      if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
      for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
      if (negative) exponent = -exponent;
      mantissa = mantissa.substr(0, e);
    }
    long magnitude = 0;
    size_t i = 0;
    while (i < mantissa.size() && mantissa[i] == '0') ++i;
    if (i < mantissa.size() && mantissa[i] != '.') {
      while (i < mantissa.size() && IsDigit(mantissa[i])) {
        ++magnitude;
        ++i;
      }
    } else if (i < mantissa.size()) {
      ++i;  // the point
      while (i < mantissa.size() && mantissa[i] == '0') {
        --magnitude;
        ++i;
      }
    }
    if (magnitude + exponent > 0) return ReadOutcome::OutOfRange;
    v = 0.0;
  }
  if (!std::isfinite(v)) return ReadOutcome::OutOfRange;
  value = v;
  return ReadOutcome::Ok;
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
  return ParseDecimal(token, value);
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
  while (pos_ < text_.size() && !IsSlowTokenChar(text_[pos_])) {
    if (IsLetter(text_[pos_])) {
      const size_t start = pos_;
      while (pos_ < text_.size() && IsLetter(text_[pos_])) ++pos_;
      // The "E" of 1.5E+03 or 2e5, between a number and its exponent's sign or digits.
      const bool exponent = pos_ - start == 1 && (text_[start] == 'E' || text_[start] == 'e') &&
                            start > 0 && (IsDigit(text_[start - 1]) || text_[start - 1] == '.') &&
                            pos_ < text_.size() && IsSlowTokenChar(text_[pos_]) &&
                            text_[pos_] != '.';
      if (!exponent) {
        word_ = text_.substr(start, pos_ - start);
        return ReadOutcome::Word;
      }
      continue;
    }
    ++pos_;
  }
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
    // "-" gives 0; so do "+", "." and "-.", which would not convert at all.
    value = 0.0;
    return ReadOutcome::Ok;
  }
  return ParseDecimal(token, value);
}

}  // namespace veltaro::ies
