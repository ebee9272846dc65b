#pragma once

// Every window of the application, made the way the program makes it, for the tests of what all
// windows share: F1, access keys, the Tab order and the fit on the screen.

#include <QPrinter>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/editors/GlareObserversDialog.h"
#include "app/editors/LuminaireArrayDialog.h"
#include "app/editors/LuminaireDataSheetWindow.h"
#include "app/editors/LuminaireTypeDialog.h"
#include "app/editors/PointByPointEditor.h"
#include "app/help/HelpViewer.h"
#include "app/indoor/QuickLayoutDialog.h"
#include "app/indoor/RoomDialog.h"
#include "app/mainwindow/MainWindow.h"
#include "app/outdoor/BuildingExteriorEditor.h"
#include "app/outdoor/CustomAreaDialog.h"
#include "app/outdoor/OutdoorPlacementEditor.h"
#include "app/outdoor/OutdoorTypeDialog.h"
#include "app/outdoor/RoadwayDialog.h"
#include "app/outdoor/SportsFieldDialog.h"
#include "app/outdoor/WhichCourtBox.h"
#include "app/printing/PrintDetailsDialog.h"
#include "app/progress/ProgressWindow.h"
#include "app/project/ProjectDescriptionDialog.h"
#include "app/results/MeasurementComparisonWindow.h"
#include "app/results/RoadLightingWindow.h"
#include "app/settings/ConfigureDialog.h"
#include "app/settings/RequirementsDialog.h"
#include "app/startup/AboutBox.h"
#include "app/startup/IndoorOutdoorBox.h"
#include "app/startup/NewProjectBox.h"
#include "engine/core/ProjectModel.h"
#include "engine/outdoor/OutdoorRunSteps.h"
#include "engine/photometry/PhotometricFile.h"

