#pragma once

#include <array>
#include <vector>

#include "engine/core/CodedValues.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/ContourSegments.h"
#include "engine/editors/OutdoorAreaFrame.h"

namespace veltaro {

// A placed luminaire as an editor's plan shows it, in the colour of its type.
struct PlanLuminaire {
  float x = 0.0f;
  float y = 0.0f;
  float mountingHeight = 0.0f;
  float orientation = 0.0f;
  float tilt = 0.0f;
  Rgb colour = colours::kBlue;
};

// How a luminaire is marked on the outdoor plan. A tilted one gets a line to the point it lights
// on the ground with an arrowhead there (9999 m long when it aims horizontally); an untilted one
// a 12-pixel tick in its orientation. Its number stands by the arrow's tip or by the dot.
struct AimMark {
  Point at;  // the dot
  bool arrow = false;
  Point end;                   // the arrow's tip or the tick's end
  std::array<Point, 2> barbs;  // arrow only: the two strokes run from these to `end`
  int labelX = 0;              // the number ends here (labelLeft) or starts here
  bool labelLeft = false;
  int labelY = 0;  // the number is centred vertically on this row
};

AimMark OutdoorAimMark(const OutdoorAreaFrame& frame, const PlanLuminaire& luminaire);

struct OutdoorPlanScene {
  OutdoorAreaFrame frame;
  Rgb background = Rgb::Grey(240);  // the window colour around the area
  bool sportsField = false;         // draw the courts of `sport` under the luminaires
  SportsType sport = SportsType::Tennis;
  int courts = 1;
  bool dimensions = false;  // DrawSportsDims
  double zoomFactor = 1.0;  // the labels grow with it
  std::vector<PlanLuminaire> luminaires;
  // The iso-lux lines of the live light, in metres of the area with y up; none when not shown.
  std::vector<ContourSegment> contours;
};

// The outdoor placement editor's plan: the area white with a blue outline, the courts, the
// iso-lux lines in the diagram's colours, then each luminaire numbered from 1 with its aim.
void DrawOutdoorPlan(Canvas& canvas, const OutdoorPlanScene& scene);

// The pieces the editors' plans share: a luminaire's dot (radius 3, filled in its colour), its
// number in Arial 12 vertically centred on `centreY`, and the aiming line that follows the
// pointer while an aiming point is awaited, inverting what it crosses, with a black dot at its
// origin.
void DrawLuminaireDot(Canvas& canvas, Point at, Rgb colour);
void DrawLuminaireNumber(Canvas& canvas, int number, int x, bool endsAtX, int centreY, Rgb colour);
void DrawAimingLine(Canvas& canvas, Point origin, Point pointer);

}  // namespace veltaro
