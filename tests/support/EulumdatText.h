#pragma once

// EULUMDAT files written line by line from a description, so that tests can make the file they
// need (a symmetry, a broken count, a sloppy layout) without depending on the shared corpus.

#include <array>
#include <charconv>
#include <functional>
#include <string>
#include <vector>

namespace veltaro::testing {

struct LdtLampSet {
  int lamps = 1;
  std::string type = "LED module";
  double flux = 1000.0;
  std::string colour = "4000";
  std::string rendering = "80";
  double watts = 10.0;
};

struct LdtContent {
  std::string company = "Veltaro test luminaires";
  int ityp = 3;
  int isym = 0;
  int mc = 24;
  double dc = 15.0;
  int ng = 19;
  double dg = 5.0;
  std::string report = "VT-REPORT-1";
  std::string name = "Test luminaire";
  std::string number = "VT-LDT-1";
  std::string fileName = "test.ldt";
  std::string dateUser = "2025-01-01/tests";
  std::array<double, 3> luminaire{600.0, 300.0, 80.0};  // length, width, height
  double areaLength = 560.0;
  double areaWidth = 260.0;
  std::array<double, 4> areaHeights{0.0, 0.0, 0.0, 0.0};
  double dff = 100.0;
  double lorl = 0.0;  // 0: not stated, no check
  double conversion = 1.0;
  double tilt = 0.0;
  std::vector<LdtLampSet> sets{LdtLampSet{}};
  std::array<double, 10> directRatios{};
  std::vector<double> cAngles;  // default k * dc
  std::vector<double> gAngles;  // default k * dg
  // cd/klm of stored plane p (in the order the file stores them) at gamma index g.
  std::function<double(int p, int g)> value = [](int p, int g) { return 100.0 + 10.0 * p + g; };
  std::string lineEnd = "\n";
};

// How many planes a file of this symmetry stores, by the format's index rule.
inline int StoredPlaneCount(int isym, int mc) {
  switch (isym) {
    case 1:
      return 1;
    case 2:
    case 3:
      return mc / 2 + 1;
    case 4:
      return mc / 4 + 1;
    default:
      return mc;
  }
}

// The positions in the C list of the stored planes, in file order (Isym 3: C270 through C0 to
// C90).
inline std::vector<int> StoredPlanePositions(int isym, int mc) {
  std::vector<int> out;
  if (isym == 3) {
    for (int k = 3 * mc / 4; k < mc; ++k) out.push_back(k);
    for (int k = 0; k <= mc / 4; ++k) out.push_back(k);
  } else {
    for (int k = 0; k < StoredPlaneCount(isym, mc); ++k) out.push_back(k);
  }
  return out;
}

// At most six decimals, as the writers of real files print them.
inline std::string LdtNumber(double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 6);
  std::string s(buf, r.ptr);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

inline std::vector<double> LdtCAngles(const LdtContent& s) {
  if (!s.cAngles.empty()) return s.cAngles;
  std::vector<double> c;
  for (int k = 0; k < s.mc; ++k) c.push_back(k * s.dc);
  return c;
}

inline std::vector<double> LdtGammaAngles(const LdtContent& s) {
  if (!s.gAngles.empty()) return s.gAngles;
  std::vector<double> g;
  for (int k = 0; k < s.ng; ++k) g.push_back(k * s.dg);
  return g;
}

inline std::string LdtText(const LdtContent& s) {
  std::string out;
  const auto line = [&](const std::string& text) { out += text + s.lineEnd; };
  const auto number = [&](double x) { line(LdtNumber(x)); };
  line(s.company);
  number(s.ityp);
  number(s.isym);
  number(s.mc);
  number(s.dc);
  number(s.ng);
  number(s.dg);
  line(s.report);
  line(s.name);
  line(s.number);
  line(s.fileName);
  line(s.dateUser);
  for (double x : s.luminaire) number(x);
  number(s.areaLength);
  number(s.areaWidth);
  for (double x : s.areaHeights) number(x);
  number(s.dff);
  number(s.lorl);
  number(s.conversion);
  number(s.tilt);
  number(static_cast<double>(s.sets.size()));
  for (const LdtLampSet& set : s.sets) {
    number(set.lamps);
    line(set.type);
    number(set.flux);
    line(set.colour);
    line(set.rendering);
    number(set.watts);
  }
  for (double x : s.directRatios) number(x);
  for (double c : LdtCAngles(s)) number(c);
  for (double g : LdtGammaAngles(s)) number(g);
  const int planes = StoredPlaneCount(s.isym, s.mc);
  for (int p = 0; p < planes; ++p)
    for (int g = 0; g < s.ng; ++g) number(s.value(p, g));
  return out;
}

}  // namespace veltaro::testing
