#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace veltaro::app {

// The real a dialog field holds. A text that is no number ends the command with the error box
// "'<text>' is not a valid floating point value" and gives nothing.
std::optional<double> ConvertFieldText(QWidget* parent, const QString& text);

}  // namespace veltaro::app
