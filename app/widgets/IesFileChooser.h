#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace veltaro {
struct SlotPhotometry;
}

namespace veltaro::app {

// The filter of every dialog that chooses a photometric file: both formats together first, then
// each apart. File names are case-sensitive here, unlike where most of these files come from.
inline const QString kPhotometricFileFilter = QStringLiteral(
    "Photometric files (*.ies *.IES *.ldt *.LDT);;IES files (*.ies *.IES);;"
    "EULUMDAT files (*.ldt *.LDT);;All Files (*)");

// Asks the user for a photometric file to open; returns its path, or an empty string when
// cancelled. The main window hands its chooser to the dialogs it opens, so that tests can put
// their own in place of the file dialog.
using IesFileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& folder)>;

// The system's open-file dialog for photometric files, IES or EULUMDAT.
QString AskIesFileInDialog(QWidget* parent, const QString& title, const QString& folder);

// Asks `chooser`, or the system's dialog when there is none.
QString ChooseIesFile(const IesFileChooser& chooser, QWidget* parent, const QString& title,
                      const QString& folder);

// After a file has been read into `slot`: what its header says about the luminaire becomes the
// tooltip of `nameField`, which shows the file's name, and a warning about the file (a stated
// light output ratio its table contradicts) is shown in a box.
void ShowChosenFileNotes(QWidget* parent, const SlotPhotometry& slot, QWidget* nameField);

}  // namespace veltaro::app
