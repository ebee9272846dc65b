#include "cli/core/ArgumentScanner.h"

#include <charconv>
#include <utility>

namespace veltaro::cli {

ArgumentScanner::ArgumentScanner(const std::vector<std::string>& args,
                                 std::set<std::string_view> flags,
                                 std::set<std::string_view> options)
    : args_(args), flags_(std::move(flags)), options_(std::move(options)) {}

Result<std::optional<Argument>> ArgumentScanner::Next() {
  const auto bad = [](std::string text) { return Message::Error(std::move(text)); };
  while (next_ < args_.size()) {
    const std::string& arg = args_[next_++];
    if (!optionsEnded_ && arg == "--") {
      optionsEnded_ = true;
      continue;
    }
    if (optionsEnded_ || arg.size() < 2 || arg[0] != '-') {
      if (project_) return bad("more than one project file: '" + arg + "'");
      project_ = arg;
      continue;
    }
    std::string name = arg;
    std::optional<std::string> inlineValue;
    if (const size_t eq = arg.find('='); eq != std::string::npos && arg.starts_with("--")) {
      name = arg.substr(0, eq);
      inlineValue = arg.substr(eq + 1);
    }
    if (flags_.count(name)) {
      if (inlineValue) return bad("option " + name + " takes no value");
      return std::optional<Argument>(Argument{Argument::Kind::Flag, name, ""});
    }
    if (!options_.count(name)) return bad("unknown option '" + arg + "'");
    if (inlineValue)
      return std::optional<Argument>(Argument{Argument::Kind::Option, name, *inlineValue});
    if (next_ >= args_.size()) return bad("option " + name + " needs a value");
    return std::optional<Argument>(Argument{Argument::Kind::Option, name, args_[next_++]});
  }
  return std::optional<Argument>();
}

Result<std::string> ArgumentScanner::Project() const {
  if (!project_ || project_->empty()) return Message::Error("no project file given");
  return *project_;
}

Status ScanArguments(ArgumentScanner& scanner, const std::function<Status(const Argument&)>& take) {
  while (true) {
    Result<std::optional<Argument>> next = scanner.Next();
    if (!next) return Status::Fail(next.message());
    if (!next.value()) return Status::Ok();
    if (Status taken = take(*next.value()); !taken) return taken;
  }
}

Result<std::string> FileNameValue(const Argument& option) {
  if (option.value.empty()) return Message::Error("option " + option.name + " needs a file name");
  return option.value;
}

Result<int> ThreadCount(std::string_view text) {
  const std::optional<int> n = WholeNumber(text, 1, kMaxThreads);
  if (!n)
    return Message::Error("--threads needs a number from 1 to " + std::to_string(kMaxThreads));
  return *n;
}

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
    return std::nullopt;
  return value;
}

std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> items;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    items.push_back(
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

Message CourtNotAnswered(const std::string& label, std::optional<int> court,
                         const std::vector<std::string>& items) {
  std::string text = court ? "--court " + std::to_string(*court) +
                                 " is not one of the answers to \"Which Court?\" for " + label + ":"
                           : label +
                                 " is calculated to the court boundary area only and asks "
                                 "\"Which Court?\"; answer with --court K:";
  for (size_t k = 0; k < items.size(); ++k)
    text += "\n  --court " + std::to_string(k) + "   " + items[k];
  return Message::Error(std::move(text)).Because(Refusal::CourtNotChosen);
}

}  // namespace veltaro::cli
