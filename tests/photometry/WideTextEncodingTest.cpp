#include "engine/photometry/WideTextEncoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/IESReader.h"

namespace veltaro {
namespace {

// `text` (ASCII) in a 16- or 32-bit encoding, with or without its byte-order mark.
std::string Wide(const std::string& text, size_t width, bool littleEndian, bool mark) {
  std::string out;
  const auto unit = [&](unsigned code) {
    for (size_t k = 0; k < width; ++k)
      out += static_cast<char>((code >> (8 * (littleEndian ? k : width - 1 - k))) & 0xFF);
  };
  if (mark) unit(0xFEFF);
  for (const char c : text) unit(static_cast<unsigned char>(c));
  return out;
}

const std::string kHeader = "IESNA:LM-63-2002\n[TEST] x\nTILT=NONE\n";

TEST(WideTextEncoding, TellsTheEncodingByItsMarkOrItsZeroBytes) {
  const struct {
    const char* title;
    std::string text;
    std::optional<std::string> encoding;
  } cases[] = {
      {"UTF-16LE with its mark", Wide(kHeader, 2, true, true), "UTF-16LE"},
      {"UTF-16BE with its mark", Wide(kHeader, 2, false, true), "UTF-16BE"},
      {"UTF-32LE with its mark", Wide(kHeader, 4, true, true), "UTF-32LE"},
      {"UTF-32BE with its mark", Wide(kHeader, 4, false, true), "UTF-32BE"},
      {"UTF-16LE without a mark", Wide(kHeader, 2, true, false), "UTF-16LE"},
      {"UTF-16BE without a mark", Wide(kHeader, 2, false, false), "UTF-16BE"},
      {"UTF-32LE without a mark", Wide(kHeader, 4, true, false), "UTF-32LE"},
      {"UTF-32BE without a mark", Wide(kHeader, 4, false, false), "UTF-32BE"},
      {"8-bit text", kHeader, std::nullopt},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + kHeader, std::nullopt},
      {"Windows-1252 text", "IESNA:LM-63-2002\n[MANUFAC] K\xF6ln\n", std::nullopt},
      {"empty", "", std::nullopt},
      {"three wide characters only", Wide("abc", 2, true, false), std::nullopt},
      {"a stray zero byte", std::string("IESNA\0:LM-63-2002\n", 18), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WideTextEncoding(c.text), c.encoding) << c.title;
}

// The reader rounds intensities to whole candela for the calculations: a file whose light all
// rounds away reads, but says that it gives none; read as printed it keeps its 0.4 cd.
TEST(IESReader, SaysWhenEveryIntensityRoundsToZero) {
  const std::string faint = kHeader + "1 1000 1 3 1 1 2 0 0 0\n1 1 10\n0 45 90\n0\n0.4 0.4 0.1\n";
  SlotPhotometry rounded;
  ASSERT_TRUE(ReadIESText(rounded, faint, "faint.ies").ok);
  EXPECT_EQ(rounded.Warning,
            "every intensity rounds to 0 cd (the largest is 0.4 cd), so it gives no light");
  SlotPhotometry printed;
  ASSERT_TRUE(ReadIESTextAsPrinted(printed, faint, "faint.ies").ok);
  EXPECT_EQ(printed.Warning, "");

  const std::string dark = kHeader + "1 1000 1 3 1 1 2 0 0 0\n1 1 10\n0 45 90\n0\n0 0 0\n";
  SlotPhotometry none;
  ASSERT_TRUE(ReadIESText(none, dark, "dark.ies").ok);
  EXPECT_EQ(none.Warning, "") << "a file of 0 cd loses nothing to the rounding";
}

}  // namespace
}  // namespace veltaro
