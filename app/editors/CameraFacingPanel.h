#pragma once

#include <QWidget>

#include <optional>
#include <string_view>

#include "engine/core/CalculationQuantity.h"
#include "engine/editors/CameraFacing.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace veltaro::app {

// The camera or the facing of an editor's quantity, placed on the plan and typed, in a row under
// the plan: while its
// tool button (btnFacing) is down, a press on the plan places the camera (a drag moves it) or
// starts the facing arrow (a drag turns it toward the pointer); the fields show and take the
// values (eAzimuth; eCameraX, eCameraY, eCameraZ). Hidden for a quantity with neither. The
// editor keeps the quantity in the model's one home and is told of every change.
class CameraFacingPanel : public QWidget {
  Q_OBJECT

 public:
  explicit CameraFacingPanel(QWidget* parent = nullptr);

  // Shows a quantity, as it is after a change from anywhere (a drag, an undo).
  void Load(const CalculationQuantity& q);
  // Whether presses on the plan go to the camera or the facing, and what the status bar says
  // then.
  bool Placing() const;
  std::string_view Prompt() const;

  // A press at plan point `at`: true when the tool took it.
  bool Press(PlanPoint at, const FacingRules& rules);
  // The pointer moved to `at` during a press taken, with Shift down or not.
  void Move(PlanPoint at, bool shift);
  // The press ended: a change of the quantity is one step for the editor's undo.
  void Release();

 Q_SIGNALS:
  // The quantity changed: by a drag still under way (not finished), or a finished one or a
  // typed field.
  void Changed(const CalculationQuantity& q, bool finished);
  // The tool button went down or up.
  void Toggled();

 private:
  void TakeTyped();
  QLineEdit* Field(const char* name, const QString& caption, QWidget* row);

  CalculationQuantity shown_;
  struct Drag {
    CalculationQuantity start;
    PlanPoint from;
    FacingRules rules;
  };
  std::optional<Drag> drag_;
  QPushButton* tool_ = nullptr;
  QWidget* azimuthRow_ = nullptr;
  QWidget* cameraRow_ = nullptr;
  QLineEdit* azimuth_ = nullptr;
  QLineEdit* cameraX_ = nullptr;
  QLineEdit* cameraY_ = nullptr;
  QLineEdit* cameraZ_ = nullptr;
};

}  // namespace veltaro::app
