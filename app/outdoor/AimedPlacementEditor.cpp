#include "app/outdoor/AimedPlacementEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/editors/ArrowKeyNudge.h"
#include "app/editors/CameraFacingPanel.h"
#include "app/editors/CanvasView.h"
#include "app/editors/LiveLightDisplay.h"
#include "app/editors/LuminaireTypeDialog.h"
#include "app/editors/LuminaireTypesPanel.h"
#include "app/editors/PlacementTable.h"
#include "app/editors/UndoKeys.h"
#include "app/widgets/ChildSignals.h"
#include "app/widgets/DialogButtons.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/TextRoutines.h"
#include "engine/diagrams/Canvas.h"
#include "engine/editors/AimedPlacementCommit.h"
#include "engine/editors/OutdoorPlanDrawing.h"
#include "engine/editors/PlacementListEdit.h"
#include "engine/editors/TypedPlacement.h"

namespace veltaro::app {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Three(double v) {
  return QString::fromStdString(FormatThreeFigures(v));
}

PlanButton ButtonOf(Qt::MouseButton button) {
  return button == Qt::LeftButton    ? PlanButton::Left
         : button == Qt::RightButton ? PlanButton::Right
                                     : PlanButton::Other;
}

std::optional<AimedCell> CellOf(int column) {
  switch (column) {
    case AimedPlacementEditor::kX:
      return AimedCell::X;
    case AimedPlacementEditor::kY:
      return AimedCell::Y;
    case AimedPlacementEditor::kH:
      return AimedCell::Height;
    case AimedPlacementEditor::kO:
      return AimedCell::Orientation;
    case AimedPlacementEditor::kT:
      return AimedCell::Tilt;
    default:
      return std::nullopt;
  }
}

}  // namespace

AimedPlacementEditor::~AimedPlacementEditor() {
  DisconnectChildSignals(*this);
}

AimedPlacementEditor::AimedPlacementEditor(ProjectModel& model, IesFileChooser chooseIesFile,
                                           const Setup& setup, QWidget* parent)
    : QDialog(parent),
      model_(model),
      kind_(setup.kind),
      list_(model.List(setup.kind)),
      opened_(list_),
      openedQuantity_(model.QuantityOf(setup.kind)),
      placing_(list_, setup.rules, setup.startHeight),
      zoom_(setup.zoomFactors, setup.startZoom),
      rules_(setup.rules),
      idlePrompt_(setup.idlePrompt),
      helpContext_(setup.helpContext) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  types_ = new LuminaireTypesPanel(model_, setup.firstSlot, std::move(chooseIesFile), true, this);
  layout->addWidget(types_);
  auto* lower = new QHBoxLayout;
  lower->setSpacing(0);
  lower->addWidget(BuildSidePanel(setup));
  view_ = new CanvasView(this);
  view_->setObjectName(QStringLiteral("Plan"));
  auto* planColumn = new QVBoxLayout;
  planColumn->setSpacing(0);
  planColumn->addWidget(view_, 1);
  facing_ = new CameraFacingPanel(this);
  planColumn->addWidget(facing_);
  connect(facing_, &CameraFacingPanel::Changed, this, &AimedPlacementEditor::ChangeFacing);
  connect(facing_, &CameraFacingPanel::Toggled, this, &AimedPlacementEditor::ShowPrompt);
  lower->addLayout(planColumn, 1);
  layout->addLayout(lower, 1);

  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("Status"));
  bar->setSizeGripEnabled(false);
  bar_ = bar;
  const int widths[5] = {65, 65, 70, 70, 50};
  const QString initial[5] = {
      QStringLiteral("x = "), QStringLiteral("y = "), {}, {}, Text(kSelectAnIesFile)};
  for (int i = 0; i < 5; ++i) {
    auto* panel = new QLabel(initial[i], bar);
    panel->setObjectName(QStringLiteral("Status%1").arg(i));
    panel->setMinimumWidth(widths[i] + 30);
    bar->addWidget(panel, i == 4 ? 1 : 0);
    status_[static_cast<size_t>(i)] = panel;
  }
  // In the status bar, at its end, where the side panel has no height left at large scales.
  auto* snapLabel = new QLabel(QStringLiteral("Snap to:"), bar);
  snap_ = new QDoubleSpinBox(bar);
  snap_->setObjectName(QStringLiteral("eSnap"));
  snap_->setToolTip(QStringLiteral("Grid step that dragged luminaires land on (0: none)"));
  snap_->setRange(0.0, 100.0);
  snap_->setDecimals(2);
  snap_->setSingleStep(0.5);
  snap_->setSuffix(QStringLiteral(" m"));
  snapLabel->setBuddy(snap_);
  light_ = new LiveLightDisplay(model_, setup.kind, LiveLightDisplay::PlanAxis::YUp, this);
  bar->addWidget(light_->Figures(), 1);
  connect(light_, &LiveLightDisplay::Changed, this, &AimedPlacementEditor::Redraw);
  bar->addPermanentWidget(snapLabel);
  bar->addPermanentWidget(snap_);
  layout->addWidget(bar);

  connect(view_, &CanvasView::Pressed, this, &AimedPlacementEditor::Press);
  connect(view_, &CanvasView::Moved, this, &AimedPlacementEditor::Move);
  connect(view_, &CanvasView::Released, this, &AimedPlacementEditor::EndDrag);
  connect(view_, &CanvasView::Resized, this, [this] {
    ResizeArea();
    Redraw();
  });
  connect(types_, &LuminaireTypesPanel::FileChanged, this, [this] {
    ShowPrompt();
    Redraw();
  });
  connect(types_, &LuminaireTypesPanel::ColoursChanged, this, &AimedPlacementEditor::Redraw);
  view_->SetPainter([this](Canvas& canvas) { Paint(canvas); });

  resize(FittedToScreen(this, QSize(1280, 800)));
  setWindowState(Qt::WindowMaximized);
  DeclareWindow(this, helpContext_);
  new UndoKeys(
      this, [this] { Undo(); }, [this] { Redo(); });
}

