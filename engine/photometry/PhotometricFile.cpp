#include "engine/photometry/PhotometricFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/ReachablePath.h"
#include "engine/photometry/EulumdatReader.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/PhotometricFormat.h"

namespace veltaro {

namespace {

// The first bytes of a regular file; nothing for anything else, which the readers refuse with
// their own words.
std::string Head(const std::string& name) {
  const std::string path = ReachablePath(name);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::string head(kFormatSniffBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(in.gcount() > 0 ? static_cast<size_t>(in.gcount()) : 0);
  return head;
}

bool IsEulumdat(const std::string& path) {
  return DetectPhotometricFormat(Head(path), path) == PhotometricFormat::Eulumdat;
}

}  // namespace

Status ReadPhotometricFile(SlotPhotometry& slot, const std::string& path) {
  return IsEulumdat(path) ? ReadEulumdatFile(slot, path) : ReadIESFile(slot, path);
}

Status ReadPhotometricText(SlotPhotometry& slot, const std::string& text, const std::string& name) {
  if (DetectPhotometricFormat(text, name) == PhotometricFormat::Eulumdat)
    return ReadEulumdatText(slot, text, name);
  return ReadIESText(slot, text, name);
}

Status ReadPhotometricFileAsPrinted(SlotPhotometry& slot, const std::string& path) {
  return IsEulumdat(path) ? ReadEulumdatFile(slot, path) : ReadIESFileAsPrinted(slot, path);
}

}  // namespace veltaro
