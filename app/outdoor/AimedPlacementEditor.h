#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/widgets/IesFileChooser.h"
#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/ContourSegments.h"
#include "engine/editors/AimedCellEdit.h"
#include "engine/editors/AimedPlacing.h"
#include "engine/editors/OutdoorPlanDrawing.h"
#include "engine/editors/PlacementDrag.h"
#include "engine/editors/PlacementHistory.h"
#include "engine/editors/PlacementPicking.h"
#include "engine/editors/ZoomLevels.h"

class QDoubleSpinBox;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltaro {
class Canvas;
}

class QStatusBar;

namespace veltaro::app {

class CameraFacingPanel;
class CanvasView;
class LiveLightDisplay;
class LuminaireTypesPanel;
class PlacementTable;

// What the outdoor placement editor and the building exterior editor share: the four luminaire
// types over the kind's slots, the table of placements with its cells and their checks, placing
// and aiming with two clicks on the drawing, the zoom levels, the status bar, the 100-placement
// limit, Show Light and the checks of OK; Abort puts back the placements the editor opened
// with. Each editor adds its drawing, how its pixels map to metres and what its OK leaves in the
// model.
//
// Esc cancels an aiming in progress, and otherwise aborts like the Abort button; Delete removes
// the rows picked by clicking their numbers.
class AimedPlacementEditor : public QDialog {
  Q_OBJECT

 public:
  // The table's columns, in their order in a row; the Aim button, where there is one, and the
  // erase button follow.
  enum Column { kNum, kX, kY, kH, kO, kT, kType };

  LuminaireTypesPanel* Types() const { return types_; }
  PlacementTable* Table() const { return table_; }
  CanvasView* View() const { return view_; }
  const AimedPlacing& Placing() const { return placing_; }
  int ZoomLevel() const { return zoom_.Level(); }
  QString StatusText(int panel) const;
  // The placements picked on the drawing (0-based), which a drag and the arrow keys move.
  const std::vector<int>& PickedPlacements() const { return picking_.Picked(); }

  void reject() override;

  struct Setup {
    CalcKind kind = CalcKind::CustomArea;
    int firstSlot = 27;
    AimingRules rules = AimingRules::Ground;
    std::span<const double> zoomFactors;
    int startZoom = 0;
    float startHeight = 0.0f;  // the default mounting height before any placement gives one
    bool reaim = true;         // rows have an Aim button
    QString orientationHint;
    QString tiltHint;
    int helpContext = 9;
    std::string_view idlePrompt;
  };

 public:
  ~AimedPlacementEditor() override;

 protected:
  AimedPlacementEditor(ProjectModel& model, IesFileChooser chooseIesFile, const Setup& setup,
                       QWidget* parent);

  // Called by the editor's constructor once its own controls are in place: the rows, the types
  // and the first drawing.
  void Open();

  // The editor's own parts.
  virtual void ResizeArea() = 0;
  virtual void DrawPlan(Canvas& canvas) = 0;
  // The press in plan metres (its button is filled in); none where the drawing has no scale.
  virtual std::optional<PlanPress> PressAt(QPoint pos) const = 0;
  // The pointer in plan metres, for the read-outs and the aiming line; none where it counts
  // for nothing.
  virtual std::optional<std::pair<float, float>> PointerMetres(QPoint pos) const = 0;
  // Where the aiming line starts: the origin as the drawing shows it now.
  virtual QPoint OriginPixel() const = 0;
  virtual Status Commit(std::array<std::string, 4>& lumensTexts) = 0;
  virtual void StartReaim(int) {}

  ProjectModel& model_;
  CalcKind kind_;
  PlacementList& list_;
  const PlacementList opened_;                // the list as it was, for Abort
  const CalculationQuantity openedQuantity_;  // and the quantity, whose camera the plan places
  AimedPlacing placing_;
  ZoomLevels zoom_;
  // Above the zoom buttons: the editor's check boxes.
  QVBoxLayout* options_ = nullptr;
  // Show Light's box goes on a line of its own below them, unless the editor puts it in one of
  // its rows.
  void PlaceShowLight(QBoxLayout* row);

  void Redraw();
  void ShowPrompt();
  QStatusBar* StatusBar() const { return bar_; }
  bool Dragging() const { return picking_.Dragging(); }
  // The iso-lux lines of Show Light in the plan's metres (y up); none while it is off.
  const std::vector<ContourSegment>& LiveContours() const;
  // The placements in their types' colours, and the window colour around the drawing.
  std::vector<PlanLuminaire> PlanLuminaires() const;
  Rgb Background() const;
  bool TiltCellEditable(int n) const;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* BuildSidePanel(const Setup& setup);
  void EnterCell(int n, int column);
  void EditCell(int n, int column, bool finished);
  void ChangePlacementType(int n);
  void DeletePlacement(int n);
  void DeleteSelectedRows();
  void Press(Qt::MouseButton button, QPoint pos);
  void PlaceTypedLuminaire(const QString& x, const QString& y);
  void Move(QPoint pos);
  void Zoom(bool in);
  void AcceptIfValid();
  void AddRow();
  void RefreshRow(int n, bool tiltState);
  void Paint(Canvas& canvas);
  void SetStatus(int panel, const QString& text);
  // Every change of the list ends here, so that it can be undone.
  void Remember(int mergeKey = 0);
  void Undo();
  void Redo();
  void CancelAiming();
  void ReloadRows();
  // With no type selected and no aiming under way, a press on a placement picks it (Ctrl: adds
  // or takes it away) and begins dragging the picked ones; a press on a floodlight's aiming point
  // on the ground begins dragging that point. True when the press was taken so.
  bool PickAt(QPoint pos);
  void DragTo(QPoint pos);
  void EndDrag();
  DragOptions DragRules(bool axisLock) const;
  // The camera or the facing of the kind's quantity, placed on the plan or typed.
  void ChangeFacing(const CalculationQuantity& q, bool finished);
  CalculationQuantity FacedQuantity() const;

  AimingRules rules_;
  int aimColumn_ = -1;
  int eraseColumn_ = -1;
  std::string_view idlePrompt_;
  int helpContext_;
  LuminaireTypesPanel* types_ = nullptr;
  PlacementTable* table_ = nullptr;
  CanvasView* view_ = nullptr;
  QPushButton* zoomIn_ = nullptr;
  QPushButton* zoomOut_ = nullptr;
  QStatusBar* bar_ = nullptr;
  LiveLightDisplay* light_ = nullptr;
  bool showLightPlaced_ = false;
  std::array<QLabel*, 5> status_{};
  QString lastValid_;  // the text a refused cell edit puts back
  bool showingMessage_ = false;
  bool closing_ = false;           // leaving a cell while the editor closes checks nothing
  std::optional<QPoint> pointer_;  // while aiming, where the aiming line ends
  std::optional<PlacementHistory> history_;  // from the list as Open found it
  bool deletingRows_ = false;                // a Delete of several rows is one step
  QDoubleSpinBox* snap_ = nullptr;
  CameraFacingPanel* facing_ = nullptr;
  PlacementPicking picking_;
  std::pair<float, float> dragFrom_;  // the press in plan metres
};

}  // namespace veltaro::app
