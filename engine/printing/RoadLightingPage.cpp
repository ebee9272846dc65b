#include "engine/printing/RoadLightingPage.h"

#include "engine/road/RoadFromProject.h"
#include "engine/road/RoadLightingDrawing.h"

namespace veltaro {

namespace {
// The window's picture is drawn for about this many pixels across; a page is that many times
// finer.
constexpr double kWindowWidth = 760.0;
}  // namespace

bool ReportHasRoadLightingPage(const ProjectModel&, CalcKind kind) {
  return kind == CalcKind::Roadway;
}

void DrawRoadLightingPage(Canvas& canvas, const ProjectModel& model, const ReportHeader& header,
                          bool drawBorder, const std::string& title, int threads) {
  DrawPageFrame(canvas, drawBorder);
  int y = DrawProjectHeader(canvas, header);
  y = DrawPageTitle(canvas, title, y);
  const int margin = canvas.Width() / 12;
  const RoadLightingBox box{margin, y, canvas.Width() - margin, canvas.Height() - 2 * margin,
                            (canvas.Width() - 2.0 * margin) / kWindowWidth};
  Result<RoadEvaluationInput> input = RoadEvaluationFromProject(model);
  std::string refusal;
  if (input) {
    NoProgress progress;
    Result<RoadEvaluation> evaluation = EvaluateRoad(input.value(), progress, threads);
    if (evaluation) {
      DrawRoadLighting(canvas, evaluation.value(), "", box);
      return;
    }
    refusal = evaluation.message().FullText();
  } else {
    refusal = input.message().FullText();
  }
  Font font;
  font.pixelHeight = canvas.Height() / 80;
  canvas.SetFont(font);
  canvas.SetTextBackground(TextBackground::Transparent);
  canvas.TextOut(box.left, y + font.pixelHeight, "Road lighting cannot be evaluated: " + refusal);
}

}  // namespace veltaro
