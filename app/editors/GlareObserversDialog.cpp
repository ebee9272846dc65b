#include "app/editors/GlareObserversDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/editors/PlacementTable.h"
#include "app/widgets/DialogButtons.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/TextRoutines.h"
#include "engine/editors/PlacementCellEdit.h"
#include "engine/editors/TypedPlacement.h"
#include "engine/glare/RoomGlare.h"

namespace veltaro::app {

namespace {

enum Column { kNum, kX, kY, kDirection, kEye, kErase };

std::vector<PlacementTable::Column> Columns() {
  using Kind = PlacementTable::CellKind;
  return {
      {Kind::Number, "ObsNum", "#", {}, 2, 22, "Observer Number"},
      {Kind::Edit, "ObsX", "X", {}, 26, 44, "x Coordinate of the eye"},
      {Kind::Edit, "ObsY", "Y", {}, 72, 44, "y Coordinate of the eye"},
      {Kind::Edit, "ObsDir", "D", {}, 118, 44, "Viewing direction (degrees, 0 up the plan)"},
      {Kind::Label, "ObsEye", "E", {}, 164, 30, "Eye height: 1.2 m seated, 1.7 m standing"},
      {Kind::Button, "ObsErase", {}, {}, 198, 32, "Erase this observer", false, "Del"},
  };
}

QString Three(double v) {
  return QString::fromStdString(FormatThreeFigures(v));
}

}  // namespace

GlareObserversDialog::GlareObserversDialog(std::vector<GlareObserverPlacement> observers,
                                           double roomWidth, double roomLength, QWidget* parent)
    : QDialog(parent),
      observers_(std::move(observers)),
      roomWidth_(roomWidth),
      roomLength_(roomLength) {
  setObjectName(QStringLiteral("frmObservers"));
  setWindowTitle(QStringLiteral("Glare Observers"));
  if (observers_.size() > kMaxGlareObservers) observers_.resize(kMaxGlareObservers);
  auto* column = new QVBoxLayout(this);
  auto* title = new QLabel(
      QStringLiteral("Observers besides those at the middle of each wall: x, y (m), viewing "
                     "direction D (degrees), eye height E (m)"),
      this);
  title->setObjectName(QStringLiteral("lblObservers"));
  title->setWordWrap(true);
  column->addWidget(title);
  table_ = new PlacementTable(Columns(), this);
  table_->setObjectName(QStringLiteral("Observers"));
  column->addWidget(table_, 1);
  connect(table_, &PlacementTable::Edited, this, &GlareObserversDialog::ApplyObserverEdit);
  connect(table_, &PlacementTable::LabelClicked, this, [this](int n, int c) {
    if (c == kEye) ToggleStanding(n);
  });
  connect(table_, &PlacementTable::ButtonClicked, this, [this](int n, int) { DeleteObserver(n); });
  table_->AddEntryRow(kX, kY);
  connect(table_, &PlacementTable::EntryTyped, this, &GlareObserversDialog::PlaceTypedObserver);
  for (size_t n = 1; n <= observers_.size(); ++n) {
    table_->AddRow();
    RefreshRow(static_cast<int>(n));
  }
  table_->ScrollToTop();

  // Return ends a cell, not the dialog.
  const DialogButtons buttons(this, DialogButtons::Order::OkAbortHelp,
                              DialogButtons::Enter::DoesNothing);
  column->addLayout(buttons.row);
  connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(buttons.abort, &QPushButton::clicked, this, &QDialog::reject);
  resize(table_->RowsWidth() + 40, 320);
  // Opened from the point-by-point editor: its topic is the editor's.
  DeclareWindow(this, 0);
}

void GlareObserversDialog::PlaceTypedObserver(const QString& x, const QString& y) {
  if (observers_.size() >= kMaxGlareObservers) {
    QApplication::beep();
    return;
  }
  // The position follows the rules of a luminaire typed in: a place beyond a wall goes to the
  // wall. The type only satisfies the luminaire's rule of a selected type.
  const PlacementCellLimits limits{roomWidth_, roomLength_, 0.0};
  const TypedPlacement typed = TypedIndoorPlacement(x.toStdString(), y.toStdString(), limits, 1,
                                                    static_cast<int>(observers_.size()));
  if (!AcceptTypedPlacement(this, *table_, typed)) return;
  observers_.push_back({typed.placement.x, typed.placement.y, 0.0f, false});
  table_->AddRow();
  RefreshRow(table_->RowCount());
  table_->ScrollToEnd();
  table_->ClearEntry();
}

void GlareObserversDialog::ApplyObserverEdit(int n, int column) {
  if (!table_->HasRow(n) || n > static_cast<int>(observers_.size())) return;
  // The direction is kept within -180 to 180 as a luminaire's orientation is.
  const PlacementCell cell = column == kX   ? PlacementCell::X
                             : column == kY ? PlacementCell::Y
                                            : PlacementCell::Rotation;
  const PlacementCellLimits limits{roomWidth_, roomLength_, 0.0};
  const PlacementCellEdit e =
      EvaluatePlacementCellEdit(cell, table_->Text(n, column).toStdString(), limits);
  if (e.action == PlacementCellEdit::Action::Ignore) return;
  if (e.action == PlacementCellEdit::Action::Restore) {
    RefreshRow(n);
    ShowError(this, QString::fromStdString(e.message));
    return;
  }
  if (!e.rewrite.empty()) table_->SetText(n, column, QString::fromStdString(e.rewrite));
  GlareObserverPlacement& o = observers_[static_cast<size_t>(n - 1)];
  const float v = static_cast<float>(e.value);
  if (cell == PlacementCell::X)
    o.x = v;
  else if (cell == PlacementCell::Y)
    o.y = v;
  else
    o.Direction = v;
}

void GlareObserversDialog::ToggleStanding(int n) {
  if (n < 1 || n > static_cast<int>(observers_.size())) return;
  GlareObserverPlacement& o = observers_[static_cast<size_t>(n - 1)];
  o.Standing = !o.Standing;
  RefreshRow(n);
}

void GlareObserversDialog::DeleteObserver(int n) {
  if (n < 1 || n > static_cast<int>(observers_.size())) return;
  observers_.erase(observers_.begin() + (n - 1));
  table_->RemoveRow(n);
  for (int i = n; i <= static_cast<int>(observers_.size()); ++i) RefreshRow(i);
}

void GlareObserversDialog::RefreshRow(int n) {
  const GlareObserverPlacement& o = observers_[static_cast<size_t>(n - 1)];
  table_->SetText(n, kX, Three(o.x));
  table_->SetText(n, kY, Three(o.y));
  table_->SetText(n, kDirection, Three(o.Direction));
  table_->SetText(n, kEye,
                  QString::number(o.Standing ? kStandingEyeHeight : kSeatedEyeHeight, 'f', 1));
}

}  // namespace veltaro::app
