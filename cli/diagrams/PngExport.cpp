#include "cli/diagrams/PngExport.h"

#include <dlfcn.h>

#include <filesystem>
#include <string_view>
#include <system_error>

#include "cli/diagrams/PngModule.h"

namespace veltaro::cli {

namespace {

namespace fs = std::filesystem;

// Where the module may lie: beside the program (the build folder), then where the installation
// puts it, relative to the program so that any prefix works.
std::vector<fs::path> ModuleCandidates() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const fs::path folder = program.parent_path();
  return {folder / kPngModuleFile, (folder / VELTARO_PNG_MODULE_FROM_BIN / kPngModuleFile)};
}

}  // namespace

// The loaded module stays loaded: Qt does not expect to be unloaded.
struct PngRenderer::Module {
  VeltaroPngRender render = nullptr;
  std::string failure;  // why there is none
};

PngRenderer::PngRenderer() = default;
PngRenderer::~PngRenderer() = default;

Result<std::string> PngRenderer::Render(const CalculationResult& result, DiagramKind diagram,
                                        int width, int height, const IsoLuxOptions& isoLux,
                                        ProgressSink* progress) {
  if (!module_) {
    module_ = std::make_unique<Module>();
    std::string tried;
    for (const fs::path& candidate : ModuleCandidates()) {
      std::error_code ec;
      if (!fs::is_regular_file(candidate, ec)) {
        tried += (tried.empty() ? "" : ", ") + candidate.lexically_normal().string();
        continue;
      }
      void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle == nullptr) {
        module_->failure = std::string("cannot load ") + candidate.string() + ": " + dlerror();
        break;
      }
      const auto version =
          reinterpret_cast<VeltaroPngVersion>(dlsym(handle, kVeltaroPngVersionSymbol));
      const auto render =
          reinterpret_cast<VeltaroPngRender>(dlsym(handle, kVeltaroPngRenderSymbol));
      if (version == nullptr || render == nullptr ||
          std::string_view(version()) != VELTARO_VERSION) {
        module_->failure =
            candidate.string() + " is not the PNG module of veltaro-cli " + VELTARO_VERSION;
        break;
      }
      module_->render = render;
      break;
    }
    if (module_->render == nullptr && module_->failure.empty())
      module_->failure =
          std::string("no PNG drawing module ") + kPngModuleFile + " (looked for " + tried + ")";
  }
  if (module_->render == nullptr) return Message::Error(module_->failure);

  PngRequest request;
  request.result = &result;
  request.diagram = diagram;
  request.width = width;
  request.height = height;
  request.isoLux = isoLux;
  request.progress = progress;
  PngAnswer answer;
  if (!module_->render(request, answer)) return answer.failure;
  return std::move(answer.png);
}

}  // namespace veltaro::cli
