#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "engine/core/CalcKind.h"
#include "engine/core/CsvTable.h"
#include "engine/core/RequirementTables.h"
#include "engine/core/Requirements.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace veltaro::app {

// "Requirements": what one calculation is required to reach, chosen from its requirement table
// (a task, a sports class, a road class, as the table file reads now) or typed in. It shows the
// values that will be kept with the project; OK keeps them, Cancel changes nothing.
class RequirementsDialog : public QDialog {
  Q_OBJECT

 public:
  RequirementsDialog(CalcKind kind, const CalculationRequirements& current,
                     QWidget* parent = nullptr);

  // What OK kept.
  const CalculationRequirements& Requirements() const { return kept_; }

 private:
  void ShowChoice();
  void ShowValues(const CalculationRequirements& values);
  void EnableFields();
  void AcceptIfValid();

  CalcKind kind_;
  std::optional<RequirementTable> table_;
  std::optional<CsvTable> rows_;
  CalculationRequirements kept_;
  QRadioButton* rNone_;
  QRadioButton* rTable_;
  QRadioButton* rTyped_;
  QComboBox* choice_;
  QLabel* source_;
  QLabel* classValues_;
  std::array<QLineEdit*, kRequiredValueCount> values_{};
};

}  // namespace veltaro::app
