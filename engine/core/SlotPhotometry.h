#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/EulumdatHeader.h"
#include "engine/core/TextLines.h"

namespace veltaro {

// The photometry of a luminaire slot: one photometric file in memory, IES or EULUMDAT, with what
// the user set for the slot (UserLumens). The tables are sized to the file: current LED files
// tabulate half- and one-degree steps, far beyond the old fixed 181 x 361 capacity.
struct SlotPhotometry {
  // Larger tables are refused; they are far beyond any real file and would only waste memory.
  static constexpr int kMaxVertAngles = 1801;
  static constexpr int kMaxHorzAngles = 3601;

  std::string FileName;   // full path; empty: the slot holds no file
  TextLines HeaderLines;  // every line before the TILT= line
  int NumLamps = 1;
  float LumensPerLamp = 1000.0f;
  float UserLumens = 1000.0f;
  float LumenScale = 1.0f;
  float CandelaMultiplier = 1.0f;
  int NumVertAngles = 0;
  int NumHorzAngles = 0;
  bool IsTypeB = false;
  bool IsMetres = false;
  float Length = 0.0f;
  float Width = 0.0f;
  float Height = 0.0f;
  float BallastFactor = 1.0f;
  // The ballast-lamp photometric factor, or in LM-63-2019 files the file-generation type.
  float FutureUseFactor = 1.0f;
  float InputWatts = 0.0f;
  std::vector<float> VertAngles;  // NumVertAngles entries, ascending
  std::vector<float> HorzAngles;  // NumHorzAngles entries, ascending
  int Symmetry = 0;
  // Candela[h * NumVertAngles + v]: intensity at HorzAngles[h], VertAngles[v], multiplier applied.
  std::vector<float> Candela;

  // Facts about the file that the photometric type and version imply; not used by calculations.
  int PhotometricType = 1;  // 1 Type C, 2 Type B, 3 Type A
  std::string Format;       // "LM-63-1986", "LM-63-1991", "LM-63-1995", "LM-63-2002", "LM-63-2019"
  bool LumensFromIntensities = false;  // the file gave -1 (absolute photometry)
  // What follows "TILT=" on the TILT line ("NONE", "INCLUDE" or a file name), and for INCLUDE the
  // tilt data written in the file: read and stepped over, not applied by any calculation.
  std::string Tilt;
  int TiltLampGeometry = 0;  // 1 vertical base up or down, 2 horizontal, 3 horizontal tilted
  std::vector<float> TiltAngles;
  std::vector<float> TiltFactors;

  // A EULUMDAT file's header; empty for an IES file. Format is "EULUMDAT" for such a file.
  EulumdatHeader Eulumdat;
  // What the user should be told about a file that reads (its stated light output ratio
  // contradicts its table); empty when there is nothing to tell.
  std::string Warning;

  bool HasFile() const { return !FileName.empty(); }
  float CandelaAt(int h, int v) const {
    return Candela[static_cast<size_t>(h) * static_cast<size_t>(NumVertAngles) +
                   static_cast<size_t>(v)];
  }
  const float* CandelaRow(int h) const {
    return Candela.data() + static_cast<size_t>(h) * static_cast<size_t>(NumVertAngles);
  }
};

}  // namespace veltaro