namespace window_catalogue {

using veltaro::ProjectModel;
namespace app = veltaro::app;

struct Entry {
  QString name;
  // The window, made on `model`; its parent (when it has one) is owned by `keep`.
  std::function<QWidget*(ProjectModel& model, std::vector<std::unique_ptr<QWidget>>& keep)> make;
  int topic = 0;  // the help topic F1 opens; 0: none of its own
};

// A model with an outdoor area and a few placements, so that the editors have rows to show.
inline std::unique_ptr<ProjectModel> Model() {
  auto model = std::make_unique<ProjectModel>();
  model->OutdoorAreaWidth = 30.0f;
  model->OutdoorAreaLength = 20.0f;
  for (veltaro::CalcKind kind :
       {veltaro::CalcKind::IndoorPointByPoint, veltaro::CalcKind::CustomArea,
        veltaro::CalcKind::BuildingExterior}) {
    veltaro::PlacementList& list = model->List(kind);
    list.Count = 2;
    for (int i = 0; i < 2; ++i) {
      list[i].x = 1.0f + static_cast<float>(i);
      list[i].y = 1.0f;
      list[i].MountingHeight = 2.5f;
      list[i].Slot = static_cast<std::uint8_t>(veltaro::Info(kind).firstSlot);
    }
  }
  return model;
}

// A filled sheet of 3 x 3 points over a 30 m x 20 m area, one point not measured, against its
// design.
inline app::MeasurementComparisonWindow::Shown Comparison() {
  app::MeasurementComparisonWindow::Shown shown;
  veltaro::SiteSheet& design = shown.design;
  design.kind = veltaro::CalcKind::CustomArea;
  design.projectName = "Harbour";
  design.caption = "Custom Horizontal Area (Outdoor)";
  design.width = 30.0;
  design.height = 20.0;
  design.columns = 3;
  design.rows = 3;
  for (int k = 0; k < 9; ++k)
    design.points.push_back(
        {k + 1, 5.0 + 10.0 * (k % 3), 10.0 / 3.0 * (1 + 2 * (k / 3)), 20.0 + k});
  shown.sheet.measured.assign(9, 21.0);
  shown.sheet.measured[4].reset();
  shown.sheet.messages = {"filled.csv line 6: point 5 has no measured value"};
  shown.comparison = veltaro::CompareMeasurements(design, shown.sheet, nullptr).value();
  shown.sheetPath = "/p/filled.csv";
  return shown;
}

inline QPrinter& Printer() {
  static QPrinter printer;
  return printer;
}

template <class W>
QWidget* Own(std::vector<std::unique_ptr<QWidget>>& keep, W* w) {
  keep.emplace_back(w);
  return w;
}

inline std::vector<Entry> Windows() {
  using Keep = std::vector<std::unique_ptr<QWidget>>;
  return {
      {"about box", [](ProjectModel&, Keep& k) { return Own(k, new app::AboutBox); }, 1},
      {"new project box",
       [](ProjectModel&, Keep& k) {
         app::NewProjectBox::Hooks hooks;
         hooks.historyCaptions = [] {
           return QStringList{QStringLiteral("&1: /p/Harbour.KRV"),
                              QStringLiteral("&2: /p/Quay.KRV"), QString(), QString()};
         };
         return Own(k, new app::NewProjectBox(std::move(hooks)));
       },
       2},
      {"indoor or outdoor box",
       [](ProjectModel&, Keep& k) { return Own(k, new app::IndoorOutdoorBox("Harbour")); }, 3},
      {"room dialog", [](ProjectModel& m, Keep& k) { return Own(k, new app::RoomDialog(m)); }, 4},
      {"quick layout",
       [](ProjectModel& m, Keep& k) { return Own(k, new app::QuickLayoutDialog(m)); }, 5},
      {"point-by-point editor",
       [](ProjectModel& m, Keep& k) { return Own(k, new app::PointByPointEditor(m)); }, 6},
      {"point-by-point editor with a camera",
       [](ProjectModel& m, Keep& k) {
         // The camera's fields are the most the editor shows for a quantity.
         m.QuantityOf(veltaro::CalcKind::IndoorPointByPoint).Kind =
             veltaro::CalculatedQuantity::CameraIlluminance;
         return Own(k, new app::PointByPointEditor(m));
       },
       6},
      {"array dialog",
       [](ProjectModel& m, Keep& k) {
         // Opened from the editor: its topic is the editor's.
         QWidget* editor = Own(k, new app::PointByPointEditor(m));
         auto* dialog = new app::LuminaireArrayDialog(m.RoomWidth, m.RoomLength, editor);
         dialog->setStart(1.0, 1.0);
         return static_cast<QWidget*>(dialog);
       },
       6},
      {"glare observers dialog",
       [](ProjectModel& m, Keep& k) {
         // Opened from the editor: its topic is the editor's.
         QWidget* editor = Own(k, new app::PointByPointEditor(m));
         return static_cast<QWidget*>(new app::GlareObserversDialog(
             {{1.0f, 2.0f, 90.0f, true}}, m.RoomWidth, m.RoomLength, editor));
       },
       6},
      {"type dialog",
       [](ProjectModel& m, Keep& k) {
         QWidget* editor = Own(k, new app::PointByPointEditor(m));
         auto* dialog = new app::LuminaireTypeDialog(editor);
         dialog->setItems({"1 - a.ies", "2 - b.ies", "3 - ", "4 - "});
         dialog->setItemIndex(0);
         return static_cast<QWidget*>(dialog);
       },
       6},
      {"configuration",
       [](ProjectModel& m, Keep& k) { return Own(k, new app::ConfigureDialog(m)); }, 15},
      {"requirements",
       [](ProjectModel&, Keep& k) {
         return Own(k, new app::RequirementsDialog(veltaro::CalcKind::IndoorPointByPoint, {}));
       },
       15},
      {"project description",
       [](ProjectModel& m, Keep& k) {
         return Own(k, new app::ProjectDescriptionDialog(m, nullptr));
       },
       14},
      {"which court",
       [](ProjectModel&, Keep& k) {
         return Own(k, new app::WhichCourtBox({"1 - Top Court", "2 - Bottom Court"}));
       },
       8},
      {"progress indicator", [](ProjectModel&, Keep& k) { return Own(k, new app::ProgressWindow); },
       0},
      {"outdoor type",
       [](ProjectModel& m, Keep& k) { return Own(k, new app::OutdoorTypeDialog(m)); }, 7},
      {"sports field",
       [](ProjectModel& m, Keep& k) { return Own(k, new app::SportsFieldDialog(m)); }, 8},
      {"custom area",
       [](ProjectModel& m, Keep& k) {
         return Own(k, new app::CustomAreaDialog(m, m.OutdoorAreaLength, m.OutdoorAreaWidth));
       },
       11},
      {"building wall",
       [](ProjectModel& m, Keep& k) {
         auto* dialog = new app::CustomAreaDialog(m, 30.0f, 20.0f);
         dialog->RelabelForBuildingWall();
         return Own(k, dialog);
       },
       12},
      {"outdoor editor",
       [](ProjectModel& m, Keep& k) {
         m.OutDoorType = veltaro::OutdoorType::CustomArea;
         veltaro::AdoptCustomArea(m);
         return Own(k, new app::OutdoorPlacementEditor(m));
       },
       9},
      {"outdoor editor with a camera",
       [](ProjectModel& m, Keep& k) {
         m.OutDoorType = veltaro::OutdoorType::CustomArea;
         veltaro::AdoptCustomArea(m);
         m.QuantityOf(veltaro::CalcKind::CustomArea).Kind =
             veltaro::CalculatedQuantity::CameraIlluminance;
         return Own(k, new app::OutdoorPlacementEditor(m));
       },
       9},
      {"building editor",
       [](ProjectModel& m, Keep& k) {
         m.OutDoorType = veltaro::OutdoorType::BuildingExterior;
         veltaro::AdoptBuildingWall(m);
         return Own(k, new app::BuildingExteriorEditor(m));
       },
       13},
      {"roadway", [](ProjectModel& m, Keep& k) { return Own(k, new app::RoadwayDialog(m, {})); },
       10},
      {"luminaire data sheet",
       [](ProjectModel& m, Keep& k) {
         // Opened from the roadway dialog: its topic is the roadway's.
         QWidget* roadway = Own(k, new app::RoadwayDialog(m, {}));
         veltaro::SlotPhotometry slot;
         (void)veltaro::ReadPhotometricFile(slot, VELTARO_TEST_DATA_DIR "/ies/basic_1995.ies");
         return static_cast<QWidget*>(new app::LuminaireDataSheetWindow(slot, {}, roadway));
       },
       10},
      {"road lighting",
       [](ProjectModel&, Keep& k) {
         return Own(k, new app::RoadLightingWindow(
                           nullptr, veltaro::Message::Error("No Luminaires in Outdoor Project!")));
       },
       10},
      {"measurement comparison",
       [](ProjectModel&, Keep& k) {
         return Own(k, new app::MeasurementComparisonWindow(Comparison(), nullptr));
       },
       17},
      {"print details",
       [](ProjectModel& m, Keep& k) {
         return Own(k, new app::PrintDetailsDialog(m, Printer(), nullptr));
       },
       16},
      {"help viewer",
       [](ProjectModel&, Keep& k) {
         auto* viewer = new app::HelpViewer;
         viewer->setAttribute(Qt::WA_DeleteOnClose, false);
         viewer->ShowTopic(6);
         return Own(k, viewer);
       },
       0},
      {"main window", [](ProjectModel&, Keep& k) { return Own(k, new app::MainWindow); }, 1},
  };
}

}  // namespace window_catalogue