QWidget* AimedPlacementEditor::BuildSidePanel(const Setup& setup) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("SidePanel"));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(4, 4, 4, 4);

  using Kind = PlacementTable::CellKind;
  std::vector<PlacementTable::Column> columns = {
      {Kind::Number, "Num", "#", "Luminaire Number", 2, 22, "Luminaire Number"},
      {Kind::Edit, "xPos", "X", "x Position", 26, 44, "x Position"},
      {Kind::Edit, "yPos", "Y", "y Position", 72, 44, "y Position"},
      {Kind::Edit, "mHeight", "H", "Mounting Height", 118, 44, "Mounting Height"},
      {Kind::Edit, "Orientation", "O",
       QStringLiteral("Orientation Rotation Angle (0\u00b0 points towards top of screen)"), 164, 44,
       setup.orientationHint},
      {Kind::Edit, "Tilt", "T", setup.tiltHint, 210, 44, setup.tiltHint},
      {Kind::Label, "Type", "L", "Luminaire IES File Type", 256, 16, "Luminaire IES File Type"},
  };
  if (setup.reaim) {
    aimColumn_ = static_cast<int>(columns.size());
    columns.push_back({Kind::Button, "Aim", {}, {}, 274, 32, "Re-aim luminaire", false, "Aim"});
    eraseColumn_ = static_cast<int>(columns.size());
    columns.push_back(
        {Kind::Button, "Erase", {}, {}, 308, 32, "Delete Luminaire Number ", true, "Del"});
  } else {
    eraseColumn_ = static_cast<int>(columns.size());
    columns.push_back(
        {Kind::Button, "Erase", {}, {}, 274, 44, "Delete Luminaire Number ", true, "Erase"});
  }
  table_ = new PlacementTable(std::move(columns), panel);
  table_->SetRowsSelectable(true);
  panel->setFixedWidth(table_->RowsWidth() + 28);
  column->addWidget(table_, 1);
  connect(table_, &PlacementTable::Entered, this, &AimedPlacementEditor::EnterCell);
  connect(table_, &PlacementTable::Edited, this, [this](int n, int c) { EditCell(n, c, false); });
  connect(table_, &PlacementTable::Finished, this, [this](int n, int c) { EditCell(n, c, true); });
  connect(table_, &PlacementTable::LabelClicked, this, [this](int n, int c) {
    if (c == kType) ChangePlacementType(n);
  });
  connect(table_, &PlacementTable::ButtonClicked, this, [this](int n, int c) {
    if (c == eraseColumn_) DeletePlacement(n);
    if (c == aimColumn_) StartReaim(n);
  });
  table_->AddEntryRow(kX, kY);
  connect(table_, &PlacementTable::EntryTyped, this, &AimedPlacementEditor::PlaceTypedLuminaire);

  options_ = new QVBoxLayout;
  column->addLayout(options_);

  auto* zoomRow = new QHBoxLayout;
  auto* refresh = new QPushButton(QStringLiteral("Refresh"), panel);
  refresh->setObjectName(QStringLiteral("btnRefresh"));
  zoomIn_ = new QPushButton(QStringLiteral("Zoom In"), panel);
  zoomIn_->setObjectName(QStringLiteral("btnZoomIn"));
  zoomOut_ = new QPushButton(QStringLiteral("Zoom Out"), panel);
  zoomOut_->setObjectName(QStringLiteral("btnZoomOut"));
  for (QPushButton* b : {refresh, zoomIn_, zoomOut_}) {
    b->setAutoDefault(false);
    zoomRow->addWidget(b);
  }
  zoomIn_->setEnabled(zoom_.CanZoomIn());
  zoomOut_->setEnabled(zoom_.CanZoomOut());
  column->addLayout(zoomRow);
  connect(refresh, &QPushButton::clicked, this, [this] {
    ResizeArea();
    Redraw();
  });
  connect(zoomIn_, &QPushButton::clicked, this, [this] { Zoom(true); });
  connect(zoomOut_, &QPushButton::clicked, this, [this] { Zoom(false); });

  // Return in a cell must not end the editor.
  const DialogButtons buttons(panel, DialogButtons::Order::HelpOkAbort,
                              DialogButtons::Enter::DoesNothing);
  column->addLayout(buttons.row);
  connect(buttons.ok, &QPushButton::clicked, this, &AimedPlacementEditor::AcceptIfValid);
  connect(buttons.abort, &QPushButton::clicked, this, &AimedPlacementEditor::reject);
  return panel;
}

