#include "engine/core/CsvTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/FileText.h"

namespace veltaro {
namespace {

constexpr size_t kMaxTableBytes = size_t{256} << 20;

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Splits one line into cells; `ok` turns false on a quote left open at the end of the line.
std::vector<std::string> SplitLine(std::string_view line, bool& ok) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  ok = true;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cells.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  if (quoted) ok = false;
  for (std::string& cell : cells) {
    const size_t first = cell.find_first_not_of(" \t");
    const size_t last = cell.find_last_not_of(" \t");
    cell = first == std::string::npos ? std::string() : cell.substr(first, last - first + 1);
  }
  return cells;
}

}  // namespace

std::optional<size_t> CsvTable::Column(std::string_view name) const {
  for (size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) return i;
  }
  return std::nullopt;
}

bool CsvTable::IsEmpty(size_t row, size_t column) const {
  return rows[row][column].empty();
}

std::string CsvTable::Where(size_t row, size_t column) const {
  return source + " line " + std::to_string(lines[row]) + ", column " + header[column];
}

Result<double> CsvTable::Number(size_t row, size_t column) const {
  const std::string& text = rows[row][column];
  if (text.empty())
    return Message::Error("Bad table value").WithDetail(Where(row, column) + ": the cell is empty");
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
    return Message::Error("Bad table value")
        .WithDetail(Where(row, column) + ": '" + text + "' is not a number");
  }
  return value;
}

Result<CsvTable> ParseCsvTable(std::string_view text, std::string source) {
  CsvTable table;
  table.source = std::move(source);
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') continue;
    bool ok = true;
    std::vector<std::string> cells = SplitLine(line, ok);
    const std::string where = table.source + " line " + std::to_string(lineNumber);
    if (!ok) return Message::Error("Bad table").WithDetail(where + ": a quote is not closed");
    if (table.header.empty()) {
      table.header = std::move(cells);
      continue;
    }
    if (cells.size() != table.header.size()) {
      return Message::Error("Bad table")
          .WithDetail(where + ": " + std::to_string(cells.size()) + " cells where the header has " +
                      std::to_string(table.header.size()));
    }
    table.rows.push_back(std::move(cells));
    table.lines.push_back(lineNumber);
  }
  if (table.header.empty()) {
    return Message::Error("Bad table").WithDetail(table.source + ": it has no header line");
  }
  return table;
}

Result<CsvTable> ReadCsvTable(const std::string& path) {
  const FileText read = ReadFileText(path, kMaxTableBytes);
  if (read.trouble == FileTrouble::Missing) {
    return Message::Error("Table not found").WithDetail(path + ": the file does not exist");
  }
  if (read.trouble != FileTrouble::None) {
    return Message::Error("Table not read")
        .WithDetail(path + ": " + FileTroubleCause(read, kMaxTableBytes));
  }
  return ParseCsvTable(read.text, BaseName(path));
}

}  // namespace veltaro
