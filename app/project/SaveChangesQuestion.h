#pragma once

#include <QString>

class QWidget;

namespace veltaro::app {

enum class SaveChangesAnswer { Save, Discard, Cancel };

// "Save changes to "<project>"?" with Save, Discard and Cancel, asked before a project with
// unsaved changes is replaced or the program ends. Esc and closing the box answer Cancel.
// `fileName` is the project's file, empty for a project never saved.
SaveChangesAnswer AskToSaveChanges(QWidget* parent, const QString& projectName,
                                   const QString& fileName);

}  // namespace veltaro::app
