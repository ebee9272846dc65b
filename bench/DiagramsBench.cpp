// How long the three result diagrams of the largest grid (500 x 500 points) take to draw on the
// default window picture, without the cost of a real painter (NullCanvas) and with a plain pixel
// raster that really fills the rectangles (RasterCanvas).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/CalculationResult.h"
#include "engine/core/GridStatistics.h"
#include "engine/diagrams/Canvas.h"
#include "engine/diagrams/IsoLuxDiagram.h"
#include "engine/diagrams/LuxWeb.h"
#include "engine/diagrams/Tabulation.h"
#include "tests/support/ResultFixture.h"

namespace veltaro {
namespace {

// Counts the calls and answers everything else cheaply.
class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPen(const Pen& pen) override { pen_ = pen; }
  Pen GetPen() const override { return pen_; }
  void SetBrush(const Brush& brush) override { brush_ = brush; }
  Brush GetBrush() const override { return brush_; }
  void SetFont(const Font& font) override { font_ = font; }
  Font GetFont() const override { return font_; }
  void SetTextBackground(TextBackground background) override { background_ = background; }
  TextBackground GetTextBackground() const override { return background_; }
  void MoveTo(int x, int y) override { position_ = {x, y}; }
  void LineTo(int x, int y) override {
    position_ = {x, y};
    ++calls;
  }
  Point PenPosition() const override { return position_; }
  void Polyline(std::span<const Point>) override { ++calls; }
  void FillRect(int left, int top, int right, int bottom) override {
    ++calls;
    benchmark::DoNotOptimize(left + top + right + bottom);
  }
  void Rectangle(int, int, int, int) override { ++calls; }
  void Ellipse(int, int, int, int) override { ++calls; }
  void Arc(int, int, int, int, int, int, int, int) override { ++calls; }
  void Polygon(std::span<const Point> points) override {
    ++calls;
    benchmark::DoNotOptimize(points.data());
  }
  void TextOut(int, int, std::string_view) override { ++calls; }
  int TextWidth(std::string_view text) const override {
    return static_cast<int>(text.size()) * (font_.pixelHeight / 2 + 1);
  }
  int TextHeight(std::string_view) const override { return font_.pixelHeight; }
  Rgb GetPixel(int, int) const override { return colours::kWhite; }
  void SetPixel(int, int, Rgb) override { ++calls; }
  std::unique_ptr<Canvas> CreateBitmap(int width, int height) const override {
    return std::make_unique<NullCanvas>(width, height);
  }

  long calls = 0;

 protected:
  int width_;
  int height_;
  Pen pen_;
  Brush brush_;
  Font font_;
  TextBackground background_ = TextBackground::Opaque;
  Point position_;
};

// Fills rectangles and sets pixels in memory, as a picture would.
class RasterCanvas : public NullCanvas {
 public:
  RasterCanvas(int width, int height)
      : NullCanvas(width, height), pixels_(static_cast<std::size_t>(width) * height) {}
  void FillRect(int left, int top, int right, int bottom) override {
    ++calls;
    if (brush_.style == BrushStyle::Clear) return;
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
      for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
        pixels_[static_cast<std::size_t>(y) * width_ + x] = brush_.colour;
      }
    }
  }
  void SetPixel(int x, int y, Rgb colour) override {
    ++calls;
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
    }
  }
  std::unique_ptr<Canvas> CreateBitmap(int width, int height) const override {
    return std::make_unique<RasterCanvas>(width, height);
  }

 private:
  std::vector<Rgb> pixels_;
};

// A 100 x 60 m area under a few overlapping pools of light, sampled at 500 x 500 points.
const CalculationResult& LargeResult() {
  static const CalculationResult result = testing::PoolsOfLight(
      100.0f, 60.0f, {{20, 15}, {50, 40}, {80, 20}, {35, 50}, {70, 55}}, 150.0);
  return result;
}

template <class CanvasType>
void IsoLux(benchmark::State& state, IsoLuxOptions options) {
  const CalculationResult& result = LargeResult();
  long calls = 0;
  for (auto _ : state) {
    CanvasType canvas(600, 450);
    benchmark::DoNotOptimize(DrawIsoLux(canvas, result, options));
    calls = canvas.calls;
  }
  state.counters["canvas_calls"] = static_cast<double>(calls);
}

void BM_IsoLuxLines(benchmark::State& state) {
  IsoLux<NullCanvas>(state, {false, false, {}});
}
void BM_IsoLuxShading(benchmark::State& state) {
  IsoLux<NullCanvas>(state, {true, false, {}});
}
void BM_IsoLuxGrey(benchmark::State& state) {
  IsoLux<NullCanvas>(state, {false, true, {}});
}
void BM_IsoLuxShadingRaster(benchmark::State& state) {
  IsoLux<RasterCanvas>(state, {true, false, {}});
}
void BM_IsoLuxGreyRaster(benchmark::State& state) {
  IsoLux<RasterCanvas>(state, {false, true, {}});
}

void BM_LuxWeb(benchmark::State& state) {
  const CalculationResult& result = LargeResult();
  long calls = 0;
  for (auto _ : state) {
    NullCanvas canvas(600, 450);
    benchmark::DoNotOptimize(DrawLuxWeb(canvas, result));
    calls = canvas.calls;
  }
  state.counters["canvas_calls"] = static_cast<double>(calls);
}

void BM_Tabulation(benchmark::State& state) {
  const CalculationResult& result = LargeResult();
  long calls = 0;
  for (auto _ : state) {
    NullCanvas canvas(584, 311);
    benchmark::DoNotOptimize(DrawTabulation(canvas, result, 600, 350));
    calls = canvas.calls;
  }
  state.counters["canvas_calls"] = static_cast<double>(calls);
}

BENCHMARK(BM_IsoLuxLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsoLuxShading)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsoLuxGrey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsoLuxShadingRaster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsoLuxGreyRaster)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuxWeb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tabulation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltaro
