#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Message.h"

namespace veltaro::cli {

// Every command says what failed in one form, "veltaro-cli COMMAND: text: file: reason", so that a
// script or a user reading standard error can tell which command of a pipeline spoke.
inline void PrintFailure(std::string_view command, std::string_view text) {
  std::fprintf(stderr, "veltaro-cli %.*s: %.*s\n", static_cast<int>(command.size()), command.data(),
               static_cast<int>(text.size()), text.data());
}
inline void PrintFailure(std::string_view command, const Message& message) {
  PrintFailure(command, message.text.empty() && message.detail.empty() ? std::string("Bad IES File")
                                                                       : message.FullText());
}

}  // namespace veltaro::cli
