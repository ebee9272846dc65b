// veltaro-cli batch INVENTORY: the road lighting of every segment of a pole inventory, one result
// row per segment, written atomically once every segment is done.

#include "cli/road/BatchCommand.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "cli/core/ArgumentScanner.h"
#include "cli/core/CommandMessage.h"
#include "cli/core/CommandOutputs.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/TerminalProgress.h"
#include "engine/core/CsvTable.h"
#include "engine/road/RoadBatch.h"
#include "engine/road/RoadInventory.h"

namespace veltaro::cli {

namespace {

constexpr int kMaxShards = 1000000;

constexpr std::string_view kHelp =
    "Usage: veltaro-cli batch INVENTORY.csv --out RESULTS.csv [OPTIONS]\n"
    "\n"
    "Evaluates every segment of a pole inventory as road lighting, as 'road' evaluates\n"
    "a project whose roadway is the segment, and writes one result row per segment.\n"
    "\n"
    "Inventory columns, by header name in any order (other columns are copied to the\n"
    "results):\n"
    "  id                  the segment's name, copied (may be absent)\n"
    "  arrangement         single, opposite, stagger or double-arm\n"
    "  road_width          m, kerb to kerb\n"
    "  lanes               the number of equal lanes (1 to 20)\n"
    "  spacing             m between consecutive poles along a kerb\n"
    "  height              m, the mounting height\n"
    "  arm                 m, the arm length (empty or absent: 0)\n"
    "  tilt                degrees, -90 to 90 (empty or absent: 0)\n"
    "  photometry          the IES or EULUMDAT file, relative to the inventory's folder\n"
    "  lumens              lumens per lamp (empty or absent: the file's rated lumens)\n"
    "  surface             R1 to R4, C1, C2 (empty or absent: R3)\n"
    "  class               the lighting class to check, M1-M6, C0-C5, P1-P6 (empty: none)\n"
    "  maintenance_factor  above 0, at most 1 (empty or absent: 1)\n"
    "Each road is made long enough for every luminaire within 12 x H of the field and\n"
    "500 m ahead of the glare observers: the poles start at the road's start and go on\n"
    "past its end. The photometry is turned as in a new project (CIEOrient off).\n"
    "\n"
    "Result columns:\n"
    "  id                     as in the inventory\n"
    "  AverageLuminance       cd/m2, the worst lane's\n"
    "  Uo, Ul                 the luminance uniformities, the worst over the lanes\n"
    "  TI                     %, the threshold increment, the worst over the lanes\n"
    "  REI                    the edge illuminance ratio at the worse kerb\n"
    "  AverageIlluminance     lx on the road\n"
    "  MinimumIlluminance     lx on the road\n"
    "  IlluminanceUniformity  minimum over average\n"
    "  class                  the class checked\n"
    "  pass                   yes or no where a class is checked\n"
    "  error                  why the segment could not be evaluated; its figures are empty\n"
    "Then the inventory's other columns. Numbers are the shortest text that reads back\n"
    "as the same value. A segment that cannot be evaluated never stops the others; a\n"
    "line with more or fewer cells than the header makes the inventory unreadable.\n"
    "\n"
    "Options:\n"
    "  --out FILE        the results (- for standard output), written once all are done\n"
    "  --luminaire FILE  evaluate every segment with this photometric file at its rated\n"
    "                    lumens, in place of the photometry and lumens columns\n"
    "  --shard K/N       evaluate the K-th of N consecutive blocks of segments (K from 1);\n"
    "                    only shard 1 writes the header line, so that the outputs of\n"
    "                    shards 1 to N, concatenated in that order, are the whole run's\n"
    "                    file to the byte\n"
    "  --threads N       evaluate on N threads (default: all cores; the results are the\n"
    "                    same)\n"
    "\n"
    "Exit status: 0 the results are written (whatever the rows' errors), 2 bad command\n"
    "line, 3 the inventory cannot be read or lacks a column, 7 the output file.\n";

constexpr std::string_view kCommand = "batch";

void Fail(const std::string& text) {
  PrintCommandMessage(kCommand, text);
}

struct BatchOptions {
  std::string inventory, out, luminaire;
  int shard = 1, shards = 1;
  int threads = 0;
};

std::optional<std::pair<int, int>> ParseShard(const std::string& text) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::optional<int> n = WholeNumber(text.substr(slash + 1), 1, kMaxShards);
  if (!n) return std::nullopt;
  const std::optional<int> k = WholeNumber(text.substr(0, slash), 1, *n);
  if (!k) return std::nullopt;
  return std::make_pair(*k, *n);
}

Result<BatchOptions> Parse(const std::vector<std::string>& args) {
  BatchOptions o;
  ArgumentScanner scanner(args, {}, {"--out", "--luminaire", "--shard", "--threads"});
  bool haveOut = false;
  const Status scanned = ScanArguments(scanner, [&](const Argument& a) {
    if (a.name == "--shard") {
      const auto shard = ParseShard(a.value);
      if (!shard) return Status::Fail(Message::Error("--shard needs K/N, with K from 1 to N"));
      o.shard = shard->first;
      o.shards = shard->second;
    } else if (a.name == "--threads") {
      Result<int> n = ThreadCount(a.value);
      if (!n) return Status::Fail(n.message());
      o.threads = n.value();
    } else {
      Result<std::string> file = FileNameValue(a);
      if (!file) return Status::Fail(file.message());
      haveOut = haveOut || a.name == "--out";
      (a.name == "--out" ? o.out : o.luminaire) = std::move(file.value());
    }
    return Status::Ok();
  });
  if (!scanned) return scanned.message;
  const auto bad = [](std::string text) { return Message::Error(std::move(text)); };
  if (!haveOut) return bad("batch needs --out FILE");
  Result<std::string> named = scanner.Project();
  if (!named) return named.message();
  o.inventory = named.value();
  return o;
}

}  // namespace

