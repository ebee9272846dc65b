#pragma once

// Internal to the IES reader: the line splitter and the two number readers over the text of a
// file held in memory. Nothing here allocates per number or reads outside the text it is given.

#include <cstddef>
#include <string_view>

namespace veltaro::ies {

// LF, CR LF and a lone CR (old Macintosh files) each end a line.
class LineCursor {
 public:
  LineCursor(std::string_view text, size_t pos) : text_(text), pos_(pos) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The next line without its line end; the cursor moves past the line end.
  std::string_view NextLine();
  size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  size_t pos_;
};

enum class ReadOutcome {
  Ok,
  EndOfText,
  BadNumber,   // not a number of the expected form
  OutOfRange,  // a well-formed number beyond the range of a double (1e400)
  Word,        // letters where a number belongs ("nan", "inf", stray text)
};

// The number reader of the fast reader: whitespace-separated tokens, each of which must be a
// whole number (a sign, digits, a point, an exponent) or the read fails. Line ends are
// whitespace; Ctrl-Z (0x1A, the DOS end-of-file byte) counts as a blank.
class FastNumberReader {
 public:
  FastNumberReader(std::string_view text, size_t pos) : text_(text), pos_(pos) {}

  // A sign and digits only; "1.0" or a value beyond +-1e9 is a BadNumber.
  ReadOutcome ReadInt(int& value);
  // A decimal number with an optional exponent.
  ReadOutcome ReadReal(double& value);

  // Moves to the start of the next line. Returns false, without moving, when the rest of the
  // current line holds anything but blanks: skipping it would throw that data away.
  bool SkipRestOfLine();
  // Moves to the start of the next line whatever the rest of the line holds.
  void DiscardRestOfLine();

  size_t Position() const { return pos_; }

 private:
  // The next token (maximal run of non-blank characters); empty at the end of the text.
  std::string_view NextToken();

  std::string_view text_;
  size_t pos_;
};

// The tokenizer of the slow reader: skips to the next "+", "-", "." or digit and
// collects such characters; everything else, commas and an exponent's "E" included, separates
// numbers (so 1.5E+03 gives 1.5 and 3). A lone "-" (and any token without digits) gives 0, a
// token that passes IsNumericText its value, anything else (1.2.3, 5-3) gives 1. Letters other
// than an exponent's are a word, which no numeric block holds: skipping it would shift every
// later number.
class SlowTokenizer {
 public:
  SlowTokenizer(std::string_view text, size_t pos) : text_(text), pos_(pos) {}

  // EndOfText when no token is left; OutOfRange for a numeric token beyond the double range;
  // Word for letters met before the next token, which Word() then gives.
  ReadOutcome Next(double& value);
  std::string_view Word() const { return word_; }

 private:
  std::string_view text_;
  size_t pos_;
  std::string_view word_;
};

// Converts a plain decimal or exponent text (an optional sign first) with the C locale:
// BadNumber when the text is not entirely such a number, OutOfRange when its value is beyond
// the range of a double.
ReadOutcome ParseDecimal(std::string_view text, double& value);

}  // namespace veltaro::ies
