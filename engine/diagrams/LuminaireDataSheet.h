#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/IntensityCurves.h"
#include "engine/glare/UgrTable.h"
#include "engine/photometry/BugRating.h"

namespace veltaro {

// What the data sheet shows besides the file's own figures.
struct DataSheetOptions {
  // The planes by name ("C0-C180", "C90-C270", "V", ...) that are not drawn.
  std::vector<std::string> hiddenPlanes;
  // The BUG rating to print, when the threshold table could be read; otherwise the message why not.
  std::optional<BugRating> bug;
  std::string bugProblem;
  // The upward light ratio as the project mounts the luminaire, one per tilt it is mounted at;
  // empty where the sheet is of the file alone.
  struct MountedUplight {
    double tilt = 0.0;   // degrees
    double ratio = 0.0;  // 0..1
  };
  std::vector<MountedUplight> mountedUplight;
  // The UGR table at the standard spacing (UgrTableOf), or the message why there is none;
  // neither: not shown.
  std::optional<UgrTable> ugrTable;
  std::string ugrProblem;
};

// The options of a file's own sheet: its BUG rating over the data folder's thresholds and its UGR
// table, each or the message why there is none. Every front end starts its sheet from these.
DataSheetOptions DataSheetOptionsOf(const SlotPhotometry& slot);

// The planes of the file that the options leave shown.
std::vector<IntensityPlane> ShownPlanes(const SlotPhotometry& slot,
                                        const DataSheetOptions& options);

// The whole data sheet of a completed file on the canvas: the file and luminaire at the top, the
// polar intensity curves in cd/klm, the linear plot of the same planes for narrow beams, the cone
// diagram, the figures, the zonal lumens, the BUG rating and the UGR table, each text inside the
// canvas and clear of the others. The same drawing serves the window,
// the PNG and PDF files and the printed report.
void DrawLuminaireDataSheet(Canvas& canvas, const SlotPhotometry& slot,
                            const DataSheetOptions& options);

}  // namespace veltaro
