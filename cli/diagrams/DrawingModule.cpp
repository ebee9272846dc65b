#include "cli/diagrams/DrawingModule.h"

#include "cli/core/CommandMessage.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace veltaro::cli {

namespace {

namespace fs = std::filesystem;

struct Loaded {
  DrawingEntries entries;
  bool ok = false;
  std::string failure;
};

template <class Entry>
bool Find(void* handle, const char* name, Entry& entry) {
  entry = reinterpret_cast<Entry>(dlsym(handle, name));
  return entry != nullptr;
}

Loaded Load() {
  Loaded loaded;
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) {
    loaded.failure = std::string("cannot tell where veltaro-cli lies to find ") +
                     kDrawingModuleFile + ": " + ec.message();
    return loaded;
  }
  // Beside the program (the build folder), then where the installation puts it.
  const fs::path folder = program.parent_path();
  std::string tried;
  for (const fs::path& candidate :
       {folder / kDrawingModuleFile,
        folder / VELTARO_DRAWING_MODULE_FROM_BIN / kDrawingModuleFile}) {
    const fs::path path = candidate.lexically_normal();
    if (!fs::is_regular_file(path, ec)) {
      tried += (tried.empty() ? "" : ", ") + path.string();
      continue;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      loaded.failure = "cannot load " + path.string() + ": " + dlerror();
      return loaded;
    }
    DrawingEntries& e = loaded.entries;
    if (!Find(handle, kDrawingVersionSymbol, e.version) ||
        !Find(handle, kDrawingPngSymbol, e.png) || !Find(handle, kDrawingReportSymbol, e.report) ||
        !Find(handle, kDrawingPdfSymbol, e.pdf) || !Find(handle, kDrawingSheetSymbol, e.sheet) ||
        std::string_view(e.version()) != VELTARO_VERSION) {
      loaded.failure =
          path.string() + " is not the drawing module of veltaro-cli " + VELTARO_VERSION;
      return loaded;
    }
    loaded.ok = true;
    return loaded;
  }
  loaded.failure =
      std::string("no drawing module ") + kDrawingModuleFile + " (looked for " + tried + ")";
  return loaded;
}

}  // namespace

const DrawingEntries* DrawingModule(std::string& failure) {
  static const Loaded loaded = Load();
  if (!loaded.ok) failure = loaded.failure;
  return loaded.ok ? &loaded.entries : nullptr;
}

std::optional<std::string> PdfThroughModule(std::string_view command, const PdfRequest& request) {
  std::string failure;
  const DrawingEntries* module = DrawingModule(failure);
  if (module == nullptr) {
    PrintCommandMessage(command, failure);
    return std::nullopt;
  }
  PdfAnswer answer;
  if (!module->pdf(request, answer)) {
    PrintCommandMessage(command, answer.failure.FullText());
    return std::nullopt;
  }
  return std::move(answer.pdf);
}

}  // namespace veltaro::cli
