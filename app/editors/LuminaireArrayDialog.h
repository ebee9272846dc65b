#pragma once

#include <QDialog>
#include <QString>

#include "engine/editors/LuminaireArray.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace veltaro::app {

// Collects and checks the numbers of a luminaire array; the editor creates the placements.
class LuminaireArrayDialog : public QDialog {
  Q_OBJECT

 public:
  LuminaireArrayDialog(double roomWidth, double roomLength, QWidget* parent = nullptr);

  void setStart(double x, double y);
  // The array as entered; valid after OK.
  ArrayRequest request() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FilterSpacingText(QLineEdit* box, bool columns);
  void CheckExtents();
  void AcceptIfValid();
  void CheckColumns();
  void CheckRows();

  double roomWidth_;
  double roomLength_;
  double startX_ = 0.0;
  double startY_ = 0.0;
  QLabel* startPos_;
  QSpinBox* xNum_;
  QSpinBox* yNum_;
  QLineEdit* xSp_;
  QLineEdit* ySp_;
  QCheckBox* chCenter_;
  QLabel* xTooFar_;
  QLabel* yTooFar_;
  QString rememberedX_;
  QString rememberedY_;
};

}  // namespace veltaro::app
