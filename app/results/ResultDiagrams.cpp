#include "app/results/ResultDiagrams.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <optional>

#include "app/mainwindow/MainWindow.h"
#include "app/progress/ProgressSession.h"
#include "app/results/ResultWindow.h"
#include "render/RenderDiagram.h"

namespace veltaro::app {

namespace {

// Draws the diagram at the image's present size, then hands the picture to the window.
void DrawInto(ResultWindow* window, ProgressSession* session, DiagramKind kind,
              const render::RenderOptions& options) {
  const CalculationResult& result = window->Result();
  const QSize size = window->Image()->size().expandedTo(QSize(1, 1));
  auto paint = [&](ProgressSink* progress) {
    return render::RenderDiagram(result, kind, size, options, progress);
  };
  std::optional<Result<QImage>> picture;
  if (session) {
    picture =
        session->Run<Result<QImage>>([&](ProgressSink& progress) { return paint(&progress); });
  } else {
    picture = paint(nullptr);
  }
  if (picture && picture->ok()) window->Image()->SetPicture(std::move(picture->value()));
}

}  // namespace

ResultWindow* ShowLuxWeb(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                         ProgressSession* session) {
  ResultWindow* window =
      OpenResultWindow(area, result, QStringLiteral(": 3D Lux Web"), 0, 0, 600, 450);
  DrawInto(window, session, DiagramKind::LuxWeb, {});
  return window;
}

ResultWindow* ShowIsoLux(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                         bool isoLShade, bool isoLGrey, ProgressSession* session) {
  ResultWindow* window =
      OpenResultWindow(area, result, QStringLiteral(": Iso-Lux"), 22, 22, 600, 450);
  render::RenderOptions options;
  options.isoLux = IsoLuxOptions{isoLShade, isoLGrey};
  DrawInto(window, session, DiagramKind::IsoLux, options);
  return window;
}

ResultWindow* ShowTabulation(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                             ProgressSession* session) {
  ResultWindow* window =
      OpenResultWindow(area, result, QStringLiteral(": Illuminance Tabulation"), 44, 44, 600, 350);
  // The table is laid out on the window's outer size, as it always was.
  QMdiSubWindow* sub = window->SubWindow();
  render::RenderOptions options;
  options.layoutSize = sub ? sub->size() : window->size();
  DrawInto(window, session, DiagramKind::Tabulation, options);
  return window;
}

QList<ResultWindow*> MainWindow::ShowResults(
    ProgressSession& session, const std::shared_ptr<const CalculationResult>& result) {
  QList<ResultWindow*> opened;
  session.SetMessage(QStringLiteral("Plotting 3D Lux Web"));
  session.SetPercent(0);
  if (model_->LuxWebPlot3D) opened << ShowLuxWeb(workspace_, result, &session);
  session.SetMessage(QStringLiteral("Plotting Iso-Lux"));
  if (model_->IsoLuxPlot)
    opened << ShowIsoLux(workspace_, result, model_->IsoLShade, model_->IsoLGrey, &session);
  session.SetMessage(QStringLiteral("Plotting Illuminance Grid"));
  session.SetPercent(0);
  if (model_->LuxGridPlot) opened << ShowTabulation(workspace_, result, &session);
  return opened;
}

}  // namespace veltaro::app
