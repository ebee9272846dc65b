#pragma once

#include <optional>
#include <vector>

#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/ContourSegments.h"
#include "engine/diagrams/PixelRounding.h"
#include "engine/editors/OutdoorPlanDrawing.h"

namespace veltaro {

// Where the building exterior editor draws the wall from above (the top view, left) and from the
// side (the side view, right), in the pixels of a client area whose drawing space lies right of
// a side panel, below a top panel and above a status bar.
// The wall's band in either view: its depth in pixels, and the side view's margin right of it.
inline constexpr int kWallBandDepth = 5;
inline constexpr int kSideWallMargin = 15;

struct BuildingViewGeometry {
  bool topView = true;
  bool sideView = true;
  int sidePanelWidth = 0;
  int topPanelHeight = 0;
  int clientWidth = 0;
  int statusBarTop = 0;  // the bottom of the drawing space
  // Both views: the column between them; one view: the far edge of the other.
  int divider = 0;
  // Top view: the wall W pixels wide from topLeft, its face on row wallLine; luminaires stand
  // below it, y metres away at topScale.
  int topWidth = 0;
  int topLeft = 0;
  int wallLine = 0;
  float topScale = 0.0f;
  // Side view: the wall's face at column sideWallX rising Hs pixels from the ground line;
  // luminaires stand left of it.
  int sideWallX = 0;
  int groundLine = 0;
  int sideHeight = 0;
  float sideScale = 0.0f;

  bool TopValid() const { return topView && topWidth > 0 && topScale > 0.0f; }
  bool SideValid() const { return sideView && sideHeight > 0 && sideScale > 0.0f; }
  int TopX(double x) const { return topLeft + RoundHalfEven(x / topScale); }
  int TopY(double y) const { return wallLine + RoundHalfEven(y / topScale); }
  float TopMetresX(int px) const { return static_cast<float>(px - topLeft) * topScale; }
  float TopMetresY(int py) const { return static_cast<float>(py - wallLine) * topScale; }
  // A press or a position read-out counts for the top view only left of the divider.
  bool InTopView(int px) const { return topView && px <= divider; }
  int SideX(double y) const { return sideWallX - RoundHalfEven(y / sideScale); }
  int SideY(double height) const { return groundLine - RoundHalfEven(height / sideScale); }
};

// The views for a wall of wallWidth x wallHeight metres at the zoom factor (0 to 1).
BuildingViewGeometry BuildingResizeArea(double wallWidth, double wallHeight, bool topView,
                                        bool sideView, int clientWidth, int statusBarTop,
                                        double zoomFactor, int sidePanelWidth = 0,
                                        int topPanelHeight = 0);

struct PixelSegment {
  Point from;
  Point to;
  friend bool operator==(const PixelSegment&, const PixelSegment&) = default;
};

// The top view's aiming line from the luminaire at pixel `at`: towards the point of the wall
// that its orientation points at, or along its row when it is turned a quarter either way.
PixelSegment TopViewAimLine(const BuildingViewGeometry& g, Point at, float orientation);

// The side view's aiming ray from the luminaire at pixel (sx, sy): up to the wall line when it is
// untilted or turned along the wall, otherwise rising at 90 - tilt degrees until it meets the
// wall (aimed towards it) or the divider (aimed away), cut at the wall line and at the divider.
// None when the luminaire stands outside the side view, or the ray does not reach into it.
std::optional<PixelSegment> SideViewRay(const BuildingViewGeometry& g, int sx, int sy,
                                        float orientation, float tilt);

struct BuildingScene {
  BuildingViewGeometry geometry;
  Rgb background = Rgb::Grey(240);
  std::vector<PlanLuminaire> luminaires;
  // The iso-lux lines on the wall (x along it, y the height up it, metres). Neither view shows
  // the wall's face, so the top view lays it down in front of its foot: a height h lies h metres
  // from the wall line, where the floodlights that light it stand.
  std::vector<ContourSegment> contours;
};

inline constexpr Rgb kWallColour{255, 255, 200};

// The views the geometry asks for: the hatched wall, "Top View" and "Side View", the wall's
// iso-lux lines in the top view, every luminaire numbered from 1 with its aiming line and ray.
void DrawBuildingViews(Canvas& canvas, const BuildingScene& scene);

}  // namespace veltaro
