#include "app/editors/PlacementTable.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/widgets/AccessKeys.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/editors/TypedPlacement.h"

namespace veltaro::app {

namespace {

constexpr int kRowPitch = 22;
constexpr int kCellHeight = 20;

int RowTop(int n) {
  return kRowPitch * (n - 1) + 2;
}

}  // namespace

PlacementTable::PlacementTable(std::vector<Column> columns, QWidget* parent)
    : QWidget(parent), columns_(std::move(columns)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  auto* heads = new QWidget(this);
  heads->setFixedHeight(18);
  for (const Column& c : columns_) {
    if (c.heading.isEmpty()) continue;
    auto* head = new QLabel(c.heading, heads);
    head->setGeometry(c.left, 0, c.width, 18);
    head->setAlignment(Qt::AlignCenter);
    head->setToolTip(c.headingHint);
  }
  column->addWidget(heads);

  scrolly_ = new QScrollArea(this);
  scrolly_->setObjectName(QStringLiteral("Scrolly"));
  scrolly_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrolly_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rowsArea_ = new QWidget;
  rowsArea_->setObjectName(QStringLiteral("Rows"));
  // Each row has the same buttons; keys for them could only clash.
  LeaveWithoutAccessKeys(rowsArea_);
  rowsArea_->setFixedSize(RowsWidth(), 4);
  scrolly_->setWidget(rowsArea_);
  // The cells are the Tab stops; the box itself need not be one.
  scrolly_->setFocusPolicy(Qt::NoFocus);
  column->addWidget(scrolly_, 1);
  // Where the first row goes in the Tab order: Qt moves a widget only after one that takes the
  // focus, and a hidden one is never visited.
  tabAnchor_ = new QWidget(this);
  tabAnchor_->setFocusPolicy(Qt::TabFocus);
  tabAnchor_->hide();
}

int PlacementTable::RowsWidth() const {
  int right = 0;
  for (const Column& c : columns_) right = std::max(right, c.left + c.width);
  return right + 4;
}

void PlacementTable::AddRow() {
  const int n = RowCount() + 1;
  const int top = RowTop(n);
  Row row;
  for (size_t i = 0; i < columns_.size(); ++i) {
    const Column& c = columns_[i];
    const int column = static_cast<int>(i);
    QWidget* w = nullptr;
    switch (c.kind) {
      case CellKind::Number:
      case CellKind::Label: {
        auto* l = new QLabel(rowsArea_);
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        if (c.kind == CellKind::Number) l->setText(QString::number(n));
        w = l;
        break;
      }
      case CellKind::Edit: {
        auto* e = new QLineEdit(rowsArea_);
        connect(e, &QLineEdit::textEdited, this, [this, n, column] {
          if (HasRow(n)) Q_EMIT Edited(n, column);
        });
        connect(e, &QLineEdit::editingFinished, this, [this, n, column] {
          if (HasRow(n)) Q_EMIT Finished(n, column);
        });
        w = e;
        break;
      }
      case CellKind::Button: {
        auto* b = new QPushButton(c.buttonText, rowsArea_);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, n, column] {
          if (HasRow(n)) Q_EMIT ButtonClicked(n, column);
        });
        w = b;
        break;
      }
    }
    w->setObjectName(c.prefix + QString::number(n));
    w->setGeometry(c.left, top, c.width, kCellHeight);
    w->setToolTip(c.hintWithNumber ? c.hint + QString::number(n) : c.hint);
    w->setProperty("row", n);
    w->setProperty("column", column);
    w->installEventFilter(this);
    w->show();
    row.cells.push_back(w);
  }
  // Made after the buttons below the table, the cells would follow them on Tab: they go after
  // the row above (the first after the scrolling box), before the entry row.
  QWidget* previous = tabAnchor_;
  for (auto it = rows_.rbegin(); it != rows_.rend() && previous == tabAnchor_; ++it)
    for (QWidget* w : it->cells)
      if (w->focusPolicy() & Qt::TabFocus) previous = w;
  for (QWidget* w : row.cells) {
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    setTabOrder(previous, w);
    previous = w;
  }
  rows_.push_back(std::move(row));
  rowsArea_->setFixedHeight(RowTop(n + 1));
}

void PlacementTable::RemoveRow(int n) {
  if (rows_.empty()) return;
  Row row = std::move(rows_.back());
  rows_.pop_back();
  for (QWidget* w : row.cells) {
    w->setObjectName(QString());
    w->hide();
    w->deleteLater();
  }
  rowsArea_->setFixedHeight(RowTop(RowCount() + 1));
  selection_.RowRemoved(n);
  ShowSelection();
}

QWidget* PlacementTable::Cell(int n, int column) const {
  if (!HasRow(n) || column < 0 || column >= static_cast<int>(columns_.size())) return nullptr;
  return rows_[static_cast<size_t>(n - 1)].cells[static_cast<size_t>(column)];
}

QLineEdit* PlacementTable::Edit(int n, int column) const {
  return qobject_cast<QLineEdit*>(Cell(n, column));
}

