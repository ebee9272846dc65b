#pragma once

#include <QString>

#include <optional>
#include <string_view>

class QWidget;

namespace veltaro::app {

// The real a dialog field holds. A text that is no number ends the command with the error box
// "'<text>' is not a valid floating point value" and gives nothing.
std::optional<double> ConvertFieldText(QWidget* parent, const QString& text);

// A text of the engine (UTF-8), as a window shows it.
inline QString EngineText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace veltaro::app
