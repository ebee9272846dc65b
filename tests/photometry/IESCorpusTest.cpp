// Every file of ../shared/ies-corpus reads, or is rejected with its message, and the parsed
// counts agree with manifest.tsv once the completion of the tables is taken into account.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/IESReader.h"

namespace veltaro {
namespace {

const std::string kCorpus = VELTARO_CORPUS_DIR;

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, '\t')) out.push_back(cell);
  return out;
}

std::vector<std::map<std::string, std::string>> Manifest() {
  std::ifstream in(kCorpus + "/manifest.tsv");
  std::vector<std::map<std::string, std::string>> rows;
  std::string line;
  if (!std::getline(in, line)) return rows;
  const std::vector<std::string> names = SplitTabs(line);
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = SplitTabs(line);
    std::map<std::string, std::string> row;
    for (size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// "0-180 (bilateral)", "0..90", "-90..90", "0 only (axial)", "0-345 (full, no 360)".
bool ParseRange(const std::string& text, double& first, double& last) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  if (text.find("only") != std::string::npos) {
    first = last = std::stod(word);
    return true;
  }
  size_t sep = word.find("..");
  size_t skip = 2;
  if (sep == std::string::npos) {
    sep = word.find('-', 1);
    skip = 1;
  }
  if (sep == std::string::npos) return false;
  try {
    first = std::stod(word.substr(0, sep));
    last = std::stod(word.substr(sep + skip));
  } catch (...) {
    return false;
  }
  return true;
}

TEST(IESCorpus, EveryFileReadsOrIsRejectedAndItsCountsAgreeWithTheManifest) {
  if (!std::filesystem::exists(kCorpus + "/manifest.tsv"))
    GTEST_SKIP() << "no corpus at " << kCorpus;
  const auto rows = Manifest();
  ASSERT_FALSE(rows.empty());
  int read = 0;
  int rejected = 0;
  for (const auto& row : rows) {
    const std::string name = row.at("file");
    SCOPED_TRACE(name);
    const std::string odd = row.count("odd") ? row.at("odd") : "";
    SlotPhotometry slot;
    const Status status = ReadIESFile(slot, kCorpus + "/" + name);

    if (odd.find("BROKEN") != std::string::npos) {
      // The two broken files are refused, not read into garbage tables:
      // gldf_lampsets.ies tabulates 47 vertical angles that are all 25 degrees (a repeated angle
      // gives two intensities for one direction), and v360_test_c00313a.ies declares three
      // horizontal angles but its numeric block holds only two rows of intensities (its third
      // "angle" would be the first intensity, out of order, and the block ends early).
      EXPECT_FALSE(status.ok);
      EXPECT_EQ(status.message.text, "Bad IES File");
      EXPECT_FALSE(slot.HasFile());
      ++rejected;
      continue;
    }
    if (name == "mdl_test_file_format_error.ies") {
      // Made to be refused: a line of text stands where the numbers begin.
      EXPECT_EQ(status.message.text, "Bad IES File");
      EXPECT_EQ(status.message.detail, name + ": the text \"file\" among the numbers");
      EXPECT_FALSE(slot.HasFile());
      ++rejected;
      continue;
    }
    // Everything else reads.
    ASSERT_TRUE(status.ok) << status.message.text;
    ++read;
    EXPECT_TRUE(slot.HasFile());

    const int type = std::stoi(row.at("photometric_type"));
    EXPECT_EQ(slot.PhotometricType, type);
    EXPECT_EQ(slot.IsTypeB, type == 2);
    EXPECT_EQ(slot.IsMetres, row.at("units").rfind("2", 0) == 0);
    const std::string format = row.at("format").substr(0, 10);  // "LM-63-1995 variant ..."
    EXPECT_EQ(slot.Format, format);
    EXPECT_EQ(slot.Tilt, row.at("tilt"));

    int nv = std::stoi(row.at("n_vertical"));
    int nh = std::stoi(row.at("n_horizontal"));
    double hFirst = 0, hLast = 0, vFirst = 0, vLast = 0;
    ASSERT_TRUE(ParseRange(row.at("symmetry_horizontal_range"), hFirst, hLast))
        << row.at("symmetry_horizontal_range");
    ASSERT_TRUE(ParseRange(row.at("vertical_range"), vFirst, vLast)) << row.at("vertical_range");
    EXPECT_FLOAT_EQ(slot.VertAngles.back(), vLast);

    int symmetry = 0;
    if (nh == 1)
      symmetry = 1;
    else if (hFirst == 0 && hLast == 90)
      symmetry = 2;
    else if (hFirst == 90 && hLast == 270)
      symmetry = 3;
    else if (hFirst == 0 && hLast == 180)
      symmetry = 4;
    EXPECT_EQ(slot.Symmetry, symmetry);
    if (type == 2) {
      // Type B lists from (or to) 0 are mirrored: n angles become 2n - 1.
      if (nv > 1 && (vFirst == 0 || vLast == 0)) nv = 2 * nv - 1;
      if (nh > 1 && (hFirst == 0 || hLast == 0)) nh = 2 * nh - 1;
    } else if (symmetry == 0 && hLast != 360) {
      nh += 1;  // closed with a copy of the first plane at 360
    }
    EXPECT_EQ(slot.NumVertAngles, nv);
    EXPECT_EQ(slot.NumHorzAngles, nh);
    EXPECT_EQ(slot.VertAngles.size(), static_cast<size_t>(slot.NumVertAngles));
    EXPECT_EQ(slot.HorzAngles.size(), static_cast<size_t>(slot.NumHorzAngles));
    EXPECT_EQ(slot.Candela.size(), static_cast<size_t>(nv) * static_cast<size_t>(nh));
    if (type != 2) {
      EXPECT_FLOAT_EQ(slot.HorzAngles.front(), hFirst);
    }

    // No lumens stay negative: absolute photometry is integrated from the intensities.
    EXPECT_GT(slot.LumensPerLamp, 0.0f);
    EXPECT_EQ(slot.UserLumens, slot.LumensPerLamp);
    EXPECT_EQ(slot.LumensFromIntensities, odd.find("absolute photometry") != std::string::npos);
    EXPECT_GE(slot.NumLamps, 1);
  }
  EXPECT_EQ(read + rejected, static_cast<int>(rows.size()));
  EXPECT_EQ(rejected, 3);
}

}  // namespace
}  // namespace veltaro
