#include <gtest/gtest.h>

#include <string>

#include "engine/persistence/ProfileFile.h"
#include "tests/support/TempFolder.h"

namespace veltaro {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

TEST(ProfileFile, ComparesSectionAndKeyNamesWithoutCase) {
  const ProfileFile file = ProfileFile::Parse("[general]\nXCALCS = 250\n[PROJECT]\nname=Hall\n");
  EXPECT_EQ(file.ReadInteger("General", "xCalcs", 100), 250);
  EXPECT_EQ(file.ReadString("Project", "Name", "Untitled"), "Hall");
  EXPECT_EQ(file.ReadString("Project", "Model", "none"), "none");
  EXPECT_EQ(file.ReadInteger("Other", "xCalcs", 100), 100);
}

TEST(ProfileFile, KeepsEveryLineItDoesNotWrite) {
  const std::string before =
      "; written by hand\n"
      "[General]\n"
      "xCalcs=100\n"
      "Comment line without equals\n"
      "Custom=kept\n"
      "\n"
      "[Project]\n"
      "NAME = Old\n"
      "\n";
  ProfileFile file = ProfileFile::Parse(before);
  file.WriteInteger("general", "XCALCS", 200);    // replaced in place
  file.WriteString("Project", "Name", "New");     // the file's spelling of the key stays
  file.WriteString("General", "yCalcs", "300");   // appended to its section, before the blank line
  file.WriteString("Print", "IsoLLumType", "2");  // a new section at the end
  EXPECT_EQ(file.Text(),
            "; written by hand\n"
            "[General]\n"
            "xCalcs=200\n"
            "Comment line without equals\n"
            "Custom=kept\n"
            "yCalcs=300\n"
            "\n"
            "[Project]\n"
            "NAME =New\n"
            "\n"
            "[Print]\n"
            "IsoLLumType=2\n");
}

TEST(ProfileFile, UsesTheFirstOfRepeatedSectionsAndKeys) {
  ProfileFile file = ProfileFile::Parse("[A]\nk=1\nk=2\n[B]\n[a]\nk=3\n");
  EXPECT_EQ(file.ReadString("A", "k", ""), "1");
  file.WriteString("A", "k", "9");
  EXPECT_EQ(file.Text(), "[A]\nk=9\nk=2\n[B]\n[a]\nk=3\n");
}

TEST(ProfileFile, KeepsWindowsLineEndsAndByteOrderMark) {
  ProfileFile file = ProfileFile::Parse("\xEF\xBB\xBF[General]\r\nxCalcs=100\r\n");
  EXPECT_EQ(file.ReadInteger("General", "xCalcs", 0), 100);
  file.WriteInteger("General", "yCalcs", 50);
  EXPECT_EQ(file.Text(), "\xEF\xBB\xBF[General]\r\nxCalcs=100\r\nyCalcs=50\r\n");
}

TEST(ProfileFile, AValueCannotBreakIntoNewLines) {
  ProfileFile file;
  file.WriteString("Project", "Name", "Hall\n[General]\nxCalcs=1");
  file.WriteInteger("General", "xCalcs", 100);
  const ProfileFile back = ProfileFile::Parse(file.Text());
  EXPECT_EQ(back.ReadString("Project", "Name", ""), "Hall [General] xCalcs=1");
  EXPECT_EQ(back.ReadInteger("General", "xCalcs", 0), 100);
}

std::string Repeated(std::string_view text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

// Characters, not bytes: a letter of several bytes counts once and is never split; a byte that
// is no UTF-8 (Latin-1 text) counts once too.
TEST(ProfileFile, ReadsTextsUpTo1023Characters) {
  const std::string e = "\xC3\xA9";         // é
  const std::string euro = "\xE2\x82\xAC";  // €
  const struct {
    std::string stored;
    std::string read;
  } cases[] = {
      {std::string(1500, 'x'), std::string(1023, 'x')},
      {Repeated(e, 700), Repeated(e, 700)},
      {Repeated(e, 1500), Repeated(e, 1023)},
      {std::string(1022, 'x') + e + "y", std::string(1022, 'x') + e},
      {std::string(1022, 'x') + euro, std::string(1022, 'x') + euro},
      {std::string(1023, 'x') + euro, std::string(1023, 'x')},
      {std::string(1500, '\xE9'), std::string(1023, '\xE9')},
  };
  for (const auto& c : cases) {
    ProfileFile file;
    file.WriteString("Project", "Misc1", c.stored);
    EXPECT_EQ(file.ReadString("Project", "Misc1", ""), c.read) << c.stored.size();
    EXPECT_EQ(ProfileFile::Parse(file.Text()).ReadString("Project", "Misc1", ""), c.read);
  }
}

TEST(ProfileFile, IntegersAndBooleansFallBackToTheirDefaults) {
  const ProfileFile file =
      ProfileFile::Parse("[S]\nhex=0x3\nword=abc\nempty=\nyes=1\nno=0\nodd=7\nbad=x\n");
  EXPECT_EQ(file.ReadInteger("S", "hex", 1), 3);
  EXPECT_EQ(file.ReadInteger("S", "word", 1), 1);
  EXPECT_EQ(file.ReadInteger("S", "empty", 5), 5);
  EXPECT_TRUE(file.ReadBool("S", "yes", false));
  EXPECT_FALSE(file.ReadBool("S", "no", true));
  EXPECT_TRUE(file.ReadBool("S", "odd", false));
  EXPECT_TRUE(file.ReadBool("S", "bad", true));
  EXPECT_FALSE(file.ReadBool("S", "missing", false));
}

TEST(ProfileFile, RealsThatAreNoNumberCarryTheirText) {
  const ProfileFile file = ProfileFile::Parse("[S]\ncomma=2,5\nbad=2.5 m\nempty=\n");
  EXPECT_EQ(file.ReadFloat("S", "comma", "0").value(), 2.5f);
  EXPECT_EQ(file.ReadFloat("S", "missing", "8.0").value(), 8.0f);
  const Result<float> bad = file.ReadFloat("S", "bad", "0");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.message().FullText(), "'2.5 m' is not a valid floating point value");
  const Result<float> empty = file.ReadFloat("S", "empty", "0");
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.message().FullText(), "'' is not a valid floating point value");
}

TEST(ProfileFile, LoadsAMissingFileAsEmptyAndRefusesAFolder) {
  TempFolder folder;
  const Result<ProfileFile> missing = ProfileFile::Load(folder / "none.ini");
  ASSERT_TRUE(missing.ok());
  EXPECT_EQ(missing->LineCount(), 0u);

  const Result<ProfileFile> dir = ProfileFile::Load(folder.path().string());
  ASSERT_FALSE(dir.ok());
  EXPECT_EQ(dir.message().FullText(),
            "Unable to read " + folder.path().string() + ": it is a directory");
}

TEST(ProfileFile, SavesAndLoadsTheSameText) {
  TempFolder folder;
  const std::string path = folder / "a.ini";
  WriteText(path, "[A]\r\nk=1\r\n; note\r\n");
  Result<ProfileFile> file = ProfileFile::Load(path);
  ASSERT_TRUE(file.ok());
  file->WriteString("A", "j", "2");
  ASSERT_TRUE(file->Save(path).ok);
  EXPECT_EQ(ReadText(path), "[A]\r\nk=1\r\n; note\r\nj=2\r\n");
}

}  // namespace
}  // namespace veltaro
