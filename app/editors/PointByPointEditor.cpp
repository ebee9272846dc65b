#include "app/editors/PointByPointEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/editors/ArrowKeyNudge.h"
#include "app/editors/CameraFacingPanel.h"
#include "app/editors/GlareObserversDialog.h"
#include "app/editors/LiveLightDisplay.h"
#include "app/editors/LuminaireArrayDialog.h"
#include "app/editors/LuminaireTypeDialog.h"
#include "app/editors/PlacementTable.h"
#include "app/editors/PlanView.h"
#include "app/editors/UndoKeys.h"
#include "app/widgets/ChildSignals.h"
#include "app/widgets/DialogButtons.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/TextRoutines.h"
#include "engine/editors/LuminaireArray.h"
#include "engine/editors/PlacementListEdit.h"
#include "engine/editors/PointByPointCommit.h"
#include "engine/editors/TypedPlacement.h"

namespace veltaro::app {

namespace {

// The table's columns, in their order in a row.
enum Column { kNum, kX, kY, kH, kR, kType, kArray, kErase };

std::vector<PlacementTable::Column> Columns() {
  using Kind = PlacementTable::CellKind;
  return {
      {Kind::Number, "Num", "#", {}, 2, 22, "Luminaire Number"},
      {Kind::Edit, "xPos", "X", {}, 26, 44, "x Coordinate"},
      {Kind::Edit, "yPos", "Y", {}, 72, 44, "y Coordinate"},
      {Kind::Edit, "Hang", "H", {}, 118, 44, "Mounting Height"},
      {Kind::Edit, "Rotate", "R", {}, 164, 44, "Orientation rotation"},
      {Kind::Label, "Type", "T", {}, 210, 16, "Luminaire Type"},
      {Kind::Button, "Array", {}, {}, 228, 32, "Create an Array of Luminaires", false, "Arr"},
      {Kind::Button, "Erase", {}, {}, 262, 32, "Erase this luminaire", false, "Del"},
  };
}

QString Three(double v) {
  return QString::fromStdString(FormatThreeFigures(v));
}

}  // namespace

PointByPointEditor::~PointByPointEditor() {
  DisconnectChildSignals(*this);
}

PointByPointEditor::PointByPointEditor(ProjectModel& model, IesFileChooser chooseIesFile,
                                       QWidget* parent)
    : QDialog(parent),
      model_(model),
      list_(model.List(CalcKind::IndoorPointByPoint)),
      opened_(list_),
      openedQuantity_(model.QuantityOf(CalcKind::IndoorPointByPoint)),
      history_(list_, openedQuantity_) {
  setObjectName(QStringLiteral("frmPutLums"));
  setWindowTitle(QStringLiteral("Point-by-point Calculations"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  types_ = new LuminaireTypesPanel(model_, 1, std::move(chooseIesFile), false, this);
  layout->addWidget(types_);
  auto* lower = new QHBoxLayout;
  lower->setSpacing(0);
  lower->addWidget(BuildSidePanel());
  // The status bar stands under the plan alone, which can give up the height the side panel
  // cannot.
  auto* planColumn = new QVBoxLayout;
  planColumn->setSpacing(0);
  plan_ = new PlanView(this);
  plan_->setObjectName(QStringLiteral("Plan"));
  planColumn->addWidget(plan_, 1);
  facing_ = new CameraFacingPanel(this);
  planColumn->addWidget(facing_);
  connect(facing_, &CameraFacingPanel::Changed, this, &PointByPointEditor::ChangeFacing);
  status_ = new QStatusBar(this);
  status_->setObjectName(QStringLiteral("StatusBar"));
  status_->setSizeGripEnabled(false);
  planColumn->addWidget(status_);
  lower->addLayout(planColumn, 1);
  layout->addLayout(lower, 1);
  status_->addWidget(light_->Figures(), 1);
  connect(light_, &LiveLightDisplay::Changed, this,
          [this] { plan_->setContours(light_->Contours()); });
  connect(plan_, &PlanView::pressed, this, &PointByPointEditor::PlaceLuminaireAt);
  connect(plan_, &PlanView::moved, this, &PointByPointEditor::ShowPointerPosition);
  connect(plan_, &PlanView::moved, this, &PointByPointEditor::DragTo);
  connect(plan_, &PlanView::released, this, &PointByPointEditor::EndDrag);
  connect(types_, &LuminaireTypesPanel::FileChanged, this, &PointByPointEditor::Redraw);
  connect(types_, &LuminaireTypesPanel::ColoursChanged, this, &PointByPointEditor::Redraw);

  resize(FittedToScreen(this, QSize(1280, 800)));
  setWindowState(Qt::WindowMaximized);
  DeclareWindow(this, 6);
  new UndoKeys(
      this, [this] { Undo(); }, [this] { Redo(); });
  LoadFromModel();
}

QWidget* PointByPointEditor::BuildSidePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("SidePanel"));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(4, 4, 4, 4);

  table_ = new PlacementTable(Columns(), panel);
  panel->setFixedWidth(table_->RowsWidth() + 28);
  column->addWidget(table_, 1);
  connect(table_, &PlacementTable::Edited, this, &PointByPointEditor::ApplyCellEdit);
  connect(table_, &PlacementTable::LabelClicked, this, [this](int n, int c) {
    if (c == kType) ChangePlacementType(n);
  });
  connect(table_, &PlacementTable::ButtonClicked, this,
          [this](int n, int c) { c == kArray ? CreateArray(n) : DeletePlacement(n); });
  table_->AddEntryRow(kX, kY);
  connect(table_, &PlacementTable::EntryTyped, this, &PointByPointEditor::PlaceTypedLuminaire);

  chDirect_ = new QCheckBox(QStringLiteral("Direct Calcs Only"), panel);
  chDirect_->setObjectName(QStringLiteral("chDirect"));
  // The glare observers share the check box's line, so that the plan keeps its height.
  auto* options = new QHBoxLayout;
  options->addWidget(chDirect_, 1);
  auto* observers = new QPushButton(QStringLiteral("Observers..."), panel);
  observers->setObjectName(QStringLiteral("btnObservers"));
  observers->setToolTip(QStringLiteral("Place observers for the glare rating (UGR)"));
  observers->setFixedHeight(chDirect_->sizeHint().height());
  // Return ends a cell; it must not open the observers.
  observers->setAutoDefault(false);
  options->addWidget(observers);
  column->addLayout(options);
  connect(observers, &QPushButton::clicked, this, &PointByPointEditor::EditGlareObservers);
  auto* readouts = new QHBoxLayout;
  xPos_ = new QLabel(QStringLiteral("x = "), panel);
  xPos_->setObjectName(QStringLiteral("xPos"));
  yPos_ = new QLabel(QStringLiteral("y = "), panel);
  yPos_->setObjectName(QStringLiteral("yPos"));
  readouts->addWidget(xPos_, 1);
  readouts->addWidget(yPos_, 1);
  // Beside the read-outs, where it costs the side panel no height.
  light_ = new LiveLightDisplay(model_, CalcKind::IndoorPointByPoint,
                                LiveLightDisplay::PlanAxis::YDown, this);
  readouts->addWidget(light_->CheckBox());
  column->addLayout(readouts);
  auto* snapRow = new QHBoxLayout;
  auto* snapLabel = new QLabel(QStringLiteral("Snap to:"), panel);
  snap_ = new QDoubleSpinBox(panel);
  snap_->setObjectName(QStringLiteral("eSnap"));
  snap_->setToolTip(QStringLiteral("Grid step that dragged luminaires land on (0: none)"));
  snap_->setRange(0.0, 10.0);
  snap_->setDecimals(2);
  snap_->setSingleStep(0.05);
  snap_->setSuffix(QStringLiteral(" m"));
  snapLabel->setBuddy(snap_);
  snapRow->addWidget(snapLabel);
  snapRow->addWidget(snap_, 1);
  column->addLayout(snapRow);

  // Enter in a cell must not end the editor; Esc aborts it.
  const DialogButtons buttons(panel, DialogButtons::Order::HelpOkAbort,
                              DialogButtons::Enter::DoesNothing);
  column->addLayout(buttons.row);
  connect(buttons.ok, &QPushButton::clicked, this, &PointByPointEditor::AcceptIfValid);
  connect(buttons.abort, &QPushButton::clicked, this, &QDialog::reject);
  return panel;
}

void PointByPointEditor::LoadFromModel() {
  chDirect_->setChecked(model_.DirectCalcsOnly);
  for (int n = 1; n <= list_.Count; ++n) AddRow();
  table_->ScrollToTop();
  types_->LoadFromSlots();
  facing_->Load(model_.QuantityOf(CalcKind::IndoorPointByPoint));
  plan_->setRoom(model_.RoomWidth, model_.RoomLength);
  Redraw();
}

void PointByPointEditor::ApplyCellEdit(int n, int column) {
  if (!HasRow(n)) return;
  const PlacementCell cell = column == kX   ? PlacementCell::X
                             : column == kY ? PlacementCell::Y
                             : column == kH ? PlacementCell::Height
                                            : PlacementCell::Rotation;
  const PlacementCellLimits limits{model_.RoomWidth, model_.RoomLength, model_.CeilingHeight};
  const PlacementCellEdit e =
      EvaluatePlacementCellEdit(cell, table_->Text(n, column).toStdString(), limits);
  switch (e.action) {
    case PlacementCellEdit::Action::Ignore:
      return;
    case PlacementCellEdit::Action::Restore:
      // The kept value goes back before the box, so that what the cell shows is what counts.
      RefreshRow(n);
      ShowError(this, QString::fromStdString(e.message));
      return;
    case PlacementCellEdit::Action::Accept:
      break;
  }
  if (!e.rewrite.empty()) table_->SetText(n, column, QString::fromStdString(e.rewrite));
  LuminairePlacement& p = list_[n - 1];
  const float v = static_cast<float>(e.value);
  switch (cell) {
    case PlacementCell::X:
      p.x = v;
      break;
    case PlacementCell::Y:
      p.y = v;
      break;
    case PlacementCell::Height:
      p.MountingHeight = v;
      Remember(n * 8 + column);
      return;  // the plan does not show heights
    case PlacementCell::Rotation:
      p.Orientation = v;
      break;
  }
  Remember(n * 8 + column);
  Redraw();
}

void PointByPointEditor::ChangePlacementType(int n) {
  if (!HasRow(n)) return;
  LuminaireTypeDialog dialog(this);
  dialog.setItems(types_->TypeItems(false));
  dialog.setItemIndex(list_[n - 1].Slot - 1);
  if (dialog.exec() != QDialog::Accepted || dialog.itemIndex() < 0) return;
  list_[n - 1].Slot = static_cast<std::uint8_t>(dialog.itemIndex() + 1);
  Remember();
  RefreshRow(n);
  Redraw();
}

void PointByPointEditor::CreateArray(int n) {
  if (!HasRow(n)) return;
  const LuminairePlacement start = list_[n - 1];
  LuminaireArrayDialog dialog(model_.RoomWidth, model_.RoomLength, this);
  dialog.setStart(start.x, start.y);
  if (dialog.exec() == QDialog::Accepted) {
    const ArrayLayout layout =
        LayOutArray(dialog.request(), model_.RoomWidth, model_.RoomLength, list_.Count);
    if (layout.moveStart) {
      list_[n - 1].x = layout.start.x;
      list_[n - 1].y = layout.start.y;
      RefreshRow(n);
    }
    for (const ArrayPoint& point : layout.added) {
      LuminairePlacement p = start;
      p.x = point.x;
      p.y = point.y;
      p.Tilt = 0.0f;
      if (!AppendPlacement(list_, p)) break;
      AddRow();
    }
    if (!layout.added.empty()) table_->ScrollToEnd();
    Remember();
  }
  Redraw();
}

void PointByPointEditor::DeletePlacement(int n) {
  if (!HasRow(n)) return;
  ErasePlacement(list_, n - 1);
  picking_.Clear();
  Remember();
  table_->RemoveRow(n);
  for (int i = n; i <= list_.Count; ++i) RefreshRow(i);
  Redraw();
}

void PointByPointEditor::AcceptIfValid() {
  std::array<std::string, 4> lumens = types_->LumensTexts();
  const Status committed = CommitPointByPoint(model_, lumens, chDirect_->isChecked());
  types_->SetLumensTexts(lumens);
  if (!committed) {
    ShowMessage(this, committed.message);
    Redraw();
    return;
  }
  accept();
}

void PointByPointEditor::reject() {
  list_ = opened_;
  model_.QuantityOf(CalcKind::IndoorPointByPoint) = openedQuantity_;
  QDialog::reject();
}

void PointByPointEditor::PlaceLuminaireAt(Qt::MouseButton button, QPoint pos) {
  if (button == Qt::LeftButton && plan_->frame().valid) {
    const CalculationQuantity& q = model_.QuantityOf(CalcKind::IndoorPointByPoint);
    const FacingRules rules{static_cast<float>(snap_->value()),
                            (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0,
                            QuantityPlaneHeight(q, true, model_.WorkPlaneHeight)};
    if (facing_->Press(PlanPointOf(pos), rules)) return;
  }
  if (button == Qt::LeftButton && PickAt(pos)) return;
  if (list_.Count >= PlacementList::kCapacity) {
    QApplication::beep();
    return;
  }
  if (types_->SelectedType() != 0 && button == Qt::LeftButton) {
    const ClickPlacement click =
        PlacementAtPixel(plan_->frame(), pos.x(), pos.y(), model_.RoomWidth, model_.RoomLength,
                         model_.CeilingHeight, static_cast<std::uint8_t>(types_->SelectedType()));
    if (click.inside && AppendPlacement(list_, click.placement)) {
      Remember();
      AddRow();
      table_->ScrollToEnd();
    }
  }
  Redraw();
}

void PointByPointEditor::PlaceTypedLuminaire(const QString& x, const QString& y) {
  const PlacementCellLimits limits{model_.RoomWidth, model_.RoomLength, model_.CeilingHeight};
  const TypedPlacement typed =
      TypedIndoorPlacement(x.toStdString(), y.toStdString(), limits,
                           static_cast<std::uint8_t>(types_->SelectedType()), list_.Count);
  if (!AcceptTypedPlacement(this, *table_, typed)) return;
  if (!AppendPlacement(list_, typed.placement)) return;
  Remember();
  AddRow();
  table_->ScrollToEnd();
  table_->ClearEntry();
  Redraw();
}

void PointByPointEditor::ShowPointerPosition(QPoint pos) {
  const PlanFrame& f = plan_->frame();
  if (!f.valid) return;
  xPos_->setText(QStringLiteral("x = ") + Three(f.ToMetresX(pos.x())));
  yPos_->setText(QStringLiteral("y = ") + Three(f.ToMetresY(pos.y())));
}

void PointByPointEditor::EditGlareObservers() {
  GlareObserversDialog dialog(model_.GlareObservers, model_.RoomWidth, model_.RoomLength, this);
  if (dialog.exec() != QDialog::Accepted) return;
  model_.GlareObservers = dialog.observers();
  Redraw();
}

bool PointByPointEditor::PickAt(QPoint pos) {
  if (types_->SelectedType() != 0) return false;
  const PlanFrame& f = plan_->frame();
  if (!f.valid) return false;
  const bool adding = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
  // Within a symbol's reach of its position.
  const bool taken =
      picking_.Press(list_, f.ToMetresX(pos.x()), f.ToMetresY(pos.y()), 6.0f * f.scale, adding);
  dragFrom_ = pos;
  Redraw();
  return taken;
}

DragOptions PointByPointEditor::DragRules(bool axisLock) const {
  DragOptions o;
  o.snapStep = static_cast<float>(snap_->value());
  o.axisLock = axisLock;
  o.maxX = model_.RoomWidth;
  o.maxY = model_.RoomLength;
  return o;
}

PlanPoint PointByPointEditor::PlanPointOf(QPoint pos) const {
  return PlanPointAt(plan_->frame().Metres(), pos.x(), pos.y());
}

void PointByPointEditor::ChangeFacing(const CalculationQuantity& q, bool finished) {
  model_.QuantityOf(CalcKind::IndoorPointByPoint) = q;
  if (finished) Remember();
  Redraw();
}

void PointByPointEditor::DragTo(QPoint pos) {
  const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
  if (plan_->frame().valid) facing_->Move(PlanPointOf(pos), shift);
  if (!picking_.Dragging()) return;
  list_ = picking_.DraggedBy(
      PixelsToMetres(plan_->frame(), dragFrom_.x(), dragFrom_.y(), pos.x(), pos.y()),
      DragRules(shift));
  for (int i : picking_.Dragged()) RefreshRow(i + 1);
  Redraw();
}

void PointByPointEditor::EndDrag() {
  facing_->Release();
  if (picking_.EndDrag()) Remember();
}

void PointByPointEditor::keyPressEvent(QKeyEvent* event) {
  const bool inCell = qobject_cast<QLineEdit*>(focusWidget()) != nullptr;
  const float step = NudgeStep(static_cast<float>(snap_->value()));
  // The room's metres grow down the plan.
  if (const std::optional<PlanOffset> nudge = ArrowKeyNudge(event->key(), step, -step);
      nudge && !picking_.Picked().empty() && !inCell) {
    list_ = picking_.Nudged(list_, *nudge, DragRules(false));
    for (int i : picking_.Picked()) RefreshRow(i + 1);
    Remember();
    Redraw();
    return;
  }
  QDialog::keyPressEvent(event);
}

void PointByPointEditor::Remember(int mergeKey) {
  history_.Record(list_, model_.QuantityOf(CalcKind::IndoorPointByPoint), mergeKey);
}

void PointByPointEditor::Undo() {
  CalculationQuantity& q = model_.QuantityOf(CalcKind::IndoorPointByPoint);
  if (!history_.Undo(list_, q)) return;
  facing_->Load(q);
  ReloadRows();
  Redraw();
}

void PointByPointEditor::Redo() {
  CalculationQuantity& q = model_.QuantityOf(CalcKind::IndoorPointByPoint);
  if (!history_.Redo(list_, q)) return;
  facing_->Load(q);
  ReloadRows();
  Redraw();
}

void PointByPointEditor::ReloadRows() {
  picking_.Clear();
  while (table_->RowCount() > list_.Count) table_->RemoveRow(table_->RowCount());
  while (table_->RowCount() < list_.Count) table_->AddRow();
  for (int n = 1; n <= list_.Count; ++n) RefreshRow(n);
}

bool PointByPointEditor::HasRow(int n) const {
  return table_->HasRow(n) && n <= list_.Count;
}

void PointByPointEditor::AddRow() {
  table_->AddRow();
  RefreshRow(table_->RowCount());
}

void PointByPointEditor::RefreshRow(int n) {
  const LuminairePlacement& p = list_[n - 1];
  const std::pair<int, double> cells[] = {
      {kX, p.x}, {kY, p.y}, {kH, p.MountingHeight}, {kR, p.Orientation}};
  for (auto [column, value] : cells) table_->SetText(n, column, Three(value));
  table_->SetText(n, kType, QString::number(p.Slot));
}

void PointByPointEditor::Redraw() {
  std::vector<PlanView::Luminaire> lums;
  lums.reserve(list_.Count);
  for (int i = 0; i < list_.Count; ++i) {
    const LuminairePlacement& p = list_[i];
    PlanView::Luminaire l;
    l.x = p.x;
    l.y = p.y;
    l.orientation = p.Orientation;
    const std::vector<int>& picked = picking_.Picked();
    l.selected = std::find(picked.begin(), picked.end(), i) != picked.end();
    if (p.Slot >= 1 && p.Slot <= 4) {
      l.colour = types_->Colour(p.Slot);
      const SlotPhotometry& slot = model_.Slots[p.Slot];
      if (slot.HasFile()) {
        l.length = slot.Length;
        l.width = slot.Width;
      }
    } else {
      l.colour = Qt::black;
    }
    lums.push_back(l);
  }
  plan_->setLuminaires(std::move(lums));
  std::vector<PlanView::Observer> eyes;
  for (const GlareObserverPlacement& o : model_.GlareObservers)
    eyes.push_back({o.x, o.y, o.Direction});
  plan_->setObservers(std::move(eyes));
  plan_->setFacing(model_.QuantityOf(CalcKind::IndoorPointByPoint));
  light_->Follow(picking_.Dragging());
}

}  // namespace veltaro::app
