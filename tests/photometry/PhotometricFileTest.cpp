#include <gtest/gtest.h>

#include <string>

#include "engine/core/SlotPhotometry.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/photometry/PhotometricFormat.h"
#include "tests/support/EulumdatText.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

const std::string kIes2002 =
    "IESNA:LM-63-2002\n[TEST] T\n[MANUFAC] M\nTILT=NONE\n1 1000 1 3 1 1 2 0 0 0\n1 1 10\n"
    "0 45 90\n0\n100 50 0\n";
// LM-63-1986: no identifier, free text before the TILT line.
const std::string kIes1986 =
    "Old downlight\nmade in 1988\nTILT=NONE\n1 1000 1 3 1 1 2 0 0 0\n1 1 10\n0 45 90\n0\n"
    "100 50 0\n";

std::string Ldt() {
  return testing::LdtText(testing::LdtContent{});
}

TEST(PhotometricFormat, TheContentDecidesAndTheNameOnlyWhenTheContentCannot) {
  struct Case {
    const char* what;
    std::string head;
    const char* path;
    PhotometricFormat format;
  };
  const Case cases[] = {
      {"IES", kIes2002, "a.ies", PhotometricFormat::IES},
      {"IES named .ldt", kIes2002, "a.ldt", PhotometricFormat::IES},
      {"IES of 1986 named .LDT", kIes1986, "A.LDT", PhotometricFormat::IES},
      {"LM-63-2019 identifier", "IES:LM-63-2019\n1\n2\n3\n4\n5\n6\n", "a.ldt",
       PhotometricFormat::IES},
      {"EULUMDAT", Ldt(), "a.ldt", PhotometricFormat::Eulumdat},
      {"EULUMDAT named .ies", Ldt(), "a.ies", PhotometricFormat::Eulumdat},
      {"EULUMDAT without extension", Ldt(), "luminaire", PhotometricFormat::Eulumdat},
      {"EULUMDAT with byte-order mark and CR",
       "\xEF\xBB\xBF"
       "ACME\r2\r1\r1\r0\r37\r2,5\r",
       "x.ies", PhotometricFormat::Eulumdat},
      // A broken EULUMDAT header is still EULUMDAT, so that its reader says what is wrong.
      {"Isym 5", "ACME\n2\n5\n24\n15\n37\n5\nreport\n", "a.ies", PhotometricFormat::Eulumdat},
      {"empty, named .ldt", "", "a.ldt", PhotometricFormat::Eulumdat},
      {"empty, named .ies", "", "a.ies", PhotometricFormat::IES},
      {"text, named .LdT", "this is not a photometric file\n", "a.LdT",
       PhotometricFormat::Eulumdat},
      {"text, named .txt", "this is not a photometric file\n", "a.txt", PhotometricFormat::IES},
      {"numbers with words, named .ies", "ACME\n2\n1 plane\n24\n15\n37\n5\n", "a.ies",
       PhotometricFormat::IES},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DetectPhotometricFormat(c.head, c.path), c.format) << c.what;
}

TEST(PhotometricFile, EveryFileReadsByItsContent) {
  testing::TempFolder folder;
  struct Case {
    const char* name;
    std::string text;
    const char* format;  // nullptr: refused
    const char* message;
  };
  const Case cases[] = {
      {"downlight.ies", kIes2002, "LM-63-2002", ""},   {"renamed.ldt", kIes2002, "LM-63-2002", ""},
      {"luminaire.ldt", Ldt(), "EULUMDAT", ""},        {"renamed.IES", Ldt(), "EULUMDAT", ""},
      {"empty.ldt", "", nullptr, "Bad EULUMDAT File"}, {"empty.ies", "", nullptr, "Bad IES File"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / c.name;
    testing::WriteText(path, c.text);
    for (const auto read : {&ReadPhotometricFile, &ReadPhotometricFileAsPrinted}) {
      SlotPhotometry slot;
      const Status s = read(slot, path);
      ASSERT_EQ(s.ok, c.format != nullptr) << s.message.text;
      if (c.format) {
        EXPECT_EQ(slot.Format, c.format);
        EXPECT_EQ(slot.FileName, path);
      } else {
        EXPECT_EQ(s.message.text.rfind(c.message, 0), 0u) << s.message.text;
      }
    }
    SlotPhotometry slot;
    EXPECT_EQ(ReadPhotometricText(slot, c.text, c.name).ok, c.format != nullptr);
  }
  // Files that are not there, or not files, are refused by the reader their name points to.
  SlotPhotometry slot;
  EXPECT_EQ(ReadPhotometricFile(slot, folder / "gone.ldt").message.text,
            "Unable to find EULUMDAT file " + (folder / "gone.ldt"));
  EXPECT_EQ(ReadPhotometricFile(slot, folder / "gone.ies").message.text,
            "Unable to find IES file " + (folder / "gone.ies"));
}

}  // namespace
}  // namespace veltaro
