#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace veltaro::app {

// Asks the user for a photometric file to open; returns its path, or an empty string when
// cancelled. The main window hands its chooser to the dialogs it opens, so that tests can put
// their own in place of the file dialog.
using IesFileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& folder)>;

// The system's open-file dialog for photometric files.
QString AskIesFileInDialog(QWidget* parent, const QString& title, const QString& folder);

// Asks `chooser`, or the system's dialog when there is none.
QString ChooseIesFile(const IesFileChooser& chooser, QWidget* parent, const QString& title,
                      const QString& folder);

}  // namespace veltaro::app
