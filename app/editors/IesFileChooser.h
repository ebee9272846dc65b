#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace veltaro::app {

// Asks the user for an IES file to open; returns its path, or an empty string when cancelled.
// The standard file dialog unless a test has put its own chooser in place.
using IesFileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& folder)>;

QString ChooseIesFile(QWidget* parent, const QString& title, const QString& folder);

// Replaces the file dialog (an empty function brings it back).
void SetIesFileChooser(IesFileChooser chooser);

}  // namespace veltaro::app
