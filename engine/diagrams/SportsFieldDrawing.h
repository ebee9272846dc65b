#pragma once

#include "engine/core/CodedValues.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/MetreFrame.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/outdoor/SportsMarkings.h"

namespace veltaro {

struct SportsFieldStyle {
  Rgb colour = colours::kBlack;
  int penWidth = 1;
  int outlinePenWidth = 1;     // court and pitch outlines; printed copies use twice the pen
  bool filledCircles = true;   // on screen the circles are filled white; printed copies are not
  bool labels = false;         // DrawSportsDims
  bool printedLabels = false;  // the printed wording of the labels
  int labelFontHeight = 15;
};

// Draws every court, pitch and running track of `markings`: each group's corner is rounded to
// pixels first and its marks are offset from it, so that all courts look alike whatever their
// position. The dimension labels, when asked for, go in Arial of the given height.
void DrawSportsField(Canvas& canvas, const SportsFieldMarkings& markings, const MetreFrame& mapping,
                     const SportsFieldStyle& style);

// The same for the sport with `courts` courts (the model's count for it).
void DrawSportsField(Canvas& canvas, SportsType sportsType, int courts, const MetreFrame& mapping,
                     const SportsFieldStyle& style);

}  // namespace veltaro
