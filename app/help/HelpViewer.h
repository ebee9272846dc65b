#pragma once

#include <QDialog>

class QTextBrowser;

namespace veltaro::app {

// A small window showing one built-in help topic; the links at its foot lead to the others.
class HelpViewer : public QDialog {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* parent = nullptr);
  void ShowTopic(int context);
  int Topic() const { return topic_; }

 private:
  QTextBrowser* browser_;
  int topic_ = 0;
};

// Opens the help viewer at a topic without blocking the caller. It is made a child of the
// caller's window so that it stays usable above a modal dialog and closes with it.
HelpViewer* ShowHelp(QWidget* caller, int context);

}  // namespace veltaro::app
