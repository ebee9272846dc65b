// The readers take memory in proportion to the file, whatever its layout: a file of a few MiB
// must not need a gigabyte because it holds many short lines.

#include <gtest/gtest.h>

#include <string>

#include "engine/persistence/OpenProject.h"
#include "engine/persistence/ProfileFile.h"
#include "engine/photometry/IESReader.h"
#include "tests/support/HeapMeter.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::PeakHeap;

constexpr size_t kSize = size_t{1} << 20;

// `line(i)` repeated until the text holds kSize bytes.
template <class Line>
std::string Lines(Line line) {
  std::string text;
  for (size_t i = 0; text.size() < kSize; ++i) text += line(i);
  return text;
}

TEST(ReaderMemory, AProfileTakesASmallMultipleOfItsText) {
  const struct {
    const char* layout;
    std::string text;
  } cases[] = {
      {"blank lines", std::string(kSize, '\n')},
      {"blank Windows lines", Lines([](size_t) { return "\r\n"; })},
      {"one section of one key, repeated", "[General]\n" + Lines([](size_t) { return "a=\n"; })},
      {"one section of distinct keys",
       "[General]\n" + Lines([](size_t i) { return "k" + std::to_string(i) + "=\n"; })},
      {"distinct sections", Lines([](size_t i) { return "[s" + std::to_string(i) + "]\n"; })},
      {"one long line", "[General]\nName=" + std::string(kSize, 'x')},
  };
  for (const auto& c : cases) {
    PeakHeap peak;
    ProfileFile file = ProfileFile::Parse(c.text);
    file.WriteString("General", "xCalcs", "100");
    (void)file.ReadString("General", "Name", "");
    EXPECT_LE(peak.Bytes(), 16 * c.text.size()) << c.layout;
    EXPECT_NE(file.LineCount(), 0u);
  }
}

// A count of Misc lines without the keys to go with them makes no lines.
TEST(ReaderMemory, AMiscCountWithoutItsKeysMakesNoLines) {
  testing::TempFolder folder;
  const std::string path = folder / "p.KRV";
  testing::WriteText(path,
                     "[Project]\nMiscCount=100000000\nMisc1=first\n" + std::string(kSize, '\n'));
  ProjectModel m;
  ASSERT_TRUE(OpenProject(m, path).ok);
  EXPECT_LE(m.Misc.size(), 3u);
  ASSERT_FALSE(m.Misc.empty());
  EXPECT_EQ(m.Misc[0], "first");
}

TEST(ReaderMemory, AnIesHeaderTakesASmallMultipleOfItsText) {
  const std::string table = "TILT=NONE\n1 1000 1 3 1 1 2 0 0 0\n1 1 0\n0 45 90\n0\n100 50 0\n";
  const struct {
    const char* layout;
    std::string text;
  } cases[] = {
      {"blank header lines", std::string(kSize, '\n') + table},
      {"short header lines", Lines([](size_t) { return "[X]\n"; }) + table},
      {"no TILT line", std::string(kSize, '\n')},
  };
  for (const auto& c : cases) {
    SlotPhotometry slot;
    PeakHeap peak;
    (void)ReadIESText(slot, c.text, "memory.ies");
    EXPECT_LE(peak.Bytes(), 8 * c.text.size()) << c.layout;
  }
}

}  // namespace
}  // namespace veltaro
