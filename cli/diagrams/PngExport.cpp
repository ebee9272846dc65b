#include "diagrams/PngExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include "diagrams/LuxWeb.h"
#include "diagrams/QtCanvas.h"
#include "diagrams/Tabulation.h"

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
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull())
    return Message::Error("an image of " + std::to_string(width) + " x " + std::to_string(height) +
                          " pixels does not fit in memory");
  image.fill(Qt::white);
  bool drawn = false;
  {
    app::QtCanvas canvas(image);
    switch (diagram) {
      case DiagramKind::IsoLux:
        if (progress) progress->Report("Plotting Iso-Lux", 0);
        drawn = DrawIsoLux(canvas, result, isoLux, progress);
        break;
      case DiagramKind::LuxWeb:
        if (progress) progress->Report("Plotting 3D Lux Web", 0);
        drawn = DrawLuxWeb(canvas, result, progress);
        break;
      case DiagramKind::Tabulation:
        if (progress) progress->Report("Plotting Illuminance Grid", 0);
        drawn = DrawTabulation(canvas, result, progress);
        break;
    }
  }
  if (!drawn) return Message::Error("the diagram cannot be drawn at this size or for this grid");

  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    return Message::Error("the PNG image cannot be encoded");
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace veltaro::cli
