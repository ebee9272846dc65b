#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/CsvTable.h"
#include "engine/core/Message.h"

namespace veltaro {

// The Guth position index p: how much less a glare source troubles the eye the further it lies from
// the line of sight. T is the source's distance across the line of sight, H its height above the
// eye and R its distance along the line of sight. The table is data (glare/guth-position-index.csv,
// rows T/R, columns H/R) read by bilinear interpolation; where it has no value there is none, and
// no formula stands in for it.
class GuthPositionIndex {
 public:
  // The table of the data folder.
  static Result<GuthPositionIndex> Load();
  // A table read already: first column T/R (named T_over_R), then one column per H/R named
  // H_over_R_<value>, both ascending; an empty cell is not tabulated.
  static Result<GuthPositionIndex> FromTable(const CsvTable& table);

  // p at T/R = tOverR and H/R = hOverR; none outside the table or where a cell the interpolation
  // needs (one with a weight above 0) is not tabulated. T/R counts by its magnitude.
  std::optional<double> At(double tOverR, double hOverR) const;

  const std::string& Source() const { return source_; }

 private:
  std::string source_;
  std::vector<double> t_;  // T/R of the rows
  std::vector<double> h_;  // H/R of the columns
  std::vector<double> p_;  // row by row; NaN where not tabulated
};

}  // namespace veltaro
