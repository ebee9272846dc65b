#pragma once

namespace veltaro {

// The illuminances at a point that the road and pedestrian classes ask for, from the light of
// luminaires given by their intensity toward the point and where they stand: the one plain home
// of these formulas.
//
// Each light is the intensity I (cd) toward the point and the offset (dx, dy, dz) from the point
// to the luminaire (dz up); D is its length, eps its angle from the upward vertical at the point,
// alpha the angle on the plan between the direction toward the luminaire and the facing azimuth
// (degrees counter-clockwise from +x).
struct PointQuantities {
  double Eh = 0.0;  // horizontal: I cos(eps) / D^2, light from above
  double Ev = 0.0;  // vertical, facing the azimuth: I cos(angle to the facing) / D^2, from in front
  double Ez = 0.0;  // cylindrical: I sin(eps) / (pi D^2)
  double Esc = 0.0;  // semi-cylindrical, facing the azimuth: I sin(eps) (1 + cos alpha) / (pi D^2)
  double Ehs = 0.0;  // hemispherical: I (1 + cos eps) / (4 D^2)

  // Adds one luminaire's light.
  void Add(double intensity, double dx, double dy, double dz, double facingAzimuthDeg);
  // Every figure times the maintenance factor.
  PointQuantities Scaled(double maintenanceFactor) const;
};

// The illuminance of one light on a plane at the point whose unit normal is (nx, ny, nz), in the
// frame of (dx, dy, dz): I cos(theta) / D^2, theta the angle between the normal and the direction
// toward the luminaire, light from in front only. With a horizontal normal it is Ev; with one
// toward a camera, the illuminance on the plane facing that camera.
double FacingPlaneIlluminance(double intensity, double dx, double dy, double dz, double nx,
                              double ny, double nz);

}  // namespace veltaro
