// The drawing module of veltaro-cli: the result windows' drawing code for PNG files and the
// report command, with the Qt they need. Only these entry points are exported.

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// Every entry draws with Qt's fonts, so it needs a QGuiApplication; one made here lives while the
// entry draws. A batch tool must run without a display: a platform set by the user still wins.
std::unique_ptr<QGuiApplication> StartQt() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(QuietQtMessages);
  if (QGuiApplication::instance() != nullptr) return nullptr;
  // QGuiApplication keeps a reference to the count and the arguments for its whole life.
  static int argc = 1;
  static char name[] = "veltaro-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

// The picture's PNG bytes into `bytes`, or false with why not in `failure`.
bool EncodeInto(const QImage& picture, std::string& bytes, Message& failure) {
  Result<std::string> png = render::EncodePng(picture);
  if (!png) {
    failure = png.message();
    return false;
  }
  bytes = std::move(png.value());
  return true;
}

// Pages drawn one after the other into one PDF document titled `title`; false with why not in
// `failure` where a page or the document fails.
bool WritePdf(const std::string& title, const std::vector<std::string>& pageTitles,
              const std::function<void(Canvas&, size_t)>& draw, std::string& bytes,
              Message& failure) {
  render::PdfPageOutput pdf(title);
  for (size_t i = 0; i < pageTitles.size(); ++i) {
    Result<Canvas*> page = pdf.BeginPage(pageTitles[i]);
    if (!page) {
      failure = page.message();
      return false;
    }
    draw(*page.value(), i);
    if (Status ended = pdf.EndPage(); !ended) {
      failure = ended.message;
      return false;
    }
  }
  Result<std::string> document = pdf.Finish();
  if (!document) {
    failure = document.message();
    return false;
  }
  bytes = std::move(document.value());
  return true;
}

bool RenderPng(const PngRequest& request, PngAnswer& answer) {
  const auto app = StartQt();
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
  return EncodeInto(picture.value(), answer.png, answer.failure);
}

// The data sheet on an image or on one PDF page, drawn as the window draws it.
bool RenderSheet(const SheetRequest& request, SheetAnswer& answer) {
  const auto app = StartQt();
  const SlotPhotometry& slot = *request.slot;
  if (request.pdf)
    return WritePdf(
        "Luminaire data: " + slot.FileName, {"Luminaire data"},
        [&](Canvas& page, size_t) { DrawLuminaireDataSheet(page, slot, request.options); },
        answer.bytes, answer.failure);
  QImage image(request.width, request.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    render::QtCanvas canvas(image);
    DrawLuminaireDataSheet(canvas, slot, request.options);
  }
  return EncodeInto(image, answer.bytes, answer.failure);
}

// Pages the engine draws, each a page of one PDF document.
bool RenderPdf(const PdfRequest& request, PdfAnswer& answer) {
  const auto app = StartQt();
  return WritePdf(request.title, request.pageTitles, request.draw, answer.pdf, answer.failure);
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
