#include "engine/road/RoadInventory.h"

#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

namespace veltaro {

namespace {

using namespace inventory;

constexpr std::array<std::string_view, 13> kOwnColumns{
    kId,   kArrangement, kRoadWidth, kLanes,   kSpacing, kHeight,           kArm,
    kTilt, kPhotometry,  kLumens,    kSurface, kClass,   kMaintenanceFactor};

struct ArrangementName {
  std::string_view name;
  RoadwayArrangement arrangement;
};
constexpr std::array<ArrangementName, 4> kArrangements{{
    {"single", RoadwayArrangement::SingleSide},
    {"opposite", RoadwayArrangement::Opposite},
    {"stagger", RoadwayArrangement::Stagger},
    {"double-arm", RoadwayArrangement::DoubleArm},
}};

bool SameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The columns of the table that the inventory reads, each nullopt where the table lacks it.
struct Columns {
  std::optional<size_t> id, arrangement, roadWidth, lanes, spacing, height, arm, tilt, photometry,
      lumens, surface, lightingClass, maintenanceFactor;
};

class RowReader {
 public:
  RowReader(const CsvTable& table, size_t row) : table_(table), row_(row) {}

  // The cell as a number; a column the table lacks, or an empty cell, gives `absent`.
  Result<std::optional<double>> Optional(std::optional<size_t> column) const {
    if (!column || table_.IsEmpty(row_, *column)) return std::optional<double>();
    Result<double> v = table_.Number(row_, *column);
    if (!v) return v.message();
    return std::optional<double>(v.value());
  }
  Result<double> Required(size_t column) const { return table_.Number(row_, column); }
  std::string Text(std::optional<size_t> column) const {
    return column ? table_.Cell(row_, *column) : std::string();
  }
  Message At(size_t column, std::string_view text) const {
    return Message::Error(std::string(text))
        .WithDetail(table_.Where(row_, column) + ": '" + table_.Cell(row_, column) + "'");
  }

