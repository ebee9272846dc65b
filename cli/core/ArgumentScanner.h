#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"

namespace veltaro::cli {

// The most threads --threads may ask for.
inline constexpr int kMaxThreads = 256;

// One option or flag of a command, as the scanner reads it.
struct Argument {
  enum class Kind { Flag, Option };
  Kind kind = Kind::Flag;
  std::string name;   // "--kind"
  std::string value;  // an option's value
};

// Reads a command's arguments in order: options that take their value after "=" or as the next
// argument, flags that take none, and the one operand, the project file, which it keeps. "--"
// ends the options, so that a file whose name starts with "-" can be named.
class ArgumentScanner {
 public:
  ArgumentScanner(const std::vector<std::string>& args, std::set<std::string_view> flags,
                  std::set<std::string_view> options);
  // The next option or flag, nothing at the end, or the message that says what is wrong with it
  // (a second project file among them).
  Result<std::optional<Argument>> Next();
  // The project file the arguments named, once they are read.
  Result<std::string> Project() const;

 private:
  const std::vector<std::string>& args_;
  std::set<std::string_view> flags_;
  std::set<std::string_view> options_;
  size_t next_ = 0;
  bool optionsEnded_ = false;
  std::optional<std::string> project_;
};

// Every option and flag of `scanner` in order, each handed to `take`; the first message of the
// scanner or of `take` ends the scan with it.
Status ScanArguments(ArgumentScanner& scanner, const std::function<Status(const Argument&)>& take);

// The value of an option that names a file; refused when it is empty.
Result<std::string> FileNameValue(const Argument& option);

// The value of --threads: a number from 1 to kMaxThreads.
Result<int> ThreadCount(std::string_view text);

// A whole number from `low` to `high` written in full, or nothing.
std::optional<int> WholeNumber(std::string_view text, int low, int high);

// The items of a comma-separated list.
std::vector<std::string> SplitList(const std::string& list);

// The refusal of a court boundary area that asks "Which Court?" of `label` when the command line
// gave no answer (`court` empty) or one that is not among the items.
Message CourtNotAnswered(const std::string& label, std::optional<int> court,
                         const std::vector<std::string>& items);

}  // namespace veltaro::cli
