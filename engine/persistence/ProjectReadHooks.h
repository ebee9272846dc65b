#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/PhotometricFile.h"

namespace veltaro {

inline constexpr std::string_view kProjectFileFilter =
    "Korvo Files (*.KRV)|*.KRV|All Files (*.*)|*.*";
inline constexpr std::string_view kProjectFileExtension = ".KRV";
inline constexpr std::string_view kIESFileFilter =
    "Photometric files (*.ies *.IES *.ldt *.LDT)|*.ies;*.IES;*.ldt;*.LDT|"
    "IES files (*.ies *.IES)|*.ies;*.IES|EULUMDAT files (*.ldt *.LDT)|*.ldt;*.LDT|"
    "All Files (*.*)|*.*";
inline constexpr std::string_view kLocateFileTitle = "Please locate file";

// A project names an IES file that is neither where it was nor in the working folder: the user is
// told (the message, in a plain box) and asked to pick the file or another one in an open dialog
// titled kLocateFileTitle, filtered by kIESFileFilter, starting in `initialFolder` with
// `fileName` proposed.
struct LocateFileRequest {
  int slot = 0;
  std::string storedPath;  // as the project file has it
  std::string fileName;    // its part after the last slash or backslash
  std::string_view label;  // the kind that owns the slot
  Message message;
  std::string initialFolder;
};

// The chosen path, or nothing when the user gives up.
using LocateFileFunction = std::function<std::optional<std::string>(const LocateFileRequest&)>;
using IESReadFunction = std::function<Status(SlotPhotometry&, const std::string&)>;

// What reading a project needs from outside the engine.
struct ProjectReadHooks {
  IESReadFunction readIES = ReadPhotometricFile;
  // Without it nobody can be asked, as if every request were given up.
  LocateFileFunction locate;
  // Messages that do not stop the read (an IES file that fails to read); shown as they come.
  std::function<void(const Message&)> show;
  // What the read left out or took otherwise than the file says, without stopping (placements
  // the count promises but the file lacks, placements of no slot); through `show` when unset.
  std::function<void(const Message&)> warn;
};

inline void TellReadWarnings(const ProjectReadHooks& hooks, const std::vector<Message>& warnings) {
  for (const Message& warning : warnings) {
    if (hooks.warn)
      hooks.warn(warning);
    else if (hooks.show)
      hooks.show(warning);
  }
}

}  // namespace veltaro
