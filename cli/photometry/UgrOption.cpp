// veltaro-cli ies FILE --ugr [--shr 0.25|1] [--json OUT]: the UGR table of a luminaire by the
// tabular method.

#include "cli/photometry/UgrOption.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "cli/core/Commands.h"
#include "cli/core/ExitStatus.h"
#include "cli/core/JsonText.h"
#include "engine/glare/UgrTable.h"
#include "engine/persistence/OutputFiles.h"

namespace veltaro::cli {

namespace {

std::string Fixed(double x, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return buf;
}

// The values of a table to two decimals: the printed table rounds to one.
std::string JsonValues(const std::array<double, 5>& v) {
  std::string out = "[";
  for (size_t k = 0; k < v.size(); ++k) {
    if (k) out += ',';
    out += std::isfinite(v[k]) ? JsonNumber(std::round(v[k] * 100.0) / 100.0) : "null";
  }
  return out + "]";
}

std::string JsonTable(const UgrTable& table) {
  std::string reflectances = "[";
  for (size_t k = 0; k < kUgrReflectances.size(); ++k) {
    if (k) reflectances += ',';
    reflectances += JsonString(kUgrReflectances[k]);
  }
  reflectances += "]";
  std::string rooms = "[";
  for (size_t k = 0; k < table.rooms.size(); ++k) {
    const UgrTableRoom& room = table.rooms[k];
    if (k) rooms += ',';
    rooms += JsonObject()
                 .Whole("X", room.x)
                 .Whole("Y", room.y)
                 .Raw("Crosswise", JsonValues(room.crosswise))
                 .Raw("Endwise", JsonValues(room.endwise))
                 .Close();
  }
  rooms += "]";
  const std::string ugr = JsonObject()
                              .Number("SHR", table.shr)
                              .Raw("Reflectances", reflectances)
                              .Raw("Rooms", rooms)
                              .Close();
  return JsonObject().Raw("UGR", ugr).Close() + "\n";
}

std::string TextTable(const UgrTable& table) {
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line,
                "UGR table (tabular method), SHR %s, luminaires %s m above the eye, lamp flux "
                "F0 = %s lm\n",
                Fixed(table.shr, 2).c_str(), Fixed(kUgrTableHeight, 1).c_str(),
                Fixed(table.lampFlux, 0).c_str());
  out += line;
  out += "Reflectances ceiling/walls/floor (%); room X across and Y along the line of sight\n";
  out += "Crosswise: the line of sight in the C0-C180 plane, across the luminaire's length\n";
  out += "(C90-C270); endwise: in the C90-C270 plane, along it\n";
  out += "Room      Viewed crosswise                    Viewed endwise\n";
  out += "X    Y  ";
  for (int view = 0; view < 2; ++view) {
    for (std::string_view r : kUgrReflectances) {
      std::snprintf(line, sizeof line, " %8.*s", static_cast<int>(r.size()), r.data());
      out += line;
    }
    out += "  ";
  }
  out += "\n";
  for (const UgrTableRoom& room : table.rooms) {
    std::snprintf(line, sizeof line, "%2dH %2dH ", room.x, room.y);
    out += line;
    for (const auto* values : {&room.crosswise, &room.endwise}) {
      for (double v : *values) {
        std::snprintf(line, sizeof line, " %8s", UgrValueText(v).c_str());
        out += line;
      }
      out += "  ";
    }
    out += "\n";
  }
  out += kUgrOtherFluxNote;
  out += "\n";
  return out;
}

}  // namespace

UgrOption TakeUgrOption(std::vector<std::string>& args) {
  UgrOption option;
  for (const std::string& a : args)
    if (a == "--ugr") option.wanted = true;
  if (!option.wanted) {
    for (const std::string& a : args)
      if (a == "--shr") option.error = "--shr needs --ugr";
    return option;
  }
  std::vector<std::string> rest;
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--ugr") continue;
    if (a == "--shr" || a == "--json") {
      // --json without OUT, at the end or before another option, is standard output.
      const bool valueFollows = k + 1 < args.size() && args[k + 1].rfind("--", 0) != 0;
      if (!valueFollows) {
        if (a == "--json") {
          option.json = std::string(kStandardOutputName);
          continue;
        }
        option.error = "--shr needs a value: 0.25 or 1";
        break;
      }
      const std::string& value = args[++k];
      if (a == "--json") {
        option.json = value;
      } else if (value == "0.25") {
        option.shr = kUgrSpacingCatalogue;
      } else if (value == "1" || value == "1.0") {
        option.shr = kUgrSpacingStandard;
      } else {
        option.error = "--shr takes 0.25 or 1, not '" + value + "'";
        break;
      }
      continue;
    }
    rest.push_back(a);
  }
  args = std::move(rest);
  return option;
}

int RunUgrTable(const SlotPhotometry& slot, const UgrOption& option) {
  std::string json;
  std::string text;
  int status = kExitOk;
  const auto table = UgrTableOf(slot, option.shr);
  if (table) {
    text = TextTable(table.value());
    json = JsonTable(table.value());
  } else {
    text = table.message().FullText() + "\n";
    json = JsonObject()
               .Raw("UGR", JsonObject().Text("Refused", table.message().text).Close())
               .Close() +
           "\n";
    status = kExitRefused;
  }
  OutputFiles outputs;
  outputs.Protect(slot.FileName, "the photometric file");
  if (option.json) {
    const Status added = *option.json == kStandardOutputName
                             ? outputs.AddStandardOutput(std::move(json))
                             : outputs.Add(*option.json, std::move(json));
    if (!added) {
      std::fprintf(stderr, "%s\n", added.message.FullText().c_str());
      return kExitWrite;
    }
  }
  // The table as text goes where the JSON does not; a refusal goes with the messages.
  std::FILE* textOut = status != kExitOk || outputs.WritesStandardOutput() ? stderr : stdout;
  std::fwrite(text.data(), 1, text.size(), textOut);
  if (const Status written = outputs.Commit(); !written) {
    std::fprintf(stderr, "%s\n", written.message.FullText().c_str());
    return kExitWrite;
  }
  return status;
}

}  // namespace veltaro::cli
