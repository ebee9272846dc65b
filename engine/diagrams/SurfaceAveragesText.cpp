#include "engine/diagrams/SurfaceAveragesText.h"

#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

std::string Lux(double v) {
  return FormatThreeFigures(v) + " lx";
}

// The averages as "name = figure", in the order the windows have always shown them.
std::vector<std::string> Averages(const SurfaceFigures& s) {
  std::vector<std::string> out;
  if (s.Ceiling) out.push_back("Ceiling = " + Lux(*s.Ceiling));
  if (s.Walls) out.push_back("Walls = " + Lux(*s.Walls));
  if (s.Floor) out.push_back("Floor = " + Lux(*s.Floor));
  return out;
}

}  // namespace

std::vector<std::string> SurfaceAverageLines(const SurfaceFigures& s) {
  return Averages(s);
}

std::vector<std::string> WallFigureLines(const SurfaceFigures& s) {
  std::vector<std::string> lines;
  if (s.Wall)
    for (size_t w = 0; w < kWallNames.size(); ++w)
      lines.push_back(std::string(kWallNames[w]) + " = " + Lux((*s.Wall)[w]));
  return lines;
}

std::string SurfaceAveragesText(const SurfaceFigures& s) {
  std::string out;
  for (const std::string& part : Averages(s)) out += (out.empty() ? "" : "   ") + part;
  return out;
}

std::string WallFiguresText(const SurfaceFigures& s) {
  std::string out;
  if (!s.Wall) return out;
  for (size_t w = 0; w < kWallNames.size(); ++w)
    out += (w ? ", " : "") + std::string(kWallNames[w]) + " " + Lux((*s.Wall)[w]);
  return out;
}

}  // namespace veltaro
