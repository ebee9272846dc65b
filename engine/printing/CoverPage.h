#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/diagrams/Canvas.h"

namespace veltaro {

inline constexpr std::string_view kCoverTitle = "Cover";

// What the report's cover says of the project.
struct CoverContent {
  std::string Name;
  std::string Model;
  std::vector<std::string> Misc;
  std::string Designer;
  std::string Date;
};

// The cover: the frame and footer, the project's name large, then the project, its model and
// description, the designer and the date, each line only where it has something to say.
void DrawCoverPage(Canvas& canvas, const CoverContent& content, bool drawBorder);

}  // namespace veltaro