QLabel* PlacementTable::Label(int n, int column) const {
  return qobject_cast<QLabel*>(Cell(n, column));
}

QPushButton* PlacementTable::Button(int n, int column) const {
  return qobject_cast<QPushButton*>(Cell(n, column));
}

void PlacementTable::SetText(int n, int column, const QString& text) {
  QWidget* w = Cell(n, column);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    const QSignalBlocker block(e);
    e->setText(text);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
  }
}

QString PlacementTable::Text(int n, int column) const {
  QWidget* w = Cell(n, column);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return {};
}

void PlacementTable::ScrollToEnd() {
  if (!rows_.empty()) scrolly_->ensureWidgetVisible(rows_.back().cells.back(), 0, 4);
}

void PlacementTable::ScrollToTop() {
  scrolly_->verticalScrollBar()->setValue(0);
}

void PlacementTable::AddEntryRow(int xColumn, int yColumn) {
  if (entryRow_) return;
  entryRow_ = new QWidget(this);
  entryRow_->setObjectName(QStringLiteral("EntryRow"));
  entryRow_->setFixedSize(RowsWidth(), kCellHeight + 4);
  auto* mark = new QLabel(QStringLiteral("+"), entryRow_);
  mark->setAlignment(Qt::AlignCenter);
  mark->setGeometry(2, 2, 22, kCellHeight);
  const QString hint = QStringLiteral("Type x and y and press Return to add a luminaire");
  mark->setToolTip(hint);
  const int columns[2] = {xColumn, yColumn};
  for (int i = 0; i < 2; ++i) {
    const Column& c = columns_[static_cast<size_t>(columns[i])];
    auto* e = new QLineEdit(entryRow_);
    e->setObjectName(c.prefix + QStringLiteral("New"));
    e->setGeometry(c.left, 2, c.width, kCellHeight);
    e->setToolTip(hint);
    connect(e, &QLineEdit::returnPressed, this, [this, i] { TypedInEntry(i); });
    entry_[i] = e;
  }
  if (auto* column = qobject_cast<QVBoxLayout*>(layout())) column->addWidget(entryRow_);
  setTabOrder(entry_[0], entry_[1]);
}

QLineEdit* PlacementTable::EntryEdit(int cell) const {
  return cell == 0 || cell == 1 ? entry_[cell] : nullptr;
}

void PlacementTable::ClearEntry() {
  for (QLineEdit* e : entry_)
    if (e) e->clear();
  if (entry_[0]) entry_[0]->setFocus();
}

void PlacementTable::TypedInEntry(int cell) {
  if (cell == 0 && entry_[1]->text().isEmpty()) {
    entry_[1]->setFocus();
    return;
  }
  Q_EMIT EntryTyped(entry_[0]->text(), entry_[1]->text());
}

void PlacementTable::ClearSelection() {
  selection_.Clear();
  ShowSelection();
}

void PlacementTable::ShowSelection() {
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].kind != CellKind::Number) continue;
    for (int n = 1; n <= RowCount(); ++n) {
      QWidget* w = Cell(n, static_cast<int>(i));
      w->setStyleSheet(selection_.Contains(n)
                           ? QStringLiteral("background-color: palette(highlight); "
                                            "color: palette(highlighted-text);")
                           : QString());
    }
  }
}

bool PlacementTable::eventFilter(QObject* watched, QEvent* event) {
  const int n = watched->property("row").toInt();
  const int column = watched->property("column").toInt();
  if (!HasRow(n) || Cell(n, column) != watched) return QWidget::eventFilter(watched, event);
  const CellKind kind = columns_[static_cast<size_t>(column)].kind;
  // Tab may reach a row scrolled out of sight.
  if (event->type() == QEvent::FocusIn) scrolly_->ensureWidgetVisible(Cell(n, column), 0, 4);
  if (event->type() == QEvent::FocusIn && kind == CellKind::Edit) {
    // Coming back from a message box or another window is not entering the cell.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      Q_EMIT Entered(n, column);
  }
  if (event->type() == QEvent::MouseButtonPress &&
      (kind == CellKind::Label || kind == CellKind::Number)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (kind == CellKind::Number && selectable_ && mouse->button() == Qt::LeftButton) {
      selection_.Click(n, mouse->modifiers().testFlag(Qt::ControlModifier),
                       mouse->modifiers().testFlag(Qt::ShiftModifier));
      ShowSelection();
      setFocus(Qt::MouseFocusReason);
    }
    Q_EMIT LabelClicked(n, column);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool AcceptTypedPlacement(QWidget* editor, PlacementTable& table, const TypedPlacement& typed) {
  switch (typed.outcome) {
    case TypedPlacement::Outcome::Wait:
      return false;
    case TypedPlacement::Outcome::Refused:
      if (typed.message.empty()) {
        QApplication::beep();
        return false;
      }
      ShowError(editor, QString::fromStdString(typed.message));
      if (QLineEdit* cell = table.EntryEdit(typed.cell)) {
        cell->setFocus();
        cell->selectAll();
      }
      return false;
    case TypedPlacement::Outcome::Placed:
      break;
  }
  return true;
}

}  // namespace veltaro::app
