// The drawing module of veltaro-cli: the result windows' drawing code for PNG files and the
// report command, with the Qt they need. Only these entry points are exported.

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cli/diagrams/DrawingModule.h"
#include "cli/printing/ReportCommand.h"
#include "render/PdfPageOutput.h"
#include "render/QtCanvas.h"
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

// The application Qt's drawing needs, where none runs yet. A batch tool must run without a
// display; a platform set by the user still wins.
std::unique_ptr<QGuiApplication> GuiForDrawing() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(QuietQtMessages);
  // QGuiApplication keeps a reference to the count and the arguments for its whole life.
  static int argc = 1;
  static char name[12] = "veltaro-cli";
  static char* argv[2] = {name, nullptr};
  if (QGuiApplication::instance() != nullptr) return nullptr;
  return std::make_unique<QGuiApplication>(argc, argv);
}

bool RenderPng(const PngRequest& request, PngAnswer& answer) {
  const std::unique_ptr<QGuiApplication> app = GuiForDrawing();

  if (ProgressSink* progress = request.progress) {
    switch (request.diagram) {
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
  options.isoLux = request.isoLux;
  Result<QImage> picture =
      render::RenderDiagram(*request.result, request.diagram, QSize(request.width, request.height),
                            options, request.progress);
  if (!picture) {
    answer.failure = picture.message();
    return false;
  }
  Result<std::string> png = render::EncodePng(picture.value());
  if (!png) {
    answer.failure = png.message();
    return false;
  }
  answer.png = std::move(png.value());
  return true;
}

// The data sheet on an image or on one PDF page, drawn as the window draws it.
bool RenderSheet(const SheetRequest& request, SheetAnswer& answer) {
  const std::unique_ptr<QGuiApplication> app = GuiForDrawing();
  const SlotPhotometry& slot = *request.slot;
  if (request.pdf) {
    Result<std::string> document = render::PdfDocument(
        "Luminaire data: " + slot.FileName, {"Luminaire data"},
        [&](Canvas& page, size_t) { DrawLuminaireDataSheet(page, slot, request.options); });
    if (!document) {
      answer.failure = document.message();
      return false;
    }
    answer.bytes = std::move(document.value());
    return true;
  }
  QImage image(request.width, request.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    render::QtCanvas canvas(image);
    DrawLuminaireDataSheet(canvas, slot, request.options);
  }
  Result<std::string> png = render::EncodePng(image);
  if (!png) {
    answer.failure = png.message();
    return false;
  }
  answer.bytes = std::move(png.value());
  return true;
}

// Pages the engine draws, each a page of one PDF document.
bool RenderPdf(const PdfRequest& request, PdfAnswer& answer) {
  const std::unique_ptr<QGuiApplication> app = GuiForDrawing();

  Result<std::string> document =
      render::PdfDocument(request.title, request.pageTitles, request.draw);
  if (!document) {
    answer.failure = document.message();
    return false;
  }
  answer.pdf = std::move(document.value());
  return true;
}

}  // namespace
}  // namespace veltaro::cli

extern "C" {
__attribute__((visibility("default"))) const char* veltaro_drawing_version() {
  return VELTARO_VERSION;
}
__attribute__((visibility("default"))) bool veltaro_drawing_png(
    const veltaro::cli::PngRequest& request, veltaro::cli::PngAnswer& answer) {
  return veltaro::cli::RenderPng(request, answer);
}
__attribute__((visibility("default"))) int veltaro_drawing_report(
    const std::vector<std::string>& args) {
  return veltaro::cli::RunReportCommand(args);
}
__attribute__((visibility("default"))) bool veltaro_drawing_sheet(
    const veltaro::cli::SheetRequest& request, veltaro::cli::SheetAnswer& answer) {
  return veltaro::cli::RenderSheet(request, answer);
}
__attribute__((visibility("default"))) bool veltaro_drawing_pdf(
    const veltaro::cli::PdfRequest& request, veltaro::cli::PdfAnswer& answer) {
  return veltaro::cli::RenderPdf(request, answer);
}
}
