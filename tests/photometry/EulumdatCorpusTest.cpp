// Every file of ../shared/ldt-corpus against its manifest.tsv: the header values the reader finds,
// the shape of the completed table, the warning about a stated light output ratio, the refusal of
// the files marked BROKEN, and a round trip through IES that keeps the table.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/EulumdatReader.h"
#include "engine/photometry/EulumdatWriter.h"
#include "engine/photometry/IESReader.h"
#include "engine/photometry/IESWriter.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/photometry/TextEncoding.h"

namespace veltaro {
namespace {

const std::string kCorpus = std::string(VELTARO_CORPUS_DIR) + "/../ldt-corpus";

using Row = std::map<std::string, std::string>;

std::vector<Row> Manifest() {
  std::ifstream in(kCorpus + "/manifest.tsv");
  std::vector<Row> rows;
  std::string line;
  const auto split = [](const std::string& l) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream s(l);
    while (std::getline(s, cell, '\t')) cells.push_back(cell);
    return cells;
  };
  if (!std::getline(in, line)) return rows;
  const std::vector<std::string> names = split(line);
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = split(line);
    Row row;
    for (size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// A manifest value as written in the file ("750.", "15,0").
double Value(const Row& row, const std::string& key) {
  std::string text = row.at(key);
  for (char& c : text)
    if (c == ',') c = '.';
  return std::stod(text);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Within three steps of single precision: each file keeps a value to within one step of what it
// was, and the two formats scale the intensities differently (candela, cd/klm).
bool SameFloat(float a, float b) {
  const float step = std::nextafter(std::fabs(a), std::numeric_limits<float>::max()) - std::fabs(a);
  return std::fabs(a - b) <= 3.0f * step;
}

int TablePlanes(int isym, int mc) {
  switch (isym) {
    case 1:
      return 1;
    case 2:
    case 3:
      return mc / 2 + 1;
    case 4:
      return mc / 4 + 1;
    default:
      return mc == 1 ? 1 : mc + 1;  // closed with a copy of C0 at 360
  }
}

int SymmetryCodeOf(int isym, int mc) {
  static constexpr int kCodes[] = {0, 1, 4, 3, 2};
  return isym == 0 && mc == 1 ? 1 : kCodes[isym];
}

class EulumdatCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kCorpus + "/manifest.tsv"))
      GTEST_SKIP() << "no EULUMDAT corpus at " << kCorpus;
    rows_ = Manifest();
    ASSERT_FALSE(rows_.empty());
  }
  std::vector<Row> rows_;
};

TEST_F(EulumdatCorpus, EveryFileReadsAsItsManifestSaysOrIsRefused) {
  int read = 0;
  int refused = 0;
  for (const Row& row : rows_) {
    const std::string name = row.at("file");
    SCOPED_TRACE(name);
    const std::string path = kCorpus + "/" + name;
    SlotPhotometry slot;
    const Status status = ReadEulumdatFile(slot, path);
    if (Contains(row.at("odd"), "BROKEN")) {
      EXPECT_FALSE(status.ok) << "read a broken file";
      EXPECT_EQ(status.message.text, "Bad EULUMDAT File");
      EXPECT_EQ(status.message.detail.rfind(name + ": ", 0), 0u) << status.message.detail;
      EXPECT_FALSE(slot.HasFile());
      ++refused;
      continue;
    }
    ASSERT_TRUE(status.ok) << status.message.text;
    ++read;
    const EulumdatHeader& h = slot.Eulumdat;
    EXPECT_EQ(slot.Format, "EULUMDAT");
    EXPECT_EQ(h.Ityp, Value(row, "Ityp"));
    EXPECT_EQ(h.Isym, Value(row, "Isym"));
    EXPECT_EQ(h.Mc, Value(row, "Mc"));
    EXPECT_FLOAT_EQ(h.Dc, static_cast<float>(Value(row, "Dc")));
    EXPECT_EQ(h.Ng, Value(row, "Ng"));
    EXPECT_FLOAT_EQ(h.Dg, static_cast<float>(Value(row, "Dg")));
    EXPECT_EQ(h.LampSets.size(), Value(row, "n_lamp_sets"));
    EXPECT_EQ(h.LampSets.front().NumLamps, Value(row, "lamps_first_set"));
    EXPECT_FLOAT_EQ(h.LampSets.front().TotalFlux,
                    static_cast<float>(Value(row, "flux_first_set_lm")));
    EXPECT_FLOAT_EQ(h.LightOutputRatio, static_cast<float>(Value(row, "lorl_percent")));
    EXPECT_FLOAT_EQ(h.DownwardFluxFraction, static_cast<float>(Value(row, "dff_percent")));
    for (const std::string* text : {&h.Company, &h.LuminaireName, &h.LuminaireNumber,
                                    &h.ReportNumber, &h.DateUser, &h.FileName})
      EXPECT_TRUE(IsValidUtf8(*text)) << *text;

    // The completed table has the shape an IES table of the symmetry has.
    EXPECT_EQ(slot.NumVertAngles, h.Ng);
    EXPECT_EQ(slot.NumHorzAngles, TablePlanes(h.Isym, h.Mc));
    EXPECT_EQ(slot.Symmetry, SymmetryCodeOf(h.Isym, h.Mc));
    // Absolute photometry is one "lamp" of the luminaire's flux.
    const bool absolute = h.LampSets.front().NumLamps < 0;
    EXPECT_EQ(slot.NumLamps, absolute ? 1 : h.LampSets.front().NumLamps);
    EXPECT_FLOAT_EQ(slot.LumensPerLamp * static_cast<float>(slot.NumLamps),
                    h.LampSets.front().TotalFlux);

    // The files whose stated ratio the manifest calls wrong are warned about; the others are
    // not, but for tables of unevenly spaced C-planes, which the flux integration weighs as if
    // they were even.
    const bool stated = Contains(row.at("odd"), "LORL does not agree") ||
                        Contains(row.at("odd"), "LORL field does not agree");
    if (stated) {
      EXPECT_FALSE(slot.Warning.empty());
      EXPECT_TRUE(Contains(slot.Warning, path)) << slot.Warning;
    } else if (h.Dc > 0.0f || h.Isym == 1) {
      EXPECT_TRUE(slot.Warning.empty()) << slot.Warning;
    }
  }
  EXPECT_GT(read, 50);
  EXPECT_GE(refused, 9);
}

