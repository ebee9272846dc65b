#include "engine/road/RoadLuminanceCsv.h"

#include "engine/photometry/ShortestFloatText.h"

namespace veltaro {

std::string RoadLuminanceCsv(const RoadEvaluation& evaluation) {
  const RoadField& f = evaluation.field;
  std::string out = "observer_lane,x_m,y_m,L_cd_m2\n";
  for (const LaneResult& lane : evaluation.lanes)
    for (size_t r = 0; r < f.ys.size(); ++r)
      for (size_t k = 0; k < f.xs.size(); ++k) {
        out += std::to_string(lane.lane) + "," + ShortestFloatText(f.xs[k]) + "," +
               ShortestFloatText(f.ys[r]) + "," +
               ShortestFloatText(lane.grid[r * f.xs.size() + k]) + "\n";
      }
  return out;
}

}  // namespace veltaro