 private:
  const CsvTable& table_;
  size_t row_;
};

Result<RoadSegment> ReadSegment(const CsvTable& table, size_t row, const Columns& c,
                                const std::string& folder, const std::string& luminaire) {
  const RowReader cell(table, row);
  RoadSegment s;
  RoadwaySettings& r = s.road;

  const std::string arrangement = cell.Text(c.arrangement);
  bool known = false;
  for (const ArrangementName& a : kArrangements)
    if (SameWithoutCase(arrangement, a.name)) {
      r.Arrangement = a.arrangement;
      known = true;
    }
  if (!known) return cell.At(*c.arrangement, kUnknownArrangementName);

  // The lengths as the project stores them, in single precision.
  const auto length = [&](size_t column, float& out) -> std::optional<Message> {
    Result<double> v = cell.Required(column);
    if (!v) return v.message();
    out = static_cast<float>(v.value());
    return std::nullopt;
  };
  const auto optionalLength = [&](std::optional<size_t> column,
                                  float& out) -> std::optional<Message> {
    Result<std::optional<double>> v = cell.Optional(column);
    if (!v) return v.message();
    out = static_cast<float>(v.value().value_or(0.0));
    return std::nullopt;
  };
  if (auto m = length(*c.roadWidth, r.LaneWidth)) return *m;
  if (auto m = length(*c.spacing, r.Spacing)) return *m;
  if (auto m = length(*c.height, r.MountingHeight)) return *m;
  if (auto m = optionalLength(c.arm, r.ArmLength)) return *m;
  if (auto m = optionalLength(c.tilt, r.Tilt)) return *m;

  Result<double> lanes = cell.Required(*c.lanes);
  if (!lanes) return lanes.message();
  if (lanes.value() != std::floor(lanes.value()) || std::fabs(lanes.value()) > 1e6)
    return cell.At(*c.lanes, kLanesNotWhole);
  s.description.Lanes = static_cast<int>(lanes.value());

  const std::string surface = cell.Text(c.surface);
  if (!surface.empty()) {
    if (!StandardSurfaceQ0(surface)) return cell.At(*c.surface, kUnknownSurfaceName);
    s.description.Surface = surface;
    for (char& ch : s.description.Surface)
      ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  s.description.LightingClass = cell.Text(c.lightingClass);
  if (Status ok = CheckRoadDescription(s.description); !ok) return ok.message;

  Result<std::optional<double>> mf = cell.Optional(c.maintenanceFactor);
  if (!mf) return mf.message();
  if (mf.value()) {
    const double v = *mf.value();
    if (!(v > 0.0 && v <= 1.0)) return cell.At(*c.maintenanceFactor, kMaintenanceFactorOutOfRange);
    s.maintenanceFactor = static_cast<float>(v);
  }

  if (!luminaire.empty()) {
    s.photometry = luminaire;
  } else {
    Result<std::optional<double>> lumens = cell.Optional(c.lumens);
    if (!lumens) return lumens.message();
    if (lumens.value()) {
      if (!(*lumens.value() > 0.0)) return cell.At(*c.lumens, kLumensNotPositive);
      s.lumens = static_cast<float>(*lumens.value());
    }
    const std::string named = cell.Text(c.photometry);
    if (named.empty())
      return Message::Error("No photometric file")
          .WithDetail(table.Where(row, *c.photometry) + ": the cell is empty");
    // A path of the table is data: only ever opened as a file, relative to the table's folder.
    const std::filesystem::path path(named);
    s.photometry = path.is_absolute() || folder.empty()
                       ? path.string()
                       : (std::filesystem::path(folder) / path).string();
  }

  if (Status ok = MakeRoadLong(r, s.description.Lanes); !ok) return ok.message;
  return s;
}

}  // namespace

Result<RoadInventory> ReadRoadInventory(const CsvTable& table, const std::string& folder,
                                        const std::string& luminaire) {
  Columns c;
  c.id = table.Column(kId);
  c.arrangement = table.Column(kArrangement);
  c.roadWidth = table.Column(kRoadWidth);
  c.lanes = table.Column(kLanes);
  c.spacing = table.Column(kSpacing);
  c.height = table.Column(kHeight);
  c.arm = table.Column(kArm);
  c.tilt = table.Column(kTilt);
  c.photometry = table.Column(kPhotometry);
  c.lumens = table.Column(kLumens);
  c.surface = table.Column(kSurface);
  c.lightingClass = table.Column(kClass);
  c.maintenanceFactor = table.Column(kMaintenanceFactor);

  std::vector<std::pair<std::string_view, bool>> needed{{kArrangement, c.arrangement.has_value()},
                                                        {kRoadWidth, c.roadWidth.has_value()},
                                                        {kLanes, c.lanes.has_value()},
                                                        {kSpacing, c.spacing.has_value()},
                                                        {kHeight, c.height.has_value()}};
  if (luminaire.empty()) needed.emplace_back(kPhotometry, c.photometry.has_value());
  for (const auto& [name, present] : needed)
    if (!present)
      return Message::Error("The inventory has no column \"" + std::string(name) + "\"")
          .WithDetail(table.source);

  RoadInventory out;
  std::vector<size_t> extraIndex;
  for (size_t i = 0; i < table.header.size(); ++i) {
    bool own = false;
    for (std::string_view name : kOwnColumns) own = own || table.header[i] == name;
    if (!own) {
      out.extraColumns.push_back(table.header[i]);
      extraIndex.push_back(i);
    }
  }
  out.rows.reserve(table.rows.size());
  for (size_t row = 0; row < table.rows.size(); ++row) {
    InventoryRow r;
    if (c.id) r.id = table.Cell(row, *c.id);
    if (c.lightingClass) r.lightingClass = table.Cell(row, *c.lightingClass);
    for (size_t i : extraIndex) r.extras.push_back(table.Cell(row, i));
    r.segment = ReadSegment(table, row, c, folder, luminaire);
    out.rows.push_back(std::move(r));
  }
  return out;
}

}  // namespace veltaro
