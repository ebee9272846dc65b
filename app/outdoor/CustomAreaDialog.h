#pragma once

#include <QDialog>
#include <QString>

#include "engine/core/ProjectModel.h"

class QLabel;
class QLineEdit;

namespace veltaro::app {

// The dimensions of the custom horizontal area, or, relabelled, of the building's wall. Opens
// with the given length (the wall's height) and width and the keyboard in the length field, which
// takes numbers only. OK stores them as OutdoorAreaLength and OutdoorAreaWidth once both are
// above 0; Abort (Esc) leaves the model as it was.
class CustomAreaDialog : public QDialog {
  Q_OBJECT

 public:
  CustomAreaDialog(ProjectModel& model, float length, float width, QWidget* parent = nullptr);

  // For the building exterior: the wall's heading, "Height:" and help context 12.
  void RelabelForBuildingWall();
  int HelpContext() const { return helpContext_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FilterLength(const QString& text);
  void RememberLength();
  void AcceptIfValid();

  ProjectModel& model_;
  const float presetLength_;
  const float presetWidth_;
  QString shownLength_;  // the texts the dialog opened with
  QString shownWidth_;
  QLabel* heading_ = nullptr;
  QLabel* lengthLabel_ = nullptr;
  QLineEdit* length_ = nullptr;
  QLineEdit* width_ = nullptr;
  QString rememberedText_;  // the length field before a refused change
  int rememberedCaret_ = 0;
  int helpContext_ = 11;
};

}  // namespace veltaro::app
