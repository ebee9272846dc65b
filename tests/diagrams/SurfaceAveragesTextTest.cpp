#include "engine/diagrams/SurfaceAveragesText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltaro {
namespace {

// What each method gives of a room's surfaces: radiosity every figure, the zonal method no floor,
// a black wall no walls; other kinds nothing. Figures keep three figures, as every lux does.
TEST(SurfaceAveragesText, EachMethodGivesTheFiguresItHas) {
  CalculationResult radiosity;
  radiosity.Surfaces = SurfaceIlluminances{96.8, 401.0, 245.0, {250.0, 240.0, 244.0, 1234.5}};
  EXPECT_EQ(SurfaceAverageLines(SurfaceFiguresOf(radiosity)),
            (std::vector<std::string>{"Ceiling = 96.8 lx", "Walls = 245 lx", "Floor = 401 lx"}));
  EXPECT_EQ(WallFigureLines(SurfaceFiguresOf(radiosity)),
            (std::vector<std::string>{"Top wall = 250 lx", "Bottom wall = 240 lx",
                                      "Left wall = 244 lx", "Right wall = 1230 lx"}));
  EXPECT_EQ(SurfaceAveragesText(SurfaceFiguresOf(radiosity)),
            "Ceiling = 96.8 lx   Walls = 245 lx   Floor = 401 lx");
  EXPECT_EQ(WallFiguresText(SurfaceFiguresOf(radiosity)),
            "Top wall 250 lx, Bottom wall 240 lx, Left wall 244 lx, Right wall 1230 lx");

  CalculationResult zonal;
  zonal.CeilingIlluminance = 96.8;
  zonal.WallsIlluminance = 245.0;
  zonal.WallIlluminances = std::array<double, 4>{250.0, 240.0, 244.0, 246.0};
  EXPECT_EQ(SurfaceAveragesText(SurfaceFiguresOf(zonal)), "Ceiling = 96.8 lx   Walls = 245 lx");
  EXPECT_EQ(SurfaceAverageLines(SurfaceFiguresOf(zonal)).size(), 2u);
  EXPECT_EQ(WallFigureLines(SurfaceFiguresOf(zonal)).size(), 4u);

  CalculationResult blackWalls;
  blackWalls.CeilingIlluminance = 96.8;
  EXPECT_EQ(SurfaceAverageLines(SurfaceFiguresOf(blackWalls)),
            std::vector<std::string>{"Ceiling = 96.8 lx"});
  EXPECT_EQ(WallFiguresText(SurfaceFiguresOf(blackWalls)), "");
  EXPECT_TRUE(WallFigureLines(SurfaceFiguresOf(blackWalls)).empty());

  EXPECT_FALSE(SurfaceFiguresOf(CalculationResult{}).Any());
  EXPECT_EQ(SurfaceAveragesText(SurfaceFiguresOf(CalculationResult{})), "");
}

}  // namespace
}  // namespace veltaro
