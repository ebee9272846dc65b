#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>
#include <vector>

#include "app/widgets/IesFileChooser.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/PlacementCellEdit.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace veltaro::app {

class PlanView;

// The point-by-point editor: up to four luminaire types with their files, the table of
// placements and the plan to place them on. Works on the model's PointLums list and slots 1 to 4
// in place; OK (accepted) hands the list to the calculation, Abort (rejected) keeps the edits
// without calculating.
class PointByPointEditor : public QDialog {
  Q_OBJECT

 public:
  explicit PointByPointEditor(ProjectModel& model, IesFileChooser chooseIesFile = {},
                              QWidget* parent = nullptr);

  PlanView* plan() const { return plan_; }
  int selectedType() const { return selectedType_; }
  QColor typeColour(int type) const { return types_[static_cast<size_t>(type - 1)].colour; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TypeBox {
    QLineEdit* fileName = nullptr;
    QPushButton* select = nullptr;
    QLineEdit* lumens = nullptr;
    QFrame* shape = nullptr;
    QCheckBox* selected = nullptr;
    QColor colour;
    QString remembered;  // the last valid lumens text
  };
  struct Row {
    QLabel* num = nullptr;
    QLineEdit* x = nullptr;
    QLineEdit* y = nullptr;
    QLineEdit* h = nullptr;
    QLineEdit* r = nullptr;
    QLabel* type = nullptr;
    QPushButton* array = nullptr;
    QPushButton* erase = nullptr;
  };

  QWidget* BuildTopPanel();
  QWidget* BuildSidePanel();
  void LoadFromModel();
  void SelectIesFile(int k);
  void FilterLumensText(int k);
  void ToggleSelectedType(int k);
  void SelectType(int k);
  void ChooseTypeColour(int k);
  void ApplyCellEdit(int n, PlacementCell cell);
  void ChangePlacementType(int n);
  void CreateArray(int n);
  void DeletePlacement(int n);
  void AcceptIfValid();
  void PlaceLuminaireAt(Qt::MouseButton button, QPoint pos);
  void ShowPointerPosition(QPoint pos);

  // A row whose widgets are still waiting to be deleted can send nothing that counts.
  bool HasRow(int n) const;
  void AddRow();
  void RemoveLastRow();
  void RefreshRow(int n);
  void ScrollToEnd();
  void Redraw();

  ProjectModel& model_;
  IesFileChooser chooseIesFile_;
  PlacementList& list_;
  std::array<TypeBox, 4> types_;
  std::vector<Row> rows_;
  int selectedType_ = 0;
  bool choosing_ = false;  // the Selected boxes are being set by the editor itself
  PlanView* plan_ = nullptr;
  QScrollArea* scrolly_ = nullptr;
  QWidget* rowsArea_ = nullptr;
  QCheckBox* chDirect_ = nullptr;
  QLabel* xPos_ = nullptr;
  QLabel* yPos_ = nullptr;
};

}  // namespace veltaro::app