std::string_view BatchHelp() {
  return kHelp;
}

int RunBatchCommand(const std::vector<std::string>& args) {
  Result<BatchOptions> parsed = Parse(args);
  if (!parsed) return RefuseCommandLine(kCommand, parsed.message().FullText(), "batch --help");
  const BatchOptions& o = parsed.value();

  Result<CsvTable> table = ReadCsvTable(o.inventory);
  if (!table) {
    Fail(table.message().FullText());
    return kExitProject;
  }
  const std::string folder = std::filesystem::path(o.inventory).parent_path().string();
  Result<RoadInventory> inventory = ReadRoadInventory(table.value(), folder, o.luminaire);
  if (!inventory) {
    Fail(inventory.message().FullText());
    return kExitProject;
  }

  const RowRange range = ShardRows(inventory->rows.size(), o.shard, o.shards);
  TerminalProgress progress(stderr);
  std::optional<std::vector<SegmentOutcome>> outcomes =
      EvaluateRoadInventory(inventory.value(), range, progress, o.threads);
  progress.Clear();
  if (!outcomes) {
    Fail(std::string(kCalculationCancelled));
    return kExitRefused;
  }

  CommandOutputs outputs(kCommand);
  outputs.Protect(o.inventory, "the inventory");
  if (!o.luminaire.empty()) outputs.Protect(o.luminaire, "the luminaire's file");
  std::set<std::string> photometry;
  for (size_t i = range.first; i < range.last; ++i)
    if (const Result<RoadSegment>& s = inventory->rows[i].segment; s)
      photometry.insert(s->photometry);
  for (const std::string& path : photometry)
    outputs.Protect(path, "a photometric file of the inventory");
  if (!outputs.Add(o.out, RoadBatchCsv(inventory.value(), range, *outcomes, o.shard == 1)) ||
      !outputs.Commit())
    return kExitWrite;
  size_t errors = 0, failed = 0;
  for (const SegmentOutcome& out : *outcomes) {
    errors += !out.error.empty();
    failed += out.classCheck && !out.classCheck->Passed();
  }
  std::fprintf(stderr,
               "veltaro-cli batch: %zu segment%s of %zu: %zu evaluated, %zu not (see the error "
               "column), %zu failing their class\n",
               outcomes->size(), outcomes->size() == 1 ? "" : "s", inventory->rows.size(),
               outcomes->size() - errors, errors, failed);
  return kExitOk;
}

}  // namespace veltaro::cli
