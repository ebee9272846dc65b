#include "app/widgets/FieldConversion.h"

#include "app/widgets/MessageBoxes.h"
#include "engine/core/DecimalText.h"

namespace veltaro::app {

std::optional<double> ConvertFieldText(QWidget* parent, const QString& text) {
  const std::string typed = text.toStdString();
  std::optional<double> value = ParseDecimalText(typed);
  if (!value) ShowMessage(parent, Message::Error(NotAFloatText(typed)));
  return value;
}

}  // namespace veltaro::app
