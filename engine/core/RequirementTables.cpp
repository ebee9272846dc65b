#include "engine/core/RequirementTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "engine/core/DataFiles.h"

namespace veltaro {

namespace {

// A column of a table and the value it requires.
struct ValueColumn {
  std::string_view column;
  RequiredValue value;
};

constexpr std::array<ValueColumn, 6> kTaskColumns{{{"Em_lx", RequiredValue::Em},
                                                   {"Uo_min", RequiredValue::Uo},
                                                   {"UGR_L_max", RequiredValue::Ugr},
                                                   {"Ez_lx", RequiredValue::Ez},
                                                   {"E_wall_lx", RequiredValue::Ewall},
                                                   {"E_ceiling_lx", RequiredValue::Eceiling}}};
constexpr std::array<ValueColumn, 2> kSportsColumns{
    {{"Eh_avg_lx", RequiredValue::Em}, {"Emin_over_Eavg_min", RequiredValue::Uo}}};

// The columns each table is known by; the values' columns beyond these may be left out.
std::vector<std::string_view> NeededColumns(RequirementTable table) {
  switch (table) {
    case RequirementTable::IndoorTasks:
      return {"task", "Em_lx"};
    case RequirementTable::SportsClasses:
      return {"sport", "class", "Eh_avg_lx"};
    case RequirementTable::RoadClasses:
      return {"class"};
  }
  return {};
}

// The sports table's names of a field's sports; the field with its running track is lit for
// either.
std::vector<std::string_view> SportNames(SportsType sport) {
  switch (sport) {
    case SportsType::Tennis:
      return {"Tennis"};
    case SportsType::Volleyball:
      return {"Volleyball"};
    case SportsType::FootballTrack:
      return {"Football", "Athletics"};
    case SportsType::Basketball:
      return {"Basketball"};
    case SportsType::Football:
      return {"Football"};
  }
  return {};
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The name a row is chosen by.
std::string RowName(RequirementTable table, const CsvTable& rows, size_t row) {
  switch (table) {
    case RequirementTable::IndoorTasks:
      return rows.Cell(row, *rows.Column("task"));
    case RequirementTable::SportsClasses:
      return rows.Cell(row, *rows.Column("sport")) + " " + rows.Cell(row, *rows.Column("class"));
    case RequirementTable::RoadClasses:
      return rows.Cell(row, *rows.Column("class"));
  }
  return {};
}

std::string_view RowWord(RequirementTable table) {
  switch (table) {
    case RequirementTable::IndoorTasks:
      return "task";
    case RequirementTable::SportsClasses:
      return "sports class";
    case RequirementTable::RoadClasses:
      return "lighting class";
  }
  return {};
}

template <size_t N>
Status ReadValues(const CsvTable& rows, size_t row, const std::array<ValueColumn, N>& columns,
                  CalculationRequirements& out) {
  for (const ValueColumn& c : columns) {
    const std::optional<size_t> column = rows.Column(c.column);
    if (!column || rows.IsEmpty(row, *column)) continue;
    const Result<double> v = rows.Number(row, *column);
    if (!v) return Status::Fail(v.message());
    out.Value(c.value) = v.value();
  }
  return Status::Ok();
}

}  // namespace

std::string_view RequirementTableFile(RequirementTable table) {
  switch (table) {
    case RequirementTable::IndoorTasks:
      return "standards/en12464-1-tasks.csv";
    case RequirementTable::SportsClasses:
      return "standards/en12193-sports.csv";
    case RequirementTable::RoadClasses:
      return "standards/en13201-2-classes.csv";
  }
  return {};
}

std::optional<RequirementTable> RequirementTableOf(CalcKind kind) {
  if (IsIndoor(kind)) return RequirementTable::IndoorTasks;
  if (Info(kind).sport) return RequirementTable::SportsClasses;
  if (kind == CalcKind::Roadway) return RequirementTable::RoadClasses;
  return std::nullopt;
}

Result<CsvTable> ReadRequirementTable(RequirementTable table, const std::string& path) {
  std::string file = path;
  if (file.empty()) {
    Result<std::string> found = FindDataFile(RequirementTableFile(table));
    if (!found) return found.message();
    file = found.value();
  }
  Result<CsvTable> rows = ReadCsvTable(file);
  if (!rows) return rows.message();
  rows->source = std::filesystem::path(rows->source).filename().string();
  for (std::string_view column : NeededColumns(table))
    if (!rows->Column(column))
      return Message::Error("The requirement table has no column \"" + std::string(column) + "\".")
          .WithDetail(rows->source);
  return rows;
}

std::vector<std::string> RequirementChoices(RequirementTable table, const CsvTable& rows,
                                            CalcKind kind) {
  std::vector<std::string> choices;
  std::vector<std::string_view> sports;
  if (table == RequirementTable::SportsClasses && Info(kind).sport)
    sports = SportNames(*Info(kind).sport);
  for (size_t r = 0; r < rows.rows.size(); ++r) {
    if (table == RequirementTable::SportsClasses) {
      const std::string& sport = rows.Cell(r, *rows.Column("sport"));
      if (std::none_of(sports.begin(), sports.end(),
                       [&](std::string_view s) { return SameName(s, sport); }))
        continue;
    }
    choices.push_back(RowName(table, rows, r));
  }
  return choices;
}

Result<CalculationRequirements> RequirementsFromTable(RequirementTable table, const CsvTable& rows,
                                                      std::string_view choice) {
  size_t row = rows.rows.size();
  for (size_t r = 0; r < rows.rows.size() && row == rows.rows.size(); ++r)
    if (SameName(RowName(table, rows, r), choice)) row = r;
  if (row == rows.rows.size())
    return Message::Error("The " + std::string(RowWord(table)) + " \"" + std::string(choice) +
                          "\" is not in the requirement table.")
        .WithDetail(rows.source);

  CalculationRequirements kept;
  kept.Table = rows.source;
  kept.Choice = RowName(table, rows, row);
  kept.Line = rows.lines[row];
  Status read = Status::Ok();
  switch (table) {
    case RequirementTable::IndoorTasks:
      read = ReadValues(rows, row, kTaskColumns, kept);
      break;
    case RequirementTable::SportsClasses:
      read = ReadValues(rows, row, kSportsColumns, kept);
      break;
    case RequirementTable::RoadClasses: {
      const size_t name = *rows.Column("class");
      for (size_t c = 0; c < rows.header.size() && read.ok; ++c) {
        // The provenance of a row is text, as in the other tables.
        if (c == name || rows.header[c] == "source" || rows.IsEmpty(row, c)) continue;
        const Result<double> v = rows.Number(row, c);
        if (!v) {
          read = Status::Fail(v.message());
        } else {
          kept.ClassColumns.push_back(rows.header[c]);
          kept.ClassValues.push_back(v.value());
        }
      }
      break;
    }
  }
  if (!read) return read.message;
  return kept;
}

Result<CalculationRequirements> RequirementsFromSpelling(CalcKind kind, std::string_view spelling) {
  const std::optional<RequirementTable> table = RequirementTableOf(kind);
  const size_t colon = spelling.find(':');
  const std::string_view word = spelling.substr(0, colon);
  const bool task = table == RequirementTable::IndoorTasks && word == "task";
  const bool classes = table && *table != RequirementTable::IndoorTasks && word == "class";
  if (colon == std::string_view::npos || !(task || classes))
    return Message::Error(std::string(kRequirementSpelling));
  Result<CsvTable> rows = ReadRequirementTable(*table);
  if (!rows) return rows.message();
  return RequirementsFromTable(*table, rows.value(), spelling.substr(colon + 1));
}

}  // namespace veltaro
