#include "engine/diagrams/IsoLuxLevels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"

namespace veltaro {

namespace {

std::array<double, kContourLevelCount> Padded(std::vector<double> levels) {
  std::array<double, kContourLevelCount> out{};
  std::sort(levels.begin(), levels.end(), std::greater<>());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  if (levels.size() > out.size()) levels.resize(out.size());
  for (std::size_t k = 0; k < out.size(); ++k)
    out[k] = k < levels.size() ? levels[k] : (levels.empty() ? 0.0 : levels.back());
  return out;
}

// The smallest of 1, 2, 5 x 10^n that is at least `at`.
double RoundStepAtLeast(double at) {
  double decade = std::pow(10.0, std::floor(std::log10(at)));
  for (;;) {
    for (const double m : {1.0, 2.0, 5.0})
      if (m * decade >= at * (1.0 - 1e-12)) return m * decade;
    decade *= 10.0;
  }
}

}  // namespace

std::vector<double> RoundIsoLuxLevels(double max, double min) {
  if (!(max > 0.0) || !std::isfinite(max)) return {};
  if (!(min >= 0.0) || !(min < max)) min = 0.0;
  const double step = RoundStepAtLeast((max - min) / kContourLevelCount);
  std::vector<double> levels;
  // The highest multiple below the maximum: a level at the maximum would bound an empty band.
  double level = std::floor(max / step) * step;
  if (level >= max) level -= step;
  for (; level > min && levels.size() < static_cast<std::size_t>(kContourLevelCount); level -= step)
    levels.push_back(level);
  return levels;
}

std::array<double, kContourLevelCount> IsoLuxLevelValues(const IsoLuxLevelChoice& choice,
                                                         double max, double min) {
  switch (choice.Mode) {
    case IsoLuxLevelMode::RoundValues: {
      const std::vector<double> round = RoundIsoLuxLevels(max, min);
      if (!round.empty()) return Padded(round);
      break;
    }
    case IsoLuxLevelMode::LuxValues:
      if (!choice.LuxValues.empty()) return Padded(choice.LuxValues);
      break;
    case IsoLuxLevelMode::Fractions:
      break;
  }
  std::array<double, kContourLevelCount> out{};
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = kContourFractions[k] * max;
  return out;
}

ContourLevels ContourLevelsOf(const IsoLuxLevelChoice& choice, double max, double min) {
  if (choice.Mode == IsoLuxLevelMode::Fractions) return ContourLevels(max);
  return ContourLevels(IsoLuxLevelValues(choice, max, min), max);
}

std::string LevelText(const ContourLevels& levels, int k) {
  return FormatThreeFigures(levels.Level(k));
}

bool LegendShowsLevel(const ContourLevels& levels, int k) {
  return levels.AtFractions() || k == 0 || levels.Level(k) != levels.Level(k - 1);
}

Result<std::vector<double>> ParseIsoLuxValues(std::string_view text) {
  const Message refused =
      Message::Error("Please give one to six iso-lux levels in lux, each above 0.");
  std::vector<double> values;
  std::string word;
  const auto take = [&]() -> bool {
    if (word.empty()) return true;
    const auto v = ParseDecimalText(word);
    word.clear();
    if (!v || !(*v > 0.0) || !std::isfinite(*v)) return false;
    values.push_back(*v);
    return true;
  };
  for (const char c : text) {
    if (c == ' ' || c == ';' || c == '\t') {
      if (!take()) return refused;
    } else {
      word += c;
    }
  }
  if (!take() || values.empty() || values.size() > static_cast<std::size_t>(kContourLevelCount))
    return refused;
  std::sort(values.begin(), values.end(), std::greater<>());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

std::string IsoLuxValuesText(const std::vector<double>& values) {
  std::string text;
  for (const double v : values) {
    if (!text.empty()) text += ' ';
    text += FormatPlainNumber(v);
  }
  return text;
}

}  // namespace veltaro
