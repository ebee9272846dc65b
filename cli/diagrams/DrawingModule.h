#pragma once

// What veltaro-cli and its drawing module pass each other. The module holds everything of the
// command line that needs Qt (the PNG diagrams of calc and the PDF of report), so that the other
// commands neither load nor initialise it; the two are built together from these declarations
// and refuse each other when their versions differ.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CalculationResult.h"
#include "engine/core/Message.h"
#include "engine/core/Progress.h"
#include "engine/core/SlotPhotometry.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/DiagramKind.h"
#include "engine/diagrams/IsoLuxDiagram.h"
#include "engine/diagrams/LuminaireDataSheet.h"

namespace veltaro::cli {

inline constexpr const char* kDrawingModuleFile = "veltaro-drawing.so";

struct PngRequest {
  const CalculationResult* result = nullptr;
  DiagramKind diagram = DiagramKind::IsoLux;
  int width = 0;
  int height = 0;
  IsoLuxOptions isoLux;
  ProgressSink* progress = nullptr;  // may be null
};

struct PngAnswer {
  std::string png;  // the encoded file, when drawn
  Message failure;  // why there is none, otherwise
};

// The data sheet of a photometric file as a PNG image of width x height pixels or a one-page PDF.
struct SheetRequest {
  const SlotPhotometry* slot = nullptr;
  DataSheetOptions options;
  bool pdf = false;
  int width = 0;
  int height = 0;
};

struct SheetAnswer {
  std::string bytes;  // the encoded file, when drawn
  Message failure;    // why there is none, otherwise
};

// Pages the engine draws, as one PDF document (A4 at the report's resolution).
struct PdfRequest {
  std::string title;                    // the document's
  std::vector<std::string> pageTitles;  // one per page
  std::function<void(Canvas& page, size_t index)> draw;
};

struct PdfAnswer {
  std::string pdf;
  Message failure;
};

// The module's entry points, looked up by the names below.
struct DrawingEntries {
  // The version the module was built as: veltaro-cli uses only a module of its own version.
  const char* (*version)() = nullptr;
  // Draws the request; false, with the answer's failure set, when there is no picture.
  bool (*png)(const PngRequest& request, PngAnswer& answer) = nullptr;
  // veltaro-cli report with its arguments; the exit status.
  int (*report)(const std::vector<std::string>& args) = nullptr;
  // Prints the request's pages into a PDF document; false, with the failure set, when it fails.
  bool (*pdf)(const PdfRequest& request, PdfAnswer& answer) = nullptr;
  // Draws a data sheet; false, with the answer's failure set, when there is none.
  bool (*sheet)(const SheetRequest& request, SheetAnswer& answer) = nullptr;
};

inline constexpr const char* kDrawingVersionSymbol = "veltaro_drawing_version";
inline constexpr const char* kDrawingPngSymbol = "veltaro_drawing_png";
inline constexpr const char* kDrawingReportSymbol = "veltaro_drawing_report";
inline constexpr const char* kDrawingPdfSymbol = "veltaro_drawing_pdf";
inline constexpr const char* kDrawingSheetSymbol = "veltaro_drawing_sheet";

// The loaded module's entries, loading it on the first call (it then stays loaded: Qt does not
// expect to be unloaded); null, with `failure` saying why, when there is none. The module lies
// beside veltaro-cli in the build folder and under lib/veltaro of an installation, found
// relative to the program so that any prefix works.
const DrawingEntries* DrawingModule(std::string& failure);

// The request's pages as one PDF document through the module; nothing once the failure (no
// module, or the pages not printed) is told as `command`'s message.
std::optional<std::string> PdfThroughModule(std::string_view command, const PdfRequest& request);

}  // namespace veltaro::cli
