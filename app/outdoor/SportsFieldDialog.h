#pragma once

#include <QDialog>

#include "engine/core/ProjectModel.h"

class QButtonGroup;
class QStackedWidget;

namespace veltaro::app {

// "Sports Field": the sport, in two columns, and under it the number of courts of tennis,
// volleyball and basketball, on the page of the chosen sport. Opens on the model's choices with
// the keyboard on the sport. OK stores the sport, the three court counts and what the outdoor run
// takes from them (the field area, the first slot, the caption); Abort (Esc) leaves the model.
class SportsFieldDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SportsFieldDialog(ProjectModel& model, QWidget* parent = nullptr);

 private:
  QButtonGroup* CourtGroup(QWidget* page, const char* name, int courts, int chosen);
  void AcceptIfValid();

  ProjectModel& model_;
  QButtonGroup* sports_;
  QStackedWidget* pages_;
  QButtonGroup* tennisCourts_ = nullptr;
  QButtonGroup* volleyballCourts_ = nullptr;
  QButtonGroup* basketballCourts_ = nullptr;
};

}  // namespace veltaro::app
