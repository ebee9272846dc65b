#include "render/RenderDiagram.h"

#include <QBuffer>
#include <QByteArray>

#include <cmath>

#include "engine/diagrams/LuxWeb.h"
#include "engine/diagrams/Tabulation.h"
#include "render/QtCanvas.h"

namespace veltaro::render {

Result<QImage> RenderDiagram(const CalculationResult& result, DiagramKind kind, QSize size,
                             const RenderOptions& options, ProgressSink* progress) {
  const QSize logical = size.expandedTo(QSize(1, 1));
  const double dpr = options.devicePixelRatio > 0.0 ? options.devicePixelRatio : 1.0;
  const QSize device(static_cast<int>(std::ceil(logical.width() * dpr)),
                     static_cast<int>(std::ceil(logical.height() * dpr)));
  QImage picture(device, QImage::Format_RGB32);
  if (picture.isNull())
    return Message::Error("an image of " + std::to_string(device.width()) + " x " +
                          std::to_string(device.height()) + " pixels does not fit in memory");
  picture.setDevicePixelRatio(dpr);
  picture.fill(Qt::white);
  bool drawn = false;
  {
    QtCanvas canvas(picture);
    switch (kind) {
      case DiagramKind::LuxWeb:
        drawn = DrawLuxWeb(canvas, result, progress);
        break;
      case DiagramKind::IsoLux:
        drawn = DrawIsoLux(canvas, result, options.isoLux, progress);
        break;
      case DiagramKind::Tabulation: {
        const QSize layout = options.layoutSize.isEmpty() ? logical : options.layoutSize;
        drawn = DrawTabulation(canvas, result, layout.width(), layout.height(), progress);
        break;
      }
    }
  }
  if (!drawn) return Message::Error("the diagram cannot be drawn at this size or for this grid");
  return picture;
}

Result<std::string> EncodePng(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
    return Message::Error("the PNG image cannot be encoded");
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace veltaro::render
