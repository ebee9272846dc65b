#pragma once

#include <array>
#include <string>
#include <vector>

namespace veltaro {

// One set of lamps of a EULUMDAT file. The first set is the equipment the intensity table was
// measured with; further sets are alternative equipment.
struct EulumdatLampSet {
  int NumLamps = 1;  // negative: absolute photometry, TotalFlux is the luminaire's flux
  std::string LampType;
  float TotalFlux = 0.0f;  // lumens of all lamps of the set together
  std::string ColourTemperature;
  std::string ColourRendering;
  float Watts = 0.0f;  // including the ballast
};

// The header of a EULUMDAT file as the file gives it: what a user should know about the
// luminaire beyond its intensity table, and what a conversion carries over. No calculation reads
// it. Texts are UTF-8 whatever the file's encoding; lengths are millimetres, ratios per cent.
struct EulumdatHeader {
  std::string Company;  // company, data bank, version
  int Ityp = 0;         // 1 point source rotationally symmetric, 2 linear, 3 other point source
  int Isym = 0;         // 0 none, 1 vertical axis, 2 C0-C180, 3 C90-C270, 4 both planes
  int Mc = 0;           // C-planes in the full circle
  float Dc = 0.0f;      // their spacing; 0 when uneven
  int Ng = 0;           // intensities per plane
  float Dg = 0.0f;      // their spacing; 0 when uneven
  std::string ReportNumber;
  std::string LuminaireName;
  std::string LuminaireNumber;
  std::string FileName;  // as written inside the file
  std::string DateUser;
  float LuminaireLength = 0.0f;  // or diameter
  float LuminaireWidth = 0.0f;   // 0: round luminaire
  float LuminaireHeight = 0.0f;
  float LuminousLength = 0.0f;             // or diameter
  float LuminousWidth = 0.0f;              // 0: round luminous area
  std::array<float, 4> LuminousHeights{};  // in the planes C0, C90, C180, C270
  float DownwardFluxFraction = 0.0f;
  float LightOutputRatio = 0.0f;
  float ConversionFactor = 1.0f;
  float TiltDuringMeasurement = 0.0f;  // degrees
  std::vector<EulumdatLampSet> LampSets;
  std::array<float, 10> DirectRatios{};  // for room indices 0.6, 0.8, 1, 1.25, 1.5, 2, 2.5, 3, 4, 5
  std::vector<float> CAngles;            // all Mc C angles the file lists, stored or not

  bool AbsolutePhotometry() const { return !LampSets.empty() && LampSets.front().NumLamps < 0; }
};

}  // namespace veltaro
