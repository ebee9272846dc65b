#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CsvTable.h"
#include "engine/core/Message.h"

namespace veltaro {

// The reduced luminance coefficients r(beta, tan epsilon) of a dry road surface, as the standard
// tables and the files of measured surfaces give them: 29 rows of tan epsilon (0 to 12) and 20
// columns of beta (0 to 180 degrees), each r x 10^4, an empty cell where nothing is tabulated.
class RoadSurface {
 public:
  static constexpr int kRows = 29;
  static constexpr int kColumns = 20;

  // The table of a file's text; refused, naming the file, unless it is 29 rows of tan epsilon by
  // 20 columns of beta, both ascending, with numbers of 0 or more where a cell is not empty.
  static Result<RoadSurface> FromTable(const CsvTable& table, std::string name, double q0);

  // The name (R3, or the file's) and the average luminance coefficient Q0 the table stands for.
  const std::string& Name() const { return name_; }
  double Q0() const { return q0_; }

  // The same surface with another Q0: every r scaled by q0 / Q0(). Refused for a q0 of 0 or less.
  Result<RoadSurface> WithQ0(double q0) const;

  // r at (beta in degrees, any sign, folded into 0 to 180; tan epsilon from 0 to 12), as the
  // table holds it (x 10^4), interpolated bilinearly. nullopt where a cell that would weigh in is
  // not tabulated, or tan epsilon lies beyond the table.
  std::optional<double> Coefficient(double betaDeg, double tanEpsilon) const;

  // S1 = r(0, 2) / r(0, 0), the surface's specularity descriptor.
  double S1() const;

  double TanEpsilon(int row) const { return tanEpsilon_[static_cast<size_t>(row)]; }
  double Beta(int column) const { return beta_[static_cast<size_t>(column)]; }
  // The cell as stored (x 10^4); negative where not tabulated.
  double Cell(int row, int column) const {
    return r_[static_cast<size_t>(row) * kColumns + static_cast<size_t>(column)];
  }

 private:
  std::string name_;
  double q0_ = 0.0;
  std::array<double, kRows> tanEpsilon_{};
  std::array<double, kColumns> beta_{};
  std::array<double, kRows * kColumns> r_{};
};

// The standard surfaces shipped in data/road-surfaces, with the Q0 of their class.
struct StandardSurface {
  std::string_view name;
  double q0;
};
inline constexpr std::array<StandardSurface, 6> kStandardSurfaces{{
    {"R1", 0.10},
    {"R2", 0.07},
    {"R3", 0.07},
    {"R4", 0.08},
    {"C1", 0.10},
    {"C2", 0.07},
}};

// The standard surface's Q0, or nullopt for a name that is none of them (compared without case).
std::optional<double> StandardSurfaceQ0(std::string_view name);

// Reads a surface: a standard name (R1 to R4, C1, C2) from the data tables, or a table file of a
// measured surface. A q0 of 0 means the standard's own (a file then needs one given); another
// value scales a standard table, and is the measured surface's own for a file.
Result<RoadSurface> LoadRoadSurface(std::string_view nameOrFile, double q0);

inline constexpr std::string_view kQ0NotPositive = "Q0 must be greater than 0.";
inline constexpr std::string_view kSurfaceNotTable =
    "The road surface table must hold 29 rows of tan epsilon by 20 columns of beta.";

}  // namespace veltaro
