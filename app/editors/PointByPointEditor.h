#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

#include "app/editors/LuminaireTypesPanel.h"
#include "app/widgets/IesFileChooser.h"
#include "engine/core/CalculationResult.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/CameraFacing.h"
#include "engine/editors/PlacementCellEdit.h"
#include "engine/editors/PlacementDrag.h"
#include "engine/editors/PlacementHistory.h"
#include "engine/editors/PlacementPicking.h"

class QCheckBox;
class QDoubleSpinBox;
class QKeyEvent;
class QLabel;
class QStatusBar;

namespace veltaro::app {

class CameraFacingPanel;
class LiveLightDisplay;
class PlacementTable;
class PlanView;

// The point-by-point editor: up to four luminaire types with their files, the table of
// placements and the plan to place them on. Works on the model's PointLums list and slots 1 to 4
// in place; OK (accepted) hands the list to the calculation, Abort (rejected) puts back the
// placements the editor opened with, without calculating.
class PointByPointEditor : public QDialog {
  Q_OBJECT

 public:
  explicit PointByPointEditor(ProjectModel& model, IesFileChooser chooseIesFile = {},
                              QWidget* parent = nullptr);
  ~PointByPointEditor() override;

  PlanView* plan() const { return plan_; }
  int selectedType() const { return types_->SelectedType(); }
  QColor typeColour(int type) const { return types_->Colour(type); }
  // The placements picked on the plan (0-based), which a drag and the arrow keys move.
  const std::vector<int>& pickedPlacements() const { return picking_.Picked(); }

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* BuildSidePanel();
  void LoadFromModel();
  void ApplyCellEdit(int n, int column);
  void ChangePlacementType(int n);
  void CreateArray(int n);
  void DeletePlacement(int n);
  void AcceptIfValid();
  void PlaceLuminaireAt(Qt::MouseButton button, QPoint pos);
  void PlaceTypedLuminaire(const QString& x, const QString& y);
  void ShowPointerPosition(QPoint pos);
  void EditGlareObservers();
  // Every change of the list ends here, so that it can be undone.
  void Remember(int mergeKey = 0);
  void Undo();
  void Redo();
  void ReloadRows();
  // With no type selected, a press on a placement picks it (Ctrl: adds or takes it away) and
  // begins dragging the picked ones; true when the press was taken so.
  bool PickAt(QPoint pos);
  void DragTo(QPoint pos);
  void EndDrag();
  DragOptions DragRules(bool axisLock) const;
  // The camera or the facing of the kind's quantity, placed on the plan or typed.
  void ChangeFacing(const CalculationQuantity& q, bool finished);
  PlanPoint PlanPointOf(QPoint pos) const;

  bool HasRow(int n) const;
  void AddRow();
  void RefreshRow(int n);
  void Redraw();

  ProjectModel& model_;
  PlacementList& list_;
  const PlacementList opened_;                // the list as it was, for Abort
  const CalculationQuantity openedQuantity_;  // and the quantity, whose camera the plan places
  PlacementHistory history_;
  LuminaireTypesPanel* types_ = nullptr;
  PlacementTable* table_ = nullptr;
  PlanView* plan_ = nullptr;
  QCheckBox* chDirect_ = nullptr;
  QStatusBar* status_ = nullptr;
  LiveLightDisplay* light_ = nullptr;
  QLabel* xPos_ = nullptr;
  QLabel* yPos_ = nullptr;
  QDoubleSpinBox* snap_ = nullptr;
  CameraFacingPanel* facing_ = nullptr;
  PlacementPicking picking_;
  QPoint dragFrom_;
};

}  // namespace veltaro::app
