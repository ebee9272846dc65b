#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace veltaro::testing {

// A grid as veltaro-cli writes it: a first line of an empty cell and the column positions, then
// each row with its position first.
struct Csv {
  std::vector<std::string> columnX;  // the first line without its empty first cell
  std::vector<std::string> rowY;
  std::vector<std::vector<std::string>> values;
  bool wellFormed = true;
};

inline std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

inline Csv ParseCsv(const std::string& text) {
  Csv csv;
  std::stringstream in(text);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    std::vector<std::string> cells = Cells(line);
    if (cells.empty()) {
      csv.wellFormed = false;
      continue;
    }
    if (first) {
      csv.wellFormed = cells[0].empty();
      csv.columnX.assign(cells.begin() + 1, cells.end());
      first = false;
      continue;
    }
    csv.rowY.push_back(cells[0]);
    csv.values.emplace_back(cells.begin() + 1, cells.end());
  }
  return csv;
}

inline float Float(const std::string& text) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: '" << text << "'";
  return v;
}

}  // namespace veltaro::testing
