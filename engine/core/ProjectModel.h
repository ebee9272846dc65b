#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/CalcKind.h"
#include "engine/core/CalculationQuantity.h"
#include "engine/core/CodedValues.h"
#include "engine/core/CourtAnswers.h"
#include "engine/core/GlareObserverPlacement.h"
#include "engine/core/IsoLuxLevelChoice.h"
#include "engine/core/LuminairePlacement.h"
#include "engine/core/LuxGrid.h"
#include "engine/core/MaintenanceFactorParts.h"
#include "engine/core/Requirements.h"
#include "engine/core/RoadDescription.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// The 34 slots, numbered 1 to 34 as the calculation kinds own them.
class PhotometrySlots {
 public:
  static constexpr int kCount = 34;
  SlotPhotometry& operator[](int slot) { return slots_[Index(slot)]; }
  const SlotPhotometry& operator[](int slot) const { return slots_[Index(slot)]; }

 private:
  // Slot numbers come from the kinds' tables and from placements the readers have checked.
  static size_t Index(int slot) {
    VELTARO_ASSERT(slot >= 1 && slot <= kCount);
    return static_cast<size_t>(slot - 1);
  }

  std::array<SlotPhotometry, kCount> slots_{};
};

// Entries 1 to 4: placements of types 1 to 4 in PointLums; entry 5: the quick layout, always 1.
struct TypeCounts {
  std::array<std::uint8_t, 6> Count{0, 0, 0, 0, 0, 1};
  std::uint8_t& operator[](int i) { return Count[Index(i)]; }
  std::uint8_t operator[](int i) const { return Count[Index(i)]; }

 private:
  static size_t Index(int i) {
    VELTARO_ASSERT(i >= 0 && i <= 5);
    return static_cast<size_t>(i);
  }
};

// The start values below are those a project file gives when it lacks the key (the reader's and
// writer's tables in engine/persistence): a new project and a project that says nothing agree.
struct RoadwaySettings {
  RoadwayArrangement Arrangement = RoadwayArrangement::SingleSide;
  float IntsctnDistance = 5.0f;
  float MountingHeight = 8.0f;
  float ArmLength = 1.5f;
  float Spacing = 30.0f;
  float LaneWidth = 10.0f;
  float RoadLength = 60.0f;
  float Tilt = 0.0f;
  bool BeyondLeft = true;
  bool BeyondRight = true;
};

struct CustomAreaSettings {
  float Width = 30.0f;
  float Length = 20.0f;
};

struct BuildingSettings {
  float Width = 20.0f;
  float Height = 30.0f;
  bool TopView = true;
  bool SideView = true;
};

// The one project: everything the dialogs edit, the calculations read and the files store.
struct ProjectModel {
  // Room and indoor values.
  float RoomLength = 6.0f;
  float RoomWidth = 4.0f;
  float CeilingHeight = 2.7f;
  float WorkPlaneHeight = 0.7f;
  float CeilingReflectance = 0.8f;
  float WallsReflectance = 0.5f;
  float FloorReflectance = 0.2f;
  float MaintainanceFactor = 1.0f;
  // Where the user builds the maintenance factor from its parts, MaintainanceFactor is their
  // product (MaintenanceFactorOf), which every calculation reads as before.
  bool MaintenanceFromParts = false;
  MaintenanceFactorParts MaintenanceParts;
  float LuxLevel = 0.0f;
  bool IndoorQuickChosen = false;
  bool DirectCalcsOnly = false;
  InterReflectionModel InterReflections = InterReflectionModel::ZonalCavity;
  float RadiosityPatchSize = 0.0f;          // metres; 0 lets the patches follow the room
  bool RadiosityWorkPlaneReflects = false;  // the work plane stands in for the floor below it

  // Outdoor values.
  OutdoorType OutDoorType = OutdoorType::CustomArea;
  veltaro::SportsType SportsType = veltaro::SportsType::Tennis;
  bool SportsCalcCBA = false;
  int TennisNumCourts = 0;  // 0: no court chosen yet
  int BasketBallNumCourts = 0;
  int VolleyBallNumCourts = 0;
  CustomAreaSettings Custom;
  BuildingSettings Building;
  RoadwaySettings RoadWay;
  RoadDescription Road;  // the road lighting evaluation
  float OutdoorAreaWidth = 0.0f;
  float OutdoorAreaLength = 0.0f;

  // Calculation options.
  int xCalcs = 100;
  int yCalcs = 100;
  bool CIEOrient = false;

  // Display and print options.
  bool IsoLuxPlot = true;
  bool LuxWebPlot3D = true;  // "3DLuxWebPlot"
  bool LuxGridPlot = true;
  bool IsoLShade = false;
  bool IsoLGrey = false;
  bool DrawSportsDims = false;
  bool LuxWebPrint3D = true;  // "3DLuxWebPrint"
  bool IsoLuxPrint = true;
  bool LuxGridPrint = true;
  bool IsoLShowLum = true;
  bool IsoLDrawSports = true;
  // The report's pages of design data; a project without these keys prints none of them.
  bool CoverPrint = false;
  bool ContentsPrint = false;
  bool SchedulePrint = false;
  bool SummaryPrint = false;
  bool PlanPrint = false;
  LuminaireMarker IsoLLumType = LuminaireMarker::HorizontalRectangles;
  CourtAnswers PrintCourtAnswers;  // "Which Court?" as last answered for the report
  IsoLuxLevelChoice IsoLuxLevels;  // where the iso-lux contours are, on screen and in print

  // Project description and files.
  std::string Name = "Untitled";  // what a project file without a name gives
  std::string Model;
  std::vector<std::string> Misc;
  std::string Designer;  // who designed the lighting, for the report's cover
  std::string ProjectFileName;
  std::string PathToIESFiles;

  // Photometry and placements.
  PhotometrySlots Slots;
  std::array<PlacementList, kCalcKindCount> Lists{};
  TypeCounts Counts;
  // The point-by-point room's observers for its glare rating, besides those at its walls.
  std::vector<GlareObserverPlacement> GlareObservers;

  PlacementList& List(CalcKind kind) { return Lists[static_cast<size_t>(kind)]; }
  const PlacementList& List(CalcKind kind) const { return Lists[static_cast<size_t>(kind)]; }

  // The illuminance each kind calculates and the height of its grid (project keys of their own;
  // a project without them calculates the horizontal illuminance, as before).
  std::array<CalculationQuantity, kCalcKindCount> Quantities{};
  CalculationQuantity& QuantityOf(CalcKind kind) { return Quantities[static_cast<size_t>(kind)]; }
  const CalculationQuantity& QuantityOf(CalcKind kind) const {
    return Quantities[static_cast<size_t>(kind)];
  }

  // What each kind's calculation is required to reach, kept as chosen or typed (project keys of
  // their own; a project without them has no requirements).
  std::array<CalculationRequirements, kCalcKindCount> Requirements{};
  CalculationRequirements& RequirementsOf(CalcKind kind) {
    return Requirements[static_cast<size_t>(kind)];
  }
  const CalculationRequirements& RequirementsOf(CalcKind kind) const {
    return Requirements[static_cast<size_t>(kind)];
  }

  // By slot number: the file the project names for a slot whose file was not found or could not
  // be read (the slot then holds none), so that a refusal can name it; empty for the others.
  // Kept from the read, never written.
  std::array<std::string, PhotometrySlots::kCount + 1> UnreadPhotometryFiles{};
};

}  // namespace veltaro
