#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// The beam (50 % of the plane's maximum) and field (10 %) angles of one plane through the axis.
struct PlaneSpread {
  std::string plane;  // "C0-C180", "C90-C270", "C37.5-C217.5"; "V" or "H" for Type B
  double beam = 0.0;  // degrees
  double field = 0.0;
};

// What a data sheet tells of a photometric file, the file's own lumens (LumenScale not applied).
struct LuminaireFigures {
  double LampFlux = 0.0;                   // lamps x lumens per lamp as the file states them
  double LuminaireFlux = 0.0;              // the table's flux
  bool AbsolutePhotometry = false;         // the file gives the luminaire's own intensities
  std::optional<double> LightOutputRatio;  // per cent; only for relative photometry
  double DownwardFraction = 0.0;           // of the luminaire flux, 0..1
  double UpwardFraction = 0.0;
  std::optional<double> Efficacy;  // luminaire lm per W, where the file gives watts
  double InputWatts = 0.0;
  double PeakIntensity = 0.0;  // cd
  double PeakC = 0.0;          // Type C/A: C and gamma of the peak; Type B: H and V
  double PeakGamma = 0.0;
  std::vector<PlaneSpread> Spreads;
  // CIE flux code N1..N5: per cent of the downward flux within 41.4, 60 and 75.5 degrees of
  // nadir (the cones of pi/2, pi and 3 pi/2 sr), the downward share of the luminaire flux, and the
  // downward flux over the lamps' (the luminaire's own flux for absolute photometry).
  std::array<int, 5> CieFluxCode{};
  std::array<double, 18> ZonalLumens{};  // zone k: gamma 10k to 10(k + 1) degrees
  // The luminous opening as the file gives it, metres; a negative width is LM-63's round
  // opening of that diameter.
  double Length = 0.0;
  double Width = 0.0;
  double Height = 0.0;
  std::string
      Opening;  // "0.6 x 0.25 m, height 0.1 m", "round, 0.2 m across, height 0 m", "a point"
  int PhotometricType = 1;
  std::string TypeName;
  int Symmetry = 0;
  std::string SymmetryName;

  std::string CieFluxCodeText() const;  // "96 100 100 100 80"
};

// The figures of a completed file.
LuminaireFigures ComputeLuminaireFigures(const SlotPhotometry& slot);

}  // namespace veltaro
