#include "cli/diagrams/PngExport.h"

#include "cli/diagrams/DrawingModule.h"

namespace veltaro::cli {

Result<std::string> PngRenderer::Render(const CalculationResult& result, DiagramKind diagram,
                                        int width, int height, const IsoLuxOptions& isoLux,
                                        ProgressSink* progress) {
  std::string failure;
  const DrawingEntries* module = DrawingModule(failure);
  if (module == nullptr) return Message::Error(failure);
  PngRequest request;
  request.result = &result;
  request.diagram = diagram;
  request.width = width;
  request.height = height;
  request.isoLux = isoLux;
  request.progress = progress;
  PngAnswer answer;
  if (!module->png(request, answer)) return answer.failure;
  return std::move(answer.png);
}

}  // namespace veltaro::cli
