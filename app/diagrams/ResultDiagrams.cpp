#include "diagrams/ResultDiagrams.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <functional>

#include "core/MainWindow.h"
#include "core/ProgressSession.h"
#include "diagrams/IsoLuxDiagram.h"
#include "diagrams/LuxWeb.h"
#include "diagrams/QtCanvas.h"
#include "diagrams/ResultWindow.h"
#include "diagrams/Tabulation.h"

namespace veltaro::app {

namespace {

using DrawFunction = std::function<void(Canvas&, ProgressSink*)>;

// Draws on a blank picture of the image's size, then hands the picture to the window.
void DrawInto(TfrmDraw* window, ProgressSession* session, const DrawFunction& draw) {
  QImage picture = window->BlankPicture();
  auto paint = [&](ProgressSink* progress) {
    QtCanvas canvas(picture);
    draw(canvas, progress);
    return true;
  };
  if (session) {
    session->Run<bool>([&](ProgressSink& progress) { return paint(&progress); });
  } else {
    paint(nullptr);
  }
  window->Image()->SetPicture(std::move(picture));
}

}  // namespace

TfrmDraw* ShowLuxWeb(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                     ProgressSession* session) {
  TfrmDraw* window = OpenResultWindow(area, result, QStringLiteral(": 3D Lux Web"), 0, 0, 600, 450);
  DrawInto(window, session,
           [&](Canvas& canvas, ProgressSink* progress) { DrawLuxWeb(canvas, *result, progress); });
  return window;
}

TfrmDraw* ShowIsoLux(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                     bool isoLShade, bool isoLGrey, ProgressSession* session) {
  TfrmDraw* window = OpenResultWindow(area, result, QStringLiteral(": Iso-Lux"), 22, 22, 600, 450);
  const IsoLuxOptions options{isoLShade, isoLGrey};
  DrawInto(window, session, [&](Canvas& canvas, ProgressSink* progress) {
    DrawIsoLux(canvas, *result, options, progress);
  });
  return window;
}

TfrmDraw* ShowTabulation(QMdiArea* area, const std::shared_ptr<const CalculationResult>& result,
                         ProgressSession* session) {
  TfrmDraw* window =
      OpenResultWindow(area, result, QStringLiteral(": Illuminance Tabulation"), 44, 44, 600, 350);
  // The table is laid out on the window's outer size, as it always was.
  QMdiSubWindow* sub = window->SubWindow();
  const int layoutWidth = sub ? sub->width() : window->width();
  const int layoutHeight = sub ? sub->height() : window->height();
  DrawInto(window, session, [&](Canvas& canvas, ProgressSink* progress) {
    DrawTabulation(canvas, *result, layoutWidth, layoutHeight, progress);
  });
  return window;
}

QList<TfrmDraw*> MainWindow::ShowResults(ProgressSession& session,
                                         const std::shared_ptr<const CalculationResult>& result) {
  QList<TfrmDraw*> opened;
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
