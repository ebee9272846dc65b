#include "engine/road/RoadBatch.h"

#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/ParallelRows.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/road/RoadEvaluation.h"
#include "engine/road/RoadSegment.h"

namespace veltaro {

namespace {

// What the segments share, read before any is evaluated so that the threads only read it.
struct SharedData {
  std::map<std::string, Result<SlotPhotometry>> files;
  // Per file and lumens the slot that calculates with them; most inventories use few of each.
  std::map<std::pair<std::string, std::optional<float>>, Result<SlotPhotometry>> slots;
  std::map<std::string, Result<RoadSurface>> surfaces;
  std::optional<Result<RoadClassTable>> classes;
};

SharedData ReadShared(const RoadInventory& inventory, RowRange range) {
  SharedData d;
  for (size_t i = range.first; i < range.last; ++i) {
    const Result<RoadSegment>& s = inventory.rows[i].segment;
    if (!s) continue;
    if (!d.files.count(s->photometry)) {
      SlotPhotometry file;
      const Status read = ReadPhotometricFile(file, s->photometry);
      d.files.emplace(s->photometry, read ? Result<SlotPhotometry>(std::move(file))
                                          : Result<SlotPhotometry>(read.message));
    }
    const auto key = std::make_pair(s->photometry, s->lumens);
    if (!d.slots.count(key)) {
      const Result<SlotPhotometry>& file = d.files.at(s->photometry);
      d.slots.emplace(key, file ? RoadSegmentSlot(file.value(), s->lumens)
                                : Result<SlotPhotometry>(file.message()));
    }
    if (!d.surfaces.count(s->description.Surface))
      d.surfaces.emplace(s->description.Surface, LoadRoadSurface(s->description.Surface, 0.0));
    if (!d.classes && !s->description.LightingClass.empty()) d.classes = ReadRoadClasses();
  }
  return d;
}

SegmentOutcome EvaluateSegment(const InventoryRow& row, const SharedData& d) {
  SegmentOutcome out;
  const auto fail = [&out](const Message& m) {
    out.error = m.FullText();
    return out;
  };
  if (!row.segment) return fail(row.segment.message());
  const RoadSegment& s = row.segment.value();
  const Result<SlotPhotometry>& slot = d.slots.at(std::make_pair(s.photometry, s.lumens));
  if (!slot) return fail(slot.message());
  const Result<RoadSurface>& surface = d.surfaces.at(s.description.Surface);
  if (!surface) return fail(surface.message());
  const RoadClassTable* classes = nullptr;
  if (!s.description.LightingClass.empty()) {
    if (!d.classes->ok()) return fail(d.classes->message());
    classes = &d.classes->value();
  }
  // One thread a segment: the segments are the work that is shared out.
  NoProgress quiet;
  Result<RoadEvaluation> e =
      EvaluateRoad(RoadSegmentInput(s, slot.value(), surface.value(), classes), quiet, 1);
  if (!e) return fail(e.message());
  out.figures = e->figures;
  out.classCheck = std::move(e->classCheck);
  return out;
}

void AppendNumber(std::string& out, double v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec == std::errc()) out.append(buf, end);
}

// A cell that reads back as it stands: quoted where a comma, a quote, a '#' that would start a
// comment line, or blanks at its ends would change it; line breaks become spaces.
void AppendCell(std::string& out, std::string_view cell) {
  std::string text(cell);
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  const bool quote =
      text.find_first_of(",\"") != std::string::npos ||
      (!text.empty() && (text.front() == '#' || text.front() == ' ' || text.front() == '\t' ||
                         text.back() == ' ' || text.back() == '\t'));
  if (!quote) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

RowRange ShardRows(size_t count, int k, int n) {
  if (n < 1 || k < 1 || k > n) return {0, 0};
  const auto edge = [&](int i) {
    return static_cast<size_t>(static_cast<unsigned long long>(count) * static_cast<unsigned>(i) /
                               static_cast<unsigned>(n));
  };
  return {edge(k - 1), edge(k)};
}

std::optional<std::vector<SegmentOutcome>> EvaluateRoadInventory(const RoadInventory& inventory,
                                                                 RowRange range,
                                                                 ProgressSink& progress,
                                                                 int threads) {
  range.last = std::min(range.last, inventory.rows.size());
  range.first = std::min(range.first, range.last);
  const SharedData shared = ReadShared(inventory, range);
  std::vector<SegmentOutcome> outcomes(range.last - range.first);
  const auto rowFn = [&](int i) {
    outcomes[static_cast<size_t>(i)] =
        EvaluateSegment(inventory.rows[range.first + static_cast<size_t>(i)], shared);
  };
  if (!ParallelRows(static_cast<int>(outcomes.size()), rowFn, progress, kRoadBatchStage, threads))
    return std::nullopt;
  return outcomes;
}

std::string RoadBatchCsv(const RoadInventory& inventory, RowRange range,
                         const std::vector<SegmentOutcome>& outcomes, bool withHeader) {
  std::string out;
  if (withHeader) {
    bool first = true;
    for (std::string_view column : kRoadBatchColumns) {
      if (!first) out += ',';
      first = false;
      AppendCell(out, column);
    }
    for (const std::string& column : inventory.extraColumns) {
      out += ',';
      AppendCell(out, column);
    }
    out += '\n';
  }
  for (size_t i = range.first; i < range.last && i - range.first < outcomes.size(); ++i) {
    const InventoryRow& row = inventory.rows[i];
    const SegmentOutcome& o = outcomes[i - range.first];
    AppendCell(out, row.id);
    const RoadFigures& f = o.figures;
    for (double v :
         {f.averageLuminance, f.luminanceUniformity, f.longitudinalUniformity, f.thresholdIncrement,
          f.edgeRatio, f.averageIlluminance, f.minimumIlluminance, f.illuminanceUniformity}) {
      out += ',';
      if (o.error.empty()) AppendNumber(out, v);
    }
    out += ',';
    AppendCell(out, o.classCheck ? std::string_view(o.classCheck->className)
                                 : std::string_view(row.lightingClass));
    out += ',';
    if (o.classCheck) out += o.classCheck->Passed() ? "yes" : "no";
    out += ',';
    AppendCell(out, o.error);
    for (const std::string& cell : row.extras) {
      out += ',';
      AppendCell(out, cell);
    }
    out += '\n';
  }
  return out;
}

}  // namespace veltaro
