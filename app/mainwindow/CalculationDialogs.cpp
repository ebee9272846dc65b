#include "app/mainwindow/CalculationDialogs.h"

namespace veltaro::app {

namespace {

struct Registry {
  CalculationDialogs indoor;
  CalculationDialogs outdoor;
  PrintCommand print;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void SetIndoorDialogs(CalculationDialogs dialogs) {
  TheRegistry().indoor = std::move(dialogs);
}
void SetOutdoorDialogs(CalculationDialogs dialogs) {
  TheRegistry().outdoor = std::move(dialogs);
}
const CalculationDialogs& IndoorDialogs() {
  return TheRegistry().indoor;
}
const CalculationDialogs& OutdoorDialogs() {
  return TheRegistry().outdoor;
}
void SetPrintCommand(PrintCommand command) {
  TheRegistry().print = std::move(command);
}
const PrintCommand& CurrentPrintCommand() {
  return TheRegistry().print;
}

}  // namespace veltaro::app
