// veltaro-cli convert IN OUT: a photometric file written in the other format (or the same one),
// chosen by the extension of OUT: .ies for LM-63-2002, .ldt for EULUMDAT.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/core/CommandMessage.h"
#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/persistence/AtomicFileWrite.h"
#include "engine/photometry/EulumdatReader.h"
#include "engine/photometry/EulumdatWriter.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/IESWriter.h"
#include "engine/photometry/PhotometricFile.h"

namespace veltaro::cli {

namespace {

enum class Target { Unknown, IES, Eulumdat };

Target TargetOf(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (ext == ".ies") return Target::IES;
  if (ext == ".ldt") return Target::Eulumdat;
  return Target::Unknown;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// What was written, as the reader of its format makes of it: a file that does not read back is a
// fault of the writer, not a success.
Result<std::string> Summary(const std::string& text, const std::string& name, Target target) {
  SlotPhotometry back;
  const Status read = target == Target::IES ? ReadIESTextAsPrinted(back, text, name)
                                            : ReadEulumdatText(back, text, name);
  if (!read) return read.message;
  const std::string angles = std::to_string(back.NumHorzAngles) +
                             " horizontal angles (symmetry code " + std::to_string(back.Symmetry) +
                             ") and " + std::to_string(back.NumVertAngles) + " vertical angles";
  if (target == Target::IES) return back.Format + ", " + angles;
  const EulumdatHeader& h = back.Eulumdat;
  return "EULUMDAT, Isym " + std::to_string(h.Isym) + ", Mc " + std::to_string(h.Mc) + ", Ng " +
         std::to_string(h.Ng) + "; read back as " + angles;
}

}  // namespace

int RunConvertCommand(const std::vector<std::string>& args) {
  std::vector<std::string> paths;
  for (const std::string& a : args) {
    if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "veltaro-cli convert: unexpected argument '%s'\n", a.c_str());
      PrintUsage(true);
      return kExitUsage;
    }
    paths.push_back(a);
  }
  if (paths.size() != 2) {
    PrintUsage(true);
    return kExitUsage;
  }
  const std::string& in = paths[0];
  const std::string& out = paths[1];
  const Target target = TargetOf(out);
  if (target == Target::Unknown) {
    std::fprintf(stderr,
                 "veltaro-cli convert: %s must end in .ies (LM-63-2002) or .ldt (EULUMDAT)\n",
                 out.c_str());
    return kExitUsage;
  }
  if (SameFile(in, out)) {
    std::fprintf(stderr, "veltaro-cli convert: %s is the input file; name another output\n",
                 out.c_str());
    return kExitUsage;
  }

  SlotPhotometry slot;
  const Status read = ReadPhotometricFileAsPrinted(slot, in);
  if (!read) {
    PrintCommandMessage("convert",
                        read.message.text.empty() ? "Bad IES File" : read.message.FullText());
    return kExitIesFile;
  }
  if (!slot.Warning.empty()) PrintCommandMessage("convert", "warning: " + slot.Warning);

  std::vector<std::string> notes;
  const Result<std::string> text =
      target == Target::IES
          ? WriteIESText(slot)
          : WriteEulumdatText(slot, std::filesystem::path(out).filename().string(), &notes);
  if (!text) {
    PrintCommandMessage("convert", text.message().FullText());
    return kExitRefused;
  }
  const Result<std::string> summary = Summary(text.value(), out, target);
  if (!summary) {
    std::fprintf(stderr, "veltaro-cli convert: the written text does not read back: %s\n",
                 summary.message().text.c_str());
    return kExitRefused;
  }
  const Status written = WriteFileAtomically(out, text.value());
  if (!written) {
    PrintCommandMessage("convert", written.message.FullText());
    return kExitWrite;
  }
  std::printf("Wrote %s: %s\n", out.c_str(), summary.value().c_str());
  for (const std::string& note : notes) std::printf("Note: %s.\n", note.c_str());
  return kExitOk;
}

}  // namespace veltaro::cli
