#include "cli/diagrams/PngExport.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include "render/RenderDiagram.h"

namespace veltaro::cli {

namespace {

// Qt's chatter is not for the user of a batch tool: debug and information lines go, and so does
// the note that there is no runtime folder, which only a desktop session has. Anything else
// still reaches standard error.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::fprintf(stderr, "veltaro-cli calc: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

struct PngRenderer::Application {
  // QGuiApplication keeps a reference to the count and the arguments for its whole life.
  int argc = 1;
  char name[12] = "veltaro-cli";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QGuiApplication> app;
};

PngRenderer::PngRenderer() : application_(std::make_unique<Application>()) {
  // A batch tool must run without a display; a platform set by the user still wins.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(QuietQtMessages);
  if (QGuiApplication::instance() == nullptr)
    application_->app = std::make_unique<QGuiApplication>(application_->argc, application_->argv);
}

PngRenderer::~PngRenderer() = default;

Result<std::string> PngRenderer::Render(const CalculationResult& result, DiagramKind diagram,
                                        int width, int height, const IsoLuxOptions& isoLux,
                                        ProgressSink* progress) {
  if (progress) {
    switch (diagram) {
      case DiagramKind::IsoLux:
        progress->Report("Plotting Iso-Lux", 0);
        break;
      case DiagramKind::LuxWeb:
        progress->Report("Plotting 3D Lux Web", 0);
        break;
      case DiagramKind::Tabulation:
        progress->Report("Plotting Illuminance Grid", 0);
        break;
    }
  }
  render::RenderOptions options;
  options.isoLux = isoLux;
  Result<QImage> picture =
      render::RenderDiagram(result, diagram, QSize(width, height), options, progress);
  if (!picture) return picture.message();
  return render::EncodePng(picture.value());
}

}  // namespace veltaro::cli
