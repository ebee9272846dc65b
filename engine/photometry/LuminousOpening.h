#pragma once

#include <array>

#include "engine/core/SlotPhotometry.h"

namespace veltaro {

// The luminous opening of a photometric file: the part of the luminaire that shines, as the file
// states it. The glare ratings divide an intensity by the area of this opening seen from the
// observer, and the plausibility checks of a file compare it with the intensities.
//
// Axes. Width runs along the luminaire's C0-C180 axis and Length along its C90-C270 axis, for IES
// and EULUMDAT files alike (the readers and writers carry the two figures across unchanged). The
// sides are named by the C direction their outer normal points to.
//
// Shapes by the LM-63 sign convention: all figures 0 is a point source (no area); width and length
// positive a rectangle, a positive height giving it four luminous sides; a negative width a round
// opening of that diameter (an ellipse when the length is negative too and differs), a positive
// height making it a vertical cylinder and a negative one a sphere or spheroid; a negative width
// with a positive length (or the converse) a horizontal cylinder lying along the positive figure.
// A EULUMDAT file gives the heights of its four sides one by one; they are used as given.
struct LuminousOpening {
  enum class Shape { None, Rectangle, Ellipse, Spheroid, HorizontalCylinder };

  Shape shape = Shape::None;
  double width = 0.0;   // metres along C0-C180 (a diameter for the round shapes)
  double length = 0.0;  // metres along C90-C270
  double height = 0.0;  // metres: the vertical extent of a spheroid
  // Heights of the luminous sides whose normals point to C0, C90, C180 and C270, metres; a
  // cylinder's mantle uses sideHeights[0].
  std::array<double, 4> sideHeights{};
  bool alongLength = true;  // a horizontal cylinder's axis: along C90-C270, else along C0-C180

  // The area seen from straight below, square metres.
  double BottomArea() const;
  // Whether any part of the opening shines: a point source has no area.
  bool HasArea() const;
  // The area the opening shows toward the direction at vertical angle gamma from the downward
  // axis (0 straight down, 90 horizontal) and horizontal angle C (degrees, counter-clockwise from
  // C0), square metres: the bottom foreshortened by cos(gamma), the sides facing that way by
  // sin(gamma) times their share of the horizontal direction.
  double ProjectedArea(double gamma, double C) const;
};

// The luminous opening a file gives: its width, length and height in metres by the LM-63 sign
// convention, or for a EULUMDAT file its luminous area and the heights of its four sides.
LuminousOpening LuminousOpeningOf(const SlotPhotometry& file);

}  // namespace veltaro
