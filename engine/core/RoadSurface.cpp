#include "engine/core/RoadSurface.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "engine/core/DataFiles.h"

namespace veltaro {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

Message NotTable(const std::string& source, std::string why) {
  return Message::Error(std::string(kSurfaceNotTable)).WithDetail(source + ": " + std::move(why));
}

// The interval [i, i + 1] of an ascending axis that holds v, and v's fraction within it.
template <size_t N>
bool Locate(const std::array<double, N>& axis, double v, int& i, double& f) {
  if (!(v >= axis[0]) || v > axis[N - 1]) return false;
  int k = 0;
  while (k + 2 < static_cast<int>(N) && v > axis[static_cast<size_t>(k) + 1]) ++k;
  i = k;
  const double lo = axis[static_cast<size_t>(k)];
  const double hi = axis[static_cast<size_t>(k) + 1];
  f = (v - lo) / (hi - lo);
  return true;
}

}  // namespace

std::optional<double> StandardSurfaceQ0(std::string_view name) {
  for (const StandardSurface& s : kStandardSurfaces)
    if (SameName(s.name, name)) return s.q0;
  return std::nullopt;
}

Result<RoadSurface> RoadSurface::FromTable(const CsvTable& table, std::string name, double q0) {
  if (!(q0 > 0.0)) return Message::Error(std::string(kQ0NotPositive));
  if (table.header.size() != kColumns + 1)
    return NotTable(table.source,
                    "it has " + std::to_string(table.header.size() - 1) + " columns of beta");
  if (table.rows.size() != kRows)
    return NotTable(table.source,
                    "it has " + std::to_string(table.rows.size()) + " rows of tan epsilon");
  RoadSurface s;
  s.name_ = std::move(name);
  s.q0_ = q0;
  constexpr std::string_view kBetaPrefix = "beta_";
  for (int c = 0; c < kColumns; ++c) {
    const std::string& h = table.header[static_cast<size_t>(c) + 1];
    const std::string_view digits =
        h.starts_with(kBetaPrefix) ? std::string_view(h).substr(kBetaPrefix.size()) : "";
    CsvTable one{table.source, {"beta"}, {{std::string(digits)}}, {1}};
    const Result<double> value = one.Number(0, 0);
    if (!value) return NotTable(table.source, "column " + h + " does not name a beta in degrees");
    const double beta = value.value();
    if (c > 0 && !(beta > s.beta_[static_cast<size_t>(c) - 1]))
      return NotTable(table.source, "the beta columns do not ascend at " + h);
    s.beta_[static_cast<size_t>(c)] = beta;
  }
  for (int r = 0; r < kRows; ++r) {
    const size_t row = static_cast<size_t>(r);
    const Result<double> t = table.Number(row, 0);
    if (!t) return Message::Error(std::string(kSurfaceNotTable)).WithDetail(t.message().text);
    if (r > 0 && !(t.value() > s.tanEpsilon_[row - 1]))
      return NotTable(table.source, "the tan epsilon rows do not ascend at line " +
                                        std::to_string(table.lines[row]));
    s.tanEpsilon_[row] = t.value();
    for (int c = 0; c < kColumns; ++c) {
      const size_t column = static_cast<size_t>(c) + 1;
      double& cell = s.r_[row * kColumns + static_cast<size_t>(c)];
      if (table.IsEmpty(row, column)) {
        cell = -1.0;
        continue;
      }
      const Result<double> v = table.Number(row, column);
      if (!v) return Message::Error(std::string(kSurfaceNotTable)).WithDetail(v.message().text);
      if (v.value() < 0.0) return NotTable(table.source, table.Where(row, column) + " is negative");
      cell = v.value();
    }
  }
  if (s.tanEpsilon_[0] != 0.0 || s.beta_[0] != 0.0)
    return NotTable(table.source, "the table must start at tan epsilon 0 and beta 0");
  if (!(s.Cell(0, 0) > 0.0))
    return NotTable(table.source, "r at tan epsilon 0 must be tabulated and above 0");
  return s;
}

Result<RoadSurface> RoadSurface::WithQ0(double q0) const {
  if (!(q0 > 0.0)) return Message::Error(std::string(kQ0NotPositive));
  RoadSurface s = *this;
  const double f = q0 / q0_;
  for (double& cell : s.r_)
    if (cell >= 0.0) cell *= f;
  s.q0_ = q0;
  return s;
}

std::optional<double> RoadSurface::Coefficient(double betaDeg, double tanEpsilon) const {
  double beta = std::fmod(std::fabs(betaDeg), 360.0);
  if (beta > 180.0) beta = 360.0 - beta;
  int i = 0, j = 0;
  double ft = 0.0, fb = 0.0;
  if (!Locate(tanEpsilon_, tanEpsilon, i, ft) || !Locate(beta_, beta, j, fb)) return std::nullopt;
  const double w[4] = {(1.0 - ft) * (1.0 - fb), (1.0 - ft) * fb, ft * (1.0 - fb), ft * fb};
  const double c[4] = {Cell(i, j), Cell(i, j + 1), Cell(i + 1, j), Cell(i + 1, j + 1)};
  double r = 0.0;
  for (int k = 0; k < 4; ++k) {
    if (w[k] == 0.0) continue;
    if (c[k] < 0.0) return std::nullopt;  // an untabulated cell would weigh in
    r += w[k] * c[k];
  }
  return r;
}

double RoadSurface::S1() const {
  const std::optional<double> r2 = Coefficient(0.0, 2.0);
  return r2 ? *r2 / Cell(0, 0) : 0.0;
}

Result<RoadSurface> LoadRoadSurface(std::string_view nameOrFile, double q0) {
  if (q0 < 0.0 || std::isnan(q0)) return Message::Error(std::string(kQ0NotPositive));
  const std::optional<double> standardQ0 = StandardSurfaceQ0(nameOrFile);
  std::string path;
  std::string name(nameOrFile);
  if (standardQ0) {
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    Result<std::string> found = FindDataFile("road-surfaces/" + name + ".csv");
    if (!found) return found.message();
    path = found.value();
  } else {
    if (!(q0 > 0.0)) return Message::Error(std::string(kQ0NotPositive));
    path = name;
    name = std::filesystem::path(path).filename().string();
  }
  Result<CsvTable> table = ReadCsvTable(path);
  if (!table) return table.message();
  Result<RoadSurface> surface =
      RoadSurface::FromTable(table.value(), name, standardQ0 ? *standardQ0 : q0);
  if (!surface || !standardQ0 || q0 == 0.0 || q0 == *standardQ0) return surface;
  return surface->WithQ0(q0);
}

}  // namespace veltaro
