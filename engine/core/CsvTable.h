#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"

namespace veltaro {

// A comma-separated table as the data tables and inventories are written: a header line of column
// names, then one row a line. Quoted cells ("a, b" and "" for a quote) are read as one cell; blank
// lines and lines starting with '#' are skipped. Cells keep their text; numbers are read on demand
// so that a message can name the line and the column at fault.
struct CsvTable {
  std::string source;  // the file's name, for messages
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // each as long as the header
  std::vector<int> lines;                      // the source line of each row, from 1

  // The index of the named column (exact, case-sensitive), or nullopt when absent.
  std::optional<size_t> Column(std::string_view name) const;
  const std::string& Cell(size_t row, size_t column) const { return rows[row][column]; }
  bool IsEmpty(size_t row, size_t column) const;
  // The cell as a finite number; an empty cell or one that is not a number is refused with the
  // line, the column and the text ("R3.csv line 4, column beta_2: 'x' is not a number").
  Result<double> Number(size_t row, size_t column) const;
  // The text that starts a message about a cell: "R3.csv line 4, column beta_2".
  std::string Where(size_t row, size_t column) const;
};

// Reads the text of a table. A row with more or fewer cells than the header is refused, naming its
// line, as is a table without a header.
Result<CsvTable> ParseCsvTable(std::string_view text, std::string source);

// Reads a table file (a regular file of at most 256 MiB).
Result<CsvTable> ReadCsvTable(const std::string& path);

}  // namespace veltaro
