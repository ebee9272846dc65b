#include "engine/glare/Cie190Factors.h"

#include <cmath>

#include "engine/core/DataFiles.h"

namespace veltaro {

namespace {

Message Unusable(const CsvTable& table, const std::string& why) {
  return Message::Error("The glare factor table cannot be used")
      .WithDetail(table.source + ": " + why);
}

Result<CsvTable> ReadData(const char* relative) {
  const auto path = FindDataFile(relative);
  if (!path) return path.message();
  return ReadCsvTable(path.value());
}

// The columns named, in that order, or the message naming the first one missing.
Result<std::vector<size_t>> Columns(const CsvTable& table,
                                    std::initializer_list<const char*> names) {
  std::vector<size_t> out;
  for (const char* name : names) {
    const auto c = table.Column(name);
    if (!c) return Unusable(table, std::string("it has no column ") + name);
    out.push_back(*c);
  }
  return out;
}

}  // namespace

Result<Cie190Factors> Cie190Factors::Load() {
  const auto fgl = ReadData("glare/cie190-fgl.csv");
  if (!fgl) return fgl.message();
  const auto ft = ReadData("glare/cie190-ft.csv");
  if (!ft) return ft.message();
  return FromTables(fgl.value(), ft.value());
}

Result<Cie190Factors> Cie190Factors::FromTables(const CsvTable& fgl, const CsvTable& ft) {
  Cie190Factors f;
  const auto gc = Columns(fgl, {"room_index_k", "F_GL1", "F_GL2", "F_GL3", "F_GL4"});
  if (!gc) return gc.message();
  for (size_t r = 0; r < fgl.rows.size(); ++r) {
    FglRow row{};
    for (size_t k = 0; k < 5; ++k) {
      const auto v = fgl.Number(r, gc.value()[k]);
      if (!v) return v.message();
      (k == 0 ? row.k : row.f[k - 1]) = v.value();
    }
    if (!f.fgl_.empty() && !(row.k > f.fgl_.back().k))
      return Unusable(fgl, fgl.Where(r, gc.value()[0]) + ": the room indices must ascend");
    f.fgl_.push_back(row);
  }
  if (f.fgl_.empty()) return Unusable(fgl, "it has no rows");
  const auto tc = Columns(ft, {"reflectances_ceiling_walls_plane", "room_X_in_H", "room_Y_in_H",
                               "FT_FW", "FT_WW1", "FT_CW"});
  if (!tc) return tc.message();
  for (size_t r = 0; r < ft.rows.size(); ++r) {
    FtRow row{ft.Cell(r, tc.value()[0]), 0.0, 0.0, {}};
    double* targets[5] = {&row.x, &row.y, &row.t.FW, &row.t.WW1, &row.t.CW};
    for (size_t k = 0; k < 5; ++k) {
      const auto v = ft.Number(r, tc.value()[k + 1]);
      if (!v) return v.message();
      *targets[k] = v.value();
    }
    f.ft_.push_back(std::move(row));
  }
  return f;
}

std::optional<std::array<double, 4>> Cie190Factors::Fgl(double k) const {
  // The table gives its indices to two decimals (1.33 for 4/3); a room index within half of that
  // reads the row itself.
  constexpr double kSameIndex = 0.005;
  for (const FglRow& row : fgl_)
    if (std::fabs(k - row.k) <= kSameIndex) return row.f;
  for (size_t i = 0; i + 1 < fgl_.size(); ++i) {
    if (k > fgl_[i].k && k < fgl_[i + 1].k) {
      const double t = (k - fgl_[i].k) / (fgl_[i + 1].k - fgl_[i].k);
      std::array<double, 4> out{};
      for (size_t j = 0; j < 4; ++j) out[j] = fgl_[i].f[j] + t * (fgl_[i + 1].f[j] - fgl_[i].f[j]);
      return out;
    }
  }
  return std::nullopt;
}

std::optional<TransferFactors> Cie190Factors::Ft(std::string_view reflectances, double x,
                                                 double y) const {
  for (const FtRow& row : ft_)
    if (row.reflectances == reflectances && row.x == x && row.y == y) return row.t;
  return std::nullopt;
}

}  // namespace veltaro
