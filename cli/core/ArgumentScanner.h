#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"

namespace veltaro::cli {

// One argument of a command, as the scanner reads it.
struct Argument {
  enum class Kind { Operand, Flag, Option };
  Kind kind = Kind::Operand;
  std::string name;   // the option or flag ("--kind"); the operand itself
  std::string value;  // an option's value
};

// Reads a command's arguments in order: options that take their value after "=" or as the next
// argument, flags that take none, and operands (the project file). "--" ends the options, so
// that a file whose name starts with "-" can be named.
class ArgumentScanner {
 public:
  ArgumentScanner(const std::vector<std::string>& args, std::set<std::string_view> flags,
                  std::set<std::string_view> options);
  // The next argument, nothing at the end, or the message that says what is wrong with it.
  Result<std::optional<Argument>> Next();

 private:
  const std::vector<std::string>& args_;
  std::set<std::string_view> flags_;
  std::set<std::string_view> options_;
  size_t next_ = 0;
  bool optionsEnded_ = false;
};

// A whole number from `low` to `high` written in full, or nothing.
std::optional<int> WholeNumber(std::string_view text, int low, int high);

// The items of a comma-separated list.
std::vector<std::string> SplitList(const std::string& list);

// The refusal of a court boundary area that asks "Which Court?" of `label` when the command line
// gave no answer (`court` empty) or one that is not among the items.
Message CourtNotAnswered(const std::string& label, std::optional<int> court,
                         const std::vector<std::string>& items);

}  // namespace veltaro::cli
