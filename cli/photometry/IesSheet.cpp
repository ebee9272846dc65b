#include "cli/photometry/IesSheet.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/diagrams/DrawingModule.h"
#include "engine/diagrams/LuminaireDataSheet.h"
#include "engine/persistence/OutputFiles.h"

namespace veltaro::cli {

namespace {

// A4 upright at 150 dots per inch.
constexpr int kSheetWidth = 1240;
constexpr int kSheetHeight = 1754;

std::string LowerExtension(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

int WriteDataSheet(const SlotPhotometry& slot, const std::string& out) {
  const std::string ext = LowerExtension(out);
  if (ext != ".pdf" && ext != ".png") {
    std::fprintf(stderr, "veltaro-cli ies: the data sheet '%s' must end in .pdf or .png\n",
                 out.c_str());
    return kExitUsage;
  }
  SheetRequest request;
  request.slot = &slot;
  request.pdf = ext == ".pdf";
  request.width = kSheetWidth;
  request.height = kSheetHeight;
  request.options = DataSheetOptionsOf(slot);
  std::string failure;
  const DrawingEntries* module = DrawingModule(failure);
  if (module == nullptr) {
    std::fprintf(stderr, "veltaro-cli ies: %s\n", failure.c_str());
    return kExitRefused;
  }
  SheetAnswer answer;
  if (!module->sheet(request, answer)) {
    std::fprintf(stderr, "veltaro-cli ies: %s\n", answer.failure.FullText().c_str());
    return kExitRefused;
  }
  OutputFiles outputs;
  outputs.Protect(slot.FileName, "the photometric file");
  const Status added = out == kStandardOutputName
                           ? outputs.AddStandardOutput(std::move(answer.bytes))
                           : outputs.Add(out, std::move(answer.bytes));
  if (Status written = added ? outputs.Commit() : added; !written) {
    std::fprintf(stderr, "%s\n", written.message.FullText().c_str());
    return kExitWrite;
  }
  return kExitOk;
}

}  // namespace veltaro::cli
