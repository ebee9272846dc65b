#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <string>

#include "app/widgets/IesFileChooser.h"
#include "engine/core/ProjectModel.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace veltaro::app {

// The top panel of the placement editors: four luminaire types, k = 1 to 4 on the photometry
// slots firstSlot + k - 1, each with its file, lumens per lamp, colour on the plan and the
// "Selected" box that picks the type a click on the plan places. The boxes act as one choice, and
// clicking the checked one leaves no type selected. A file chosen with "Select" is read into its
// slot at once.
class LuminaireTypesPanel : public QWidget {
  Q_OBJECT

 public:
  // With `selectOnlyWithFile` a type's box stays disabled until its slot holds a file.
  LuminaireTypesPanel(ProjectModel& model, int firstSlot, IesFileChooser chooseIesFile,
                      bool selectOnlyWithFile, QWidget* parent = nullptr);

  // The files, lumens and selection of the slots as they stand: the lowest type with a file
  // ends selected.
  void LoadFromSlots();

  int FirstSlot() const { return firstSlot_; }
  int SelectedType() const { return selected_; }  // 1 to 4; 0 for none
  int SelectedSlot() const { return selected_ == 0 ? 0 : firstSlot_ + selected_ - 1; }
  void SelectType(int k);
  QColor Colour(int k) const;
  // The colour of a placement's slot; black for a slot none of the four types use.
  QColor SlotColour(int slot) const;
  QString FileNameText(int k) const;
  bool AnyFile() const;
  std::array<std::string, 4> LumensTexts() const;
  void SetLumensTexts(const std::array<std::string, 4>& texts);
  // The type dialog's items, "1 - name.ies" ...; an empty name as "1 - Unspecified Type" when
  // `unspecifiedWhenEmpty`.
  QStringList TypeItems(bool unspecifiedWhenEmpty) const;

 Q_SIGNALS:
  void FileChanged(int k);
  void ColoursChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Four boxes side by side where they fit, two by two where the window is narrower (a small
  // screen, a large scale factor), so that the editor never grows past the screen.
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct TypeBox {
    QLineEdit* fileName = nullptr;
    QPushButton* select = nullptr;
    QPushButton* data = nullptr;  // opens the data sheet of the type's file
    QLineEdit* lumens = nullptr;
    QFrame* shape = nullptr;
    QCheckBox* selected = nullptr;
    QColor colour;
    QString remembered;  // the last valid lumens text
  };

  TypeBox& Box(int k) { return boxes_[static_cast<size_t>(k - 1)]; }
  const TypeBox& Box(int k) const { return boxes_[static_cast<size_t>(k - 1)]; }
  void SelectIesFile(int k);
  void FilterLumensText(int k);
  void ToggleSelectedType(int k);
  void ChooseColour(int k);
  void ShowFile(int k);

  ProjectModel& model_;
  int firstSlot_;
  IesFileChooser chooseIesFile_;
  bool selectOnlyWithFile_;
  void ArrangeBoxes(int columns);

  std::array<TypeBox, 4> boxes_;
  std::array<QWidget*, 4> groups_{};
  int columns_ = 0;
  int fourAcross_ = 0;  // the width four boxes side by side need
  int selected_ = 0;
  bool choosing_ = false;  // the boxes are being set by the panel itself
};

}  // namespace veltaro::app
