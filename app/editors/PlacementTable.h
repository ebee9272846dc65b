#pragma once

#include <QString>
#include <QWidget>

#include <vector>

#include "engine/editors/RowSelection.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace veltaro {
struct TypedPlacement;
}

namespace veltaro::app {

// The placement table of the editors: a row of heads over a scrolling box ("Scrolly") with one
// row per placement, its cells at fixed columns and named by their column's prefix and the
// placement's number ("xPos3", "Erase3"). A deleted row's widgets are hidden at once and go once
// the event that deleted them is over, since that may be the click of one of its own buttons.
class PlacementTable : public QWidget {
  Q_OBJECT

 public:
  enum class CellKind { Number, Edit, Label, Button };
  struct Column {
    CellKind kind = CellKind::Edit;
    QString prefix;   // object names: prefix + number
    QString heading;  // shown over the column
    QString headingHint;
    int left = 0;
    int width = 44;
    QString hint;
    bool hintWithNumber = false;  // the hint ends with the placement's number
    QString buttonText = {};
  };

  explicit PlacementTable(std::vector<Column> columns, QWidget* parent = nullptr);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int RowsWidth() const;
  // Appends row RowCount() + 1.
  void AddRow();
  // The placement of row n is gone and the later ones have moved up: the last row goes, and the
  // selection follows. The caller refreshes the texts of rows n and after.
  void RemoveRow(int n);
  // A row waiting to be deleted sends nothing that counts.
  bool HasRow(int n) const { return n >= 1 && n <= RowCount(); }

  QLineEdit* Edit(int n, int column) const;
  QLabel* Label(int n, int column) const;
  QPushButton* Button(int n, int column) const;
  // Sets a cell's text without it counting as the user's edit.
  void SetText(int n, int column, const QString& text);
  QString Text(int n, int column) const;

  void ScrollToEnd();
  void ScrollToTop();

  // A row under the table to type a new placement into, with cells under the columns of x and y
  // (named by their prefix and "New": "xPosNew"). Return in a cell with both filled asks for the
  // placement; with only x filled it goes on to y.
  void AddEntryRow(int xColumn, int yColumn);
  QLineEdit* EntryEdit(int cell) const;  // 0: x, 1: y
  void ClearEntry();

  // Rows picked by clicking their numbers (Ctrl and Shift as in lists), for Delete.
  void SetRowsSelectable(bool selectable) { selectable_ = selectable; }
  const RowSelection& Selection() const { return selection_; }
  void ClearSelection();

 Q_SIGNALS:
  void Edited(int n, int column);    // the user changed the text
  void Finished(int n, int column);  // the user left the cell or pressed Return
  void Entered(int n, int column);   // the cell got the keyboard focus
  void LabelClicked(int n, int column);
  void ButtonClicked(int n, int column);
  void EntryTyped(const QString& x, const QString& y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    std::vector<QWidget*> cells;
  };
  QWidget* Cell(int n, int column) const;
  void ShowSelection();

  void TypedInEntry(int cell);

  std::vector<Column> columns_;
  std::vector<Row> rows_;
  QWidget* tabAnchor_ = nullptr;
  QWidget* entryRow_ = nullptr;
  QLineEdit* entry_[2] = {nullptr, nullptr};
  QScrollArea* scrolly_ = nullptr;
  QWidget* rowsArea_ = nullptr;
  bool selectable_ = false;
  RowSelection selection_;
};

// Whether a placement typed into the table's entry row is to be placed. When it is refused, the
// editor says why (or beeps where there is nothing to say) and the refused cell is selected.
bool AcceptTypedPlacement(QWidget* editor, PlacementTable& table, const TypedPlacement& typed);

}  // namespace veltaro::app
