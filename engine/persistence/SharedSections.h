#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "engine/core/CodedValues.h"

namespace veltaro {

// The keys that project files and the settings file both carry, in the same sections, keys and
// order, each with its one default: the diagram options of the General section, and the print
// options and the reflectances. `Keys` is a KeyReader over a ProjectModel or a KeyWriter over a
// const one; a new key is one line here.
template <class Keys, class Model>
void DiagramOptionKeys(Keys& keys, Model& m) {
  keys.Bool("General", "IsoLShade", false, m.IsoLShade);
  keys.Bool("General", "IsoLGrey", false, m.IsoLGrey);
  keys.Bool("General", "3DLuxWebPlot", true, m.LuxWebPlot3D);
  keys.Bool("General", "IsoLuxPlot", true, m.IsoLuxPlot);
  keys.Bool("General", "LuxGridPlot", true, m.LuxGridPlot);
  keys.Bool("General", "DrawSportsDims", false, m.DrawSportsDims);
  keys.Bool("General", "CIEOrient", false, m.CIEOrient);
}

// A real of the model with its key and default, for tables that a rule walks too. `Real` is
// float or const float, as the model is.
template <class Real>
struct RealKey {
  const char* key;
  const char* defaultText;
  Real& value;
};
template <class Model>
using RealKeyOf = RealKey<std::remove_reference_t<decltype((std::declval<Model&>().RoomLength))>>;

// The reflectances, for the project reader's rule on them too.
template <class Model>
auto ReflectanceKeys(Model& m) {
  return std::array<RealKeyOf<Model>, 3>{{{"Ceiling", "0.8", m.CeilingReflectance},
                                          {"Floor", "0.2", m.FloorReflectance},
                                          {"Walls", "0.5", m.WallsReflectance}}};
}

// The room's dimensions; the settings file keeps them in General, a project in Indoor. In the
// order of the room dialog, which its rules name the fields by.
template <class Model>
auto RoomKeys(Model& m) {
  return std::array<RealKeyOf<Model>, 4>{{{"RoomLength", "6.0", m.RoomLength},
                                          {"RoomWidth", "4.0", m.RoomWidth},
                                          {"CeilingHeight", "2.7", m.CeilingHeight},
                                          {"WorkPlaneHeight", "0.7", m.WorkPlaneHeight}}};
}

// Which views the building editor shows.
template <class Keys, class Model>
void BuildingViewKeys(Keys& keys, Model& m) {
  keys.Bool("Building", "TopView", true, m.Building.TopView);
  keys.Bool("Building", "SideView", true, m.Building.SideView);
}

template <class Keys, class Model>
void PrintAndReflectanceKeys(Keys& keys, Model& m) {
  keys.Bool("Print", "3DLuxWebPrint", true, m.LuxWebPrint3D);
  keys.Bool("Print", "IsoLuxPrint", true, m.IsoLuxPrint);
  keys.Bool("Print", "LuxGridPrint", true, m.LuxGridPrint);
  keys.Bool("Print", "IsoLShowLum", true, m.IsoLShowLum);
  keys.Bool("Print", "IsoLDrawSports", true, m.IsoLDrawSports);
  keys.Coded8("Print", "IsoLLumType", LuminaireMarker::HorizontalRectangles, m.IsoLLumType);
  keys.Bool("Print", "CoverPrint", false, m.CoverPrint);
  keys.Bool("Print", "ContentsPrint", false, m.ContentsPrint);
  keys.Bool("Print", "SchedulePrint", false, m.SchedulePrint);
  keys.Bool("Print", "SummaryPrint", false, m.SummaryPrint);
  keys.Bool("Print", "PlanPrint", false, m.PlanPrint);

  for (const auto& r : ReflectanceKeys(m)) keys.Real("Reflectances", r.key, r.defaultText, r.value);
}

}  // namespace veltaro