namespace {

// The widgets of a layout and of the layouts in it, in their order.
void CollectWidgets(QLayout* layout, QList<QWidget*>& widgets) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget()) widgets << w;
    if (QLayout* inner = item->layout()) CollectWidgets(inner, widgets);
  }
}

}  // namespace

void AimedPlacementEditor::Open() {
  // Show Light's box follows the editor's own check boxes, unless one of their rows holds it.
  if (!showLightPlaced_) options_->addWidget(light_->CheckBox());
  // The editor's own check boxes were made after the panel's buttons; Tab takes them where they
  // stand, between the table and the zoom buttons.
  QList<QWidget*> options;
  CollectWidgets(options_, options);
  QWidget* previous = table_->EntryEdit(1);
  for (QWidget* w : options) {
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    setTabOrder(previous, w);
    previous = w;
  }
  placing_.defaultHeight = AdoptDefaultHeights(list_, rules_, placing_.defaultHeight);
  history_.emplace(list_, model_.QuantityOf(kind_));
  facing_->Load(FacedQuantity());
  for (int n = 1; n <= list_.Count; ++n) AddRow();
  table_->ScrollToTop();
  types_->LoadFromSlots();
  ShowPrompt();
  ResizeArea();
  Redraw();
}

void AimedPlacementEditor::PlaceShowLight(QBoxLayout* row) {
  row->addWidget(light_->CheckBox());
  showLightPlaced_ = true;
}

QString AimedPlacementEditor::StatusText(int panel) const {
  return panel >= 0 && panel < 5 ? status_[static_cast<size_t>(panel)]->text() : QString();
}

void AimedPlacementEditor::SetStatus(int panel, const QString& text) {
  status_[static_cast<size_t>(panel)]->setText(text);
}

void AimedPlacementEditor::ShowPrompt() {
  if (!placing_.Aiming() && facing_->Placing()) return SetStatus(4, Text(facing_->Prompt()));
  SetStatus(4, Text(placing_.Aiming() || types_->AnyFile() ? placing_.Prompt(idlePrompt_)
                                                           : kSelectAnIesFile));
}

void AimedPlacementEditor::Redraw() {
  view_->update();
}

