#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltaro {

// The name of the 16- or 32-bit Unicode encoding a text is in ("UTF-16LE", "UTF-32BE"), told by
// its byte-order mark or, without one, by the NUL bytes that such an encoding of plain ASCII
// puts between the characters; nothing for 8-bit text. Photometric files are 8-bit text: one
// saved by an editor as "Unicode" would otherwise be refused for a cause it does not have.
std::optional<std::string> WideTextEncoding(std::string_view text);

}  // namespace veltaro
