#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CsvTable.h"
#include "engine/core/Message.h"

namespace veltaro {

// The flux transfer factors of one standard room and reflectance set: of a lumen reaching the
// floor (FW), the walls (WW1: beyond the lumen itself) or the ceiling (CW), how much reaches the
// walls after the inter-reflections.
struct TransferFactors {
  double FW = 0.0;
  double WW1 = 0.0;
  double CW = 0.0;
};

// The two tables of the tabular glare method (data: glare/cie190-fgl.csv and glare/cie190-ft.csv):
// F_GL1..F_GL4 by room index, which share the downward flux of a luminaire out between the floor
// and the walls from its cumulative flux in the four cones of pi/2, pi, 3 pi/2 and 2 pi sr; and the
// transfer factors by reflectance set ("70/50/20": ceiling / walls / floor in per cent) and room
// (X across and Y along the line of sight, in multiples of H).
class Cie190Factors {
 public:
  static Result<Cie190Factors> Load();
  static Result<Cie190Factors> FromTables(const CsvTable& fgl, const CsvTable& ft);

  // F_GL1..4 at room index k, linear between the tabulated indices; none outside them.
  std::optional<std::array<double, 4>> Fgl(double k) const;
  // The transfer factors of a room of the table; none for any other.
  std::optional<TransferFactors> Ft(std::string_view reflectances, double x, double y) const;

 private:
  struct FglRow {
    double k;
    std::array<double, 4> f;
  };
  struct FtRow {
    std::string reflectances;
    double x;
    double y;
    TransferFactors t;
  };
  std::vector<FglRow> fgl_;
  std::vector<FtRow> ft_;
};

}  // namespace veltaro
