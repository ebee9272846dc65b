#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace veltaro::app {

// One question for a file of the measurement commands.
struct FileQuestion {
  bool save = false;  // a file to write (else an existing one to read)
  QString title;
  QString filter;
  QString folder;        // where the dialog opens
  QString proposedName;  // a save's proposed file name
};

// Asks for a file; the path, or an empty text when the user cancels. Tests put their own in
// place of the file dialog.
using FileChooser = std::function<QString(QWidget* parent, const FileQuestion& question)>;

// Where the measurement commands ask for their files: the chooser (Qt's file dialog where none
// is given) and the folder of the last answer, where the next question opens.
class MeasurementFiles {
 public:
  explicit MeasurementFiles(FileChooser chooser = {}) : chooser_(std::move(chooser)) {}

  // Asks `question`, opening in the last folder (or `fallbackFolder` before the first answer);
  // a save without a suffix gets `suffix`. Remembers the answer's folder.
  QString Ask(QWidget* parent, FileQuestion question, const QString& fallbackFolder,
              const QString& suffix = QString());
  const QString& LastFolder() const { return lastFolder_; }

  // Asks whether the files of `paths` that exist already may be replaced; true when none exists
  // or the user says so.
  static bool MayReplace(QWidget* parent, const QStringList& paths);

 private:
  FileChooser chooser_;
  QString lastFolder_;
};

}  // namespace veltaro::app
