#include "app/results/ResultDiagrams.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <optional>

#include "app/mainwindow/MainWindow.h"
#include "app/progress/ProgressSession.h"
#include "app/results/ResultWindow.h"
#include "app/results/RoadLightingWindow.h"
#include "app/widgets/FieldConversion.h"
#include "render/RenderDiagram.h"

namespace veltaro::app {

ResultWindow* ShowLuxWeb(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                         ProgressSession* session) {
  ResultWindow* window =
      OpenResultWindow(area, result, QStringLiteral(": 3D Lux Web"), 0, 0, 600, 450);
  window->SetDiagram(DiagramKind::LuxWeb, {});
  window->DrawDiagram(session);
  return window;
}

ResultWindow* ShowIsoLux(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                         bool isoLShade, bool isoLGrey, ProgressSession* session) {
  ResultWindow* window =
      OpenResultWindow(area, result, QStringLiteral(": Iso-Lux"), 22, 22, 600, 450);
  render::RenderOptions options;
  options.isoLux = IsoLuxOptions{isoLShade, isoLGrey};
  window->SetDiagram(DiagramKind::IsoLux, options);
  window->DrawDiagram(session);
  return window;
}

ResultWindow* ShowTabulation(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                             ProgressSession* session) {
  ResultWindow* window =
      OpenResultWindow(area, result, QStringLiteral(": Illuminance Tabulation"), 44, 44, 600, 350);
  window->SetDiagram(DiagramKind::Tabulation, {});
  window->DrawDiagram(session);
  return window;
}

QList<ResultWindow*> MainWindow::ShowResults(
    ProgressSession& session, const std::shared_ptr<const CalculationResult>& result) {
  QList<ResultWindow*> opened;
  session.SetMessage(EngineText(PlottingMessage(DiagramKind::LuxWeb)));
  session.SetPercent(0);
  if (model_->LuxWebPlot3D) opened << ShowLuxWeb(workspace_, result, &session);
  session.SetMessage(EngineText(PlottingMessage(DiagramKind::IsoLux)));
  if (model_->IsoLuxPlot)
    opened << ShowIsoLux(workspace_, result, model_->IsoLShade, model_->IsoLGrey, &session);
  session.SetMessage(EngineText(PlottingMessage(DiagramKind::Tabulation)));
  session.SetPercent(0);
  if (model_->LuxGridPlot) opened << ShowTabulation(workspace_, result, &session);
  if (result->Kind == CalcKind::Roadway) ShowRoadLighting(workspace_, *model_);
  return opened;
}

}  // namespace veltaro::app