namespace {

Rgb ToRgb(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

std::vector<PlanLuminaire> AimedPlacementEditor::PlanLuminaires() const {
  std::vector<PlanLuminaire> out;
  out.reserve(static_cast<size_t>(list_.Count));
  for (int i = 0; i < list_.Count; ++i) {
    const LuminairePlacement& p = list_[i];
    out.push_back(
        {p.x, p.y, p.MountingHeight, p.Orientation, p.Tilt, ToRgb(types_->SlotColour(p.Slot))});
  }
  return out;
}

Rgb AimedPlacementEditor::Background() const {
  return ToRgb(palette().window().color());
}

const std::vector<ContourSegment>& AimedPlacementEditor::LiveContours() const {
  return light_->Contours();
}

void AimedPlacementEditor::Paint(Canvas& canvas) {
  // Every change of the placements ends in a drawing of them, so the live light follows here.
  light_->Follow(Dragging());
  DrawPlan(canvas);
  if (placing_.Aiming() && pointer_) {
    const QPoint origin = OriginPixel();
    DrawAimingLine(canvas, {origin.x(), origin.y()}, {pointer_->x(), pointer_->y()});
  }
}

bool AimedPlacementEditor::TiltCellEditable(int n) const {
  const QLineEdit* cell = table_->Edit(n, kT);
  return cell && !cell->isReadOnly();
}

void AimedPlacementEditor::AddRow() {
  table_->AddRow();
  RefreshRow(table_->RowCount(), true);
}

void AimedPlacementEditor::RefreshRow(int n, bool tiltState) {
  const LuminairePlacement& p = list_[n - 1];
  const std::pair<int, double> cells[] = {
      {kX, p.x}, {kY, p.y}, {kH, p.MountingHeight}, {kO, p.Orientation}};
  for (auto [column, value] : cells) table_->SetText(n, column, Three(value));
  QLineEdit* tilt = table_->Edit(n, kT);
  if (tiltState) {
    const bool tiltable =
        p.Slot >= 1 && p.Slot <= PhotometrySlots::kCount && IsTiltable(model_.Slots[p.Slot]);
    tilt->setReadOnly(!tiltable);
  }
  table_->SetText(n, kT, tilt->isReadOnly() ? Text(kNotApplicable) : Three(p.Tilt));
  table_->SetText(n, kType, QString::number(p.Slot - types_->FirstSlot() + 1));
}

void AimedPlacementEditor::EnterCell(int n, int column) {
  if (column == kT && !TiltCellEditable(n)) {
    ShowError(this, Text(kTypeACannotTilt));
    return;
  }
  lastValid_ = table_->Text(n, column);
}

void AimedPlacementEditor::EditCell(int n, int column, bool finished) {
  const std::optional<AimedCell> cell = CellOf(column);
  if (!cell || showingMessage_ || closing_ || n > list_.Count) return;
  if (column == kT && !TiltCellEditable(n)) return;
  const PlacementCellEdit e =
      EvaluateAimedCellEdit(*cell, table_->Text(n, column).toStdString(), rules_, finished);
  switch (e.action) {
    case PlacementCellEdit::Action::Ignore:
      return;
    case PlacementCellEdit::Action::Restore:
      // The text goes back first, so that leaving the cell for the box finds it valid.
      table_->SetText(n, column, lastValid_);
      if (!e.message.empty()) {
        showingMessage_ = true;
        ShowError(this, QString::fromStdString(e.message));
        showingMessage_ = false;
      }
      return;
    case PlacementCellEdit::Action::Accept:
      break;
  }
  lastValid_ = table_->Text(n, column);
  LuminairePlacement& p = list_[n - 1];
  const float v = static_cast<float>(e.value);
  switch (*cell) {
    case AimedCell::X:
      p.x = v;
      break;
    case AimedCell::Y:
      p.y = v;
      break;
    case AimedCell::Height:
      p.MountingHeight = v;
      placing_.defaultHeight = v;
      break;
    case AimedCell::Orientation:
      p.Orientation = v;
      break;
    case AimedCell::Tilt:
      p.Tilt = v;
      break;
  }
  Remember(n * 8 + column);
  Redraw();
}

void AimedPlacementEditor::ChangePlacementType(int n) {
  if (!table_->HasRow(n) || n > list_.Count) return;
  LuminaireTypeDialog dialog(this);
  dialog.setItems(types_->TypeItems(true));
  dialog.setItemIndex(list_[n - 1].Slot - types_->FirstSlot());
  if (dialog.exec() != QDialog::Accepted || dialog.itemIndex() < 0) return;
  list_[n - 1].Slot = static_cast<std::uint8_t>(types_->FirstSlot() + dialog.itemIndex());
  Remember();
  // The tilt cell keeps its state until a deletion refreshes the table.
  RefreshRow(n, false);
  Redraw();
}

void AimedPlacementEditor::DeletePlacement(int n) {
  if (!table_->HasRow(n) || n > list_.Count) return;
  // An aiming in progress could be of this placement or of one that moves up now.
  CancelAiming();
  ErasePlacement(list_, n - 1);
  picking_.Clear();
  if (!deletingRows_) Remember();
  table_->RemoveRow(n);
  for (int i = n; i <= list_.Count; ++i) RefreshRow(i, true);
  Redraw();
}

void AimedPlacementEditor::DeleteSelectedRows() {
  deletingRows_ = true;
  for (int n : table_->Selection().RowsHighestFirst()) DeletePlacement(n);
  deletingRows_ = false;
  Remember();
}

void AimedPlacementEditor::Press(Qt::MouseButton button, QPoint pos) {
  if (button == Qt::LeftButton && !placing_.Aiming()) {
    if (const std::optional<std::pair<float, float>> at = PointerMetres(pos)) {
      const FacingRules rules{static_cast<float>(snap_->value()),
                              (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0,
                              QuantityPlaneHeight(model_.QuantityOf(kind_), false, 0.0)};
      if (facing_->Press({at->first, at->second}, rules)) return;
    }
  }
  if (button == Qt::LeftButton && PickAt(pos)) return;
  std::optional<PlanPress> press = PressAt(pos);
  if (!press) return;
  press->button = ButtonOf(button);
  placing_.selectedSlot = types_->SelectedSlot();
  const int slot = placing_.selectedSlot;
  const bool tiltable = slot >= 1 && IsTiltable(model_.Slots[slot]);
  const PressOutcome outcome = placing_.Press(*press, tiltable);
  switch (outcome.effect) {
    case PressEffect::Refused:
      QApplication::beep();
      return;
    case PressEffect::None:
      break;
    case PressEffect::Started:
      pointer_ = pos;
      ShowPrompt();
      break;
    case PressEffect::Placed:
      Remember();
      table_->AddRow();
      table_->Edit(outcome.number, kT)->setReadOnly(!placing_.Tiltable());
      RefreshRow(outcome.number, false);
      table_->ScrollToEnd();
      [[fallthrough]];
    case PressEffect::Reaimed:
      if (outcome.effect == PressEffect::Reaimed) {
        Remember();
        RefreshRow(outcome.number, false);
      }
      [[fallthrough]];
    case PressEffect::Cancelled:
      pointer_.reset();
      SetStatus(2, {});
      SetStatus(3, {});
      ShowPrompt();
      break;
  }
  Redraw();
}

void AimedPlacementEditor::PlaceTypedLuminaire(const QString& x, const QString& y) {
  if (placing_.Aiming()) return;  // the aiming point of a clicked one comes first
  const TypedPlacement typed =
      TypedAimedPlacement(x.toStdString(), y.toStdString(), rules_, placing_.defaultHeight,
                          static_cast<std::uint8_t>(types_->SelectedSlot()), list_.Count);
  if (!AcceptTypedPlacement(this, *table_, typed)) return;
  if (!AppendPlacement(list_, typed.placement)) return;
  Remember();
  AddRow();
  table_->ScrollToEnd();
  table_->ClearEntry();
  Redraw();
}

void AimedPlacementEditor::Move(QPoint pos) {
  DragTo(pos);
  const std::optional<std::pair<float, float>> at = PointerMetres(pos);
  if (!at) return;
  facing_->Move({at->first, at->second},
                (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) != 0);
  SetStatus(0, QString::fromStdString(CoordinateReadout("x", at->first)));
  SetStatus(1, QString::fromStdString(CoordinateReadout("y", at->second)));
  if (!placing_.Aiming()) return;
  pointer_ = pos;
  SetStatus(
      2, QString::fromStdString(AngleReadout("O", placing_.OrientationTo(at->first, at->second))));
  if (const std::optional<float> tilt = placing_.TiltTo(at->first, at->second))
    SetStatus(3, QString::fromStdString(AngleReadout("T", *tilt)));
  Redraw();
}

void AimedPlacementEditor::Remember(int mergeKey) {
  if (history_) history_->Record(list_, model_.QuantityOf(kind_), mergeKey);
}

CalculationQuantity AimedPlacementEditor::FacedQuantity() const {
  // A quantity the kind refuses (the building's wall, from a hand-edited file) has no tool.
  const CalculationQuantity& q = model_.QuantityOf(kind_);
  return OffersQuantity(kind_, q.Kind) ? q : CalculationQuantity{};
}

void AimedPlacementEditor::ChangeFacing(const CalculationQuantity& q, bool finished) {
  model_.QuantityOf(kind_) = q;
  if (finished) Remember();
  Redraw();
}

void AimedPlacementEditor::CancelAiming() {
  if (!placing_.Cancel()) return;
  pointer_.reset();
  SetStatus(2, {});
  SetStatus(3, {});
  ShowPrompt();
}

void AimedPlacementEditor::Undo() {
  if (!history_) return;
  // An aiming in progress may be of a placement the undo takes away.
  CancelAiming();
  if (!history_->Undo(list_, model_.QuantityOf(kind_))) return;
  facing_->Load(FacedQuantity());
  ReloadRows();
}

void AimedPlacementEditor::Redo() {
  if (!history_) return;
  CancelAiming();
  if (!history_->Redo(list_, model_.QuantityOf(kind_))) return;
  facing_->Load(FacedQuantity());
  ReloadRows();
}

bool AimedPlacementEditor::PickAt(QPoint pos) {
  if (placing_.Aiming() || types_->SelectedSlot() != 0) return false;
  const std::optional<std::pair<float, float>> at = PointerMetres(pos);
  const std::optional<std::pair<float, float>> beside = PointerMetres(pos + QPoint(6, 0));
  if (!at || !beside) return false;
  // Within a symbol's reach of its position, whatever the zoom.
  const float reach = std::fabs(beside->first - at->first);
  const bool adding = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
  // The ground plan draws the aiming points of floodlights, at their arrows' tips.
  std::optional<PlacementPicking::AimingPoints> aimingPoints;
  if (rules_ == AimingRules::Ground) aimingPoints = {{rules_, placing_.wallHeight}};
  dragFrom_ = *at;
  return picking_.Press(list_, at->first, at->second, reach, adding, aimingPoints);
}

DragOptions AimedPlacementEditor::DragRules(bool axisLock) const {
  DragOptions o;
  o.snapStep = static_cast<float>(snap_->value());
  o.axisLock = axisLock;
  o.aiming = rules_;
  o.wallHeight = placing_.wallHeight;
  return o;
}

void AimedPlacementEditor::DragTo(QPoint pos) {
  if (!picking_.Dragging()) return;
  const std::optional<std::pair<float, float>> at = PointerMetres(pos);
  if (!at) return;
  const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
  list_ = picking_.DraggedBy({at->first - dragFrom_.first, at->second - dragFrom_.second},
                             DragRules(shift));
  for (int i : picking_.Dragged()) RefreshRow(i + 1, false);
  Redraw();
}

void AimedPlacementEditor::EndDrag() {
  facing_->Release();
  if (picking_.EndDrag()) Remember();
}

void AimedPlacementEditor::ReloadRows() {
  picking_.Clear();
  table_->ClearSelection();
  while (table_->RowCount() > list_.Count) table_->RemoveRow(table_->RowCount());
  while (table_->RowCount() < list_.Count) table_->AddRow();
  for (int n = 1; n <= list_.Count; ++n) RefreshRow(n, true);
  Redraw();
}

void AimedPlacementEditor::Zoom(bool in) {
  in ? zoom_.ZoomIn() : zoom_.ZoomOut();
  zoomIn_->setEnabled(zoom_.CanZoomIn());
  zoomOut_->setEnabled(zoom_.CanZoomOut());
  ResizeArea();
  Redraw();
}

void AimedPlacementEditor::AcceptIfValid() {
  std::array<std::string, 4> lumens = types_->LumensTexts();
  const Status committed = Commit(lumens);
  types_->SetLumensTexts(lumens);
  if (!committed) {
    ShowMessage(this, committed.message);
    Redraw();
    return;
  }
  closing_ = true;
  accept();
}

void AimedPlacementEditor::reject() {
  closing_ = true;
  list_ = opened_;
  model_.QuantityOf(kind_) = openedQuantity_;
  QDialog::reject();
}

void AimedPlacementEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && placing_.Aiming()) {
    placing_.Cancel();
    pointer_.reset();
    SetStatus(2, {});
    SetStatus(3, {});
    ShowPrompt();
    Redraw();
    return;
  }
  if (event->key() == Qt::Key_Delete && !table_->Selection().Empty()) {
    DeleteSelectedRows();
    return;
  }
  const float step = NudgeStep(static_cast<float>(snap_->value()));
  // Up is towards +y on the ground plan and towards the wall (-y) in front of a building.
  const float up = rules_ == AimingRules::Ground ? step : -step;
  if (const std::optional<PlanOffset> nudge = ArrowKeyNudge(event->key(), step, up);
      nudge && !picking_.Picked().empty() && !qobject_cast<QLineEdit*>(focusWidget())) {
    list_ = picking_.Nudged(list_, *nudge, DragRules(false));
    for (int i : picking_.Picked()) RefreshRow(i + 1, false);
    Remember();
    Redraw();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace veltaro::app
