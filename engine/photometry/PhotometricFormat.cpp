#include "engine/photometry/PhotometricFormat.h"

#include <string>

#include "engine/core/TextRoutines.h"
#include "engine/photometry/EulumdatNumber.h"
#include "engine/photometry/IESTokenizer.h"

namespace veltaro {

namespace {

bool HasLdtExtension(std::string_view path) {
  return path.size() >= 4 && AsciiUpperCase(path.substr(path.size() - 4)) == ".LDT";
}

}  // namespace

PhotometricFormat DetectPhotometricFormat(std::string_view head, std::string_view path) {
  const PhotometricFormat byName =
      HasLdtExtension(path) ? PhotometricFormat::Eulumdat : PhotometricFormat::IES;
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  ies::LineCursor cursor(head, 0);
  constexpr int kLines = 7;
  std::string_view lines[kLines];
  int count = 0;
  while (count < kLines && !cursor.AtEnd()) lines[count++] = cursor.NextLine();
  if (count == 0) return byName;

  std::string first = AsciiUpperCase(lines[0]);
  const size_t start = first.find_first_not_of(" \t");
  first.erase(0, start == std::string::npos ? first.size() : start);
  if (first.rfind("IESNA", 0) == 0 || first.rfind("IES:", 0) == 0) return PhotometricFormat::IES;
  for (int k = 0; k < count; ++k)
    if (AsciiUpperCase(lines[k]).find("TILT=") != std::string::npos) return PhotometricFormat::IES;

  // The type and symmetry indicators, the counts and the steps of a EULUMDAT header.
  bool numbers = count == kLines;
  for (int k = 1; k < count && numbers; ++k) {
    double v = 0.0;
    numbers = ParseEulumdatNumber(lines[k], v);
  }
  return numbers ? PhotometricFormat::Eulumdat : byName;
}

}  // namespace veltaro
