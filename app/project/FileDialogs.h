#pragma once

#include <QString>

class QWidget;

namespace veltaro::app {

// File names on this platform are case-sensitive, so the filters name both spellings.
inline const QString kProjectFilter =
    QStringLiteral("Veltaro Projects (*.KRV *.krv);;All Files (*)");

// The project to open, or an empty text when the user cancels.
QString AskProjectToOpen(QWidget* parent, const QString& folder);
// Where to save the project; proposes `proposedName` in `folder` and asks before overwriting.
QString AskProjectToSave(QWidget* parent, const QString& folder, const QString& proposedName);
// An existing photometric file (IES or EULUMDAT), with the dialog's title and a proposed file
// name.
QString AskIesFile(QWidget* parent, const QString& title, const QString& folder,
                   const QString& proposedName = QString());

}  // namespace veltaro::app
