#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QVBoxLayout;

namespace veltaro::app {

// Asks to which of four luminaire types a luminaire belongs. Shared by the placement editors:
// the caller fills the items, preselects one and reads the chosen index after OK.
class LuminaireTypeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LuminaireTypeDialog(QWidget* parent = nullptr);

  void setItems(const QStringList& items);
  void setItemIndex(int index);
  int itemIndex() const;

 private:
  void AddItem(int i);

  QGroupBox* types_;
  QVBoxLayout* typesLayout_;
  QButtonGroup* group_;
};

}  // namespace veltaro::app