// What a user meant by a name the content contradicts: the IES file named .ldt reads as IES.
TEST_F(EulumdatCorpus, TheEntryPointReadsByContent) {
  for (const Row& row : rows_) {
    const std::string name = row.at("file");
    SCOPED_TRACE(name);
    SlotPhotometry slot;
    const Status status = ReadPhotometricFile(slot, kCorpus + "/" + name);
    if (Contains(row.at("odd"), "IES LM-63 file")) {
      ASSERT_TRUE(status.ok) << status.message.text;
      EXPECT_EQ(slot.Format.rfind("LM-63-", 0), 0u) << slot.Format;
    } else {
      EXPECT_EQ(status.ok, !Contains(row.at("odd"), "BROKEN")) << status.message.text;
      if (status.ok) {
        EXPECT_EQ(slot.Format, "EULUMDAT");
      }
    }
  }
}

TEST_F(EulumdatCorpus, EveryFileGoesToIesAndBackWithItsTable) {
  for (const Row& row : rows_) {
    if (Contains(row.at("odd"), "BROKEN")) continue;
    const std::string name = row.at("file");
    SCOPED_TRACE(name);
    SlotPhotometry first;
    ASSERT_TRUE(ReadEulumdatFile(first, kCorpus + "/" + name).ok);
    const Result<std::string> ies = WriteIESText(first);
    ASSERT_TRUE(ies.ok()) << ies.message().text;
    SlotPhotometry middle;
    ASSERT_TRUE(ReadIESTextAsPrinted(middle, ies.value(), "middle.ies").ok);
    const Result<std::string> ldt = WriteEulumdatText(middle, "last.ldt");
    ASSERT_TRUE(ldt.ok()) << ldt.message().text;
    SlotPhotometry last;
    const Status back = ReadEulumdatText(last, ldt.value(), "last.ldt");
    ASSERT_TRUE(back.ok) << back.message.text;

    EXPECT_EQ(last.Symmetry, first.Symmetry);
    EXPECT_EQ(last.HorzAngles, first.HorzAngles);
    EXPECT_EQ(last.VertAngles, first.VertAngles);
    ASSERT_EQ(last.Candela.size(), first.Candela.size());
    int off = 0;
    for (size_t k = 0; k < first.Candela.size(); ++k)
      if (!SameFloat(first.Candela[k], last.Candela[k])) ++off;
    EXPECT_EQ(off, 0) << "intensities beyond three steps of single precision";
    EXPECT_EQ(last.Eulumdat.LuminaireName, first.Eulumdat.LuminaireName);
    EXPECT_EQ(last.Eulumdat.Company, first.Eulumdat.Company);
  }
}

}  // namespace
}  // namespace veltaro
