#include "engine/indoor/RoomRadiosity.h"

#include "engine/core/ParallelRows.h"
#include "engine/indoor/FormFactors.h"
#include "engine/indoor/InterReflectionStage.h"
#include "engine/indoor/RadiositySolver.h"
#include "engine/indoor/ReflectedIlluminance.h"

namespace veltaro {

double RoomRadiosity::IndirectIlluminance(const std::array<double, 3>& point,
                                          const std::array<double, 3>& normal) const {
  return veltaro::IndirectIlluminance(Patches, Exitance, point, normal);
}

bool ComputeRoomRadiosity(const RadiosityRoom& room, std::span<const PatchLightSource> sources,
                          const IlluminanceOptions& options, RoomRadiosity& out,
                          ProgressSink& progress, int threads) {
  out = RoomRadiosity{};
  out.Patches = MakeRoomPatches(room);
  const RoomPatches& patches = out.Patches;
  const int n = patches.Count();
  progress.Report(kInterReflectionStage, 0);
  out.DirectFlux = DirectPatchFlux(patches, sources, options, threads);
  if (progress.Cancelled()) return false;
  progress.Report(kInterReflectionStage, 10);
  const std::vector<float> f = PatchFormFactors(patches, threads);
  if (progress.Cancelled()) return false;
  progress.Report(kInterReflectionStage, 25);
  RadiositySolution solution;
  if (!SolveRadiosity(patches, f, out.DirectFlux, solution, progress, threads, 25, 15))
    return false;
  out.Exitance = std::move(solution.Exitance);
  out.Iterations = solution.Iterations;
  progress.Report(kInterReflectionStage, 40);

  // What each patch receives: straight from the luminaires, and from every other patch.
  out.Illuminance.assign(static_cast<size_t>(n), 0.0);
  auto rowFn = [&](int i) {
    const float* row = f.data() + static_cast<size_t>(i) * static_cast<size_t>(n);
    double gathered = 0.0;
    for (int j = 0; j < n; ++j) gathered += double{row[j]} * out.Exitance[static_cast<size_t>(j)];
    const RoomPatch& p = patches.Patches[static_cast<size_t>(i)];
    out.Illuminance[static_cast<size_t>(i)] =
        out.DirectFlux[static_cast<size_t>(i)] / p.Area + gathered;
  };
  NoProgress quiet;
  ParallelRows(n, rowFn, quiet, "", threads, 0, 100, double(n));

  std::array<double, kRoomFaceCount> flux{}, area{};
  for (int i = 0; i < n; ++i) {
    const RoomPatch& p = patches.Patches[static_cast<size_t>(i)];
    const auto face = static_cast<size_t>(p.Face);
    flux[face] += out.Illuminance[static_cast<size_t>(i)] * p.Area;
    area[face] += p.Area;
    out.EnteredFlux += out.DirectFlux[static_cast<size_t>(i)];
  }
  const auto average = [&](RoomFace face) {
    const auto k = static_cast<size_t>(face);
    return area[k] > 0.0 ? flux[k] / area[k] : 0.0;
  };
  out.Surfaces.Ceiling = average(RoomFace::Ceiling);
  out.Surfaces.Floor = average(RoomFace::Floor);
  const RoomFace walls[4] = {RoomFace::WallY0, RoomFace::WallYLength, RoomFace::WallX0,
                             RoomFace::WallXWidth};
  double wallFlux = 0.0, wallArea = 0.0;
  for (int w = 0; w < 4; ++w) {
    out.Surfaces.Wall[static_cast<size_t>(w)] = average(walls[w]);
    wallFlux += flux[static_cast<size_t>(walls[w])];
    wallArea += area[static_cast<size_t>(walls[w])];
  }
  out.Surfaces.Walls = wallArea > 0.0 ? wallFlux / wallArea : 0.0;
  return !progress.Cancelled();
}

}  // namespace veltaro
