#include "engine/glare/GuthPositionIndex.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/DataFiles.h"

namespace veltaro {

namespace {

constexpr const char* kFile = "glare/guth-position-index.csv";
constexpr const char* kRowColumn = "T_over_R";
constexpr const char* kColumnPrefix = "H_over_R_";

// The cell at index i of an ascending axis with x in [axis[i], axis[i+1]], and the fraction; the
// last cell for x on the last value.
bool Locate(const std::vector<double>& axis, double x, size_t& i, double& f) {
  if (axis.size() < 2 || !(x >= axis.front()) || !(x <= axis.back())) return false;
  i = 0;
  while (i + 2 < axis.size() && x > axis[i + 1]) ++i;
  f = (x - axis[i]) / (axis[i + 1] - axis[i]);
  return true;
}

bool Ascending(const std::vector<double>& v) {
  for (size_t k = 1; k < v.size(); ++k)
    if (!(v[k] > v[k - 1])) return false;
  return true;
}

}  // namespace

Result<GuthPositionIndex> GuthPositionIndex::Load() {
  const auto path = FindDataFile(kFile);
  if (!path) return path.message();
  const auto table = ReadCsvTable(path.value());
  if (!table) return table.message();
  return FromTable(table.value());
}

Result<GuthPositionIndex> GuthPositionIndex::FromTable(const CsvTable& table) {
  GuthPositionIndex g;
  g.source_ = table.source;
  const auto refuse = [&](const std::string& why) {
    return Message::Error("The position index table cannot be used")
        .WithDetail(table.source + ": " + why);
  };
  if (table.header.size() < 3 || table.header[0] != kRowColumn)
    return refuse("its first column must be T_over_R, followed by the H_over_R_ columns");
  const std::string prefix = kColumnPrefix;
  for (size_t c = 1; c < table.header.size(); ++c) {
    const std::string& name = table.header[c];
    char* end = nullptr;
    const double value =
        name.rfind(prefix, 0) == 0 ? std::strtod(name.c_str() + prefix.size(), &end) : 0.0;
    if (end == nullptr || *end != '\0' || end == name.c_str() + prefix.size())
      return refuse("column '" + name + "' does not name its H/R as H_over_R_<value>");
    g.h_.push_back(value);
  }
  if (!Ascending(g.h_)) return refuse("the H/R of the columns do not ascend");
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const auto t = table.Number(r, 0);
    if (!t) return t.message();
    g.t_.push_back(t.value());
    for (size_t c = 1; c < table.header.size(); ++c) {
      if (table.IsEmpty(r, c)) {
        g.p_.push_back(std::numeric_limits<double>::quiet_NaN());
        continue;
      }
      const auto p = table.Number(r, c);
      if (!p) return p.message();
      if (!(p.value() > 0.0)) return refuse(table.Where(r, c) + ": a position index is above 0");
      g.p_.push_back(p.value());
    }
  }
  if (g.t_.size() < 2 || !Ascending(g.t_)) return refuse("the T/R of the rows do not ascend");
  return g;
}

std::optional<double> GuthPositionIndex::At(double tOverR, double hOverR) const {
  size_t i = 0, j = 0;
  double ft = 0.0, fh = 0.0;
  if (!Locate(t_, std::fabs(tOverR), i, ft) || !Locate(h_, hOverR, j, fh)) return std::nullopt;
  const size_t n = h_.size();
  const double corners[4] = {p_[i * n + j], p_[i * n + j + 1], p_[(i + 1) * n + j],
                             p_[(i + 1) * n + j + 1]};
  const double weights[4] = {(1 - ft) * (1 - fh), (1 - ft) * fh, ft * (1 - fh), ft * fh};
  double p = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (weights[k] == 0.0) continue;
    if (std::isnan(corners[k])) return std::nullopt;
    p += weights[k] * corners[k];
  }
  return p;
}

}  // namespace veltaro
