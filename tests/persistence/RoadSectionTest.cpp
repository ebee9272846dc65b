#include "engine/persistence/RoadSection.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/persistence/ProjectFile.h"

namespace veltaro {
namespace {

std::unique_ptr<ProjectModel> NewModel() {
  return std::make_unique<ProjectModel>();
}

TEST(RoadSection, ADescriptionReadsBackAsWritten) {
  auto m = NewModel();
  m->Road.Lanes = 3;
  m->Road.Surface = "/data/measured.csv";
  m->Road.Q0 = 0.09f;
  m->Road.ObserverAge = 60.0f;
  m->Road.LightingClass = "M2";
  m->Road.C0Rotation = 90.0f;
  ProfileFile f;
  WriteRoadSection(*m, f);
  auto back = NewModel();
  KeyReader read(f);
  ReadRoadSection(read, *back);
  ASSERT_TRUE(read.ok()) << read.status().message.text;
  EXPECT_EQ(back->Road.Lanes, 3);
  EXPECT_EQ(back->Road.Surface, "/data/measured.csv");
  EXPECT_EQ(back->Road.Q0, 0.09f);
  EXPECT_EQ(back->Road.ObserverAge, 60.0f);
  EXPECT_EQ(back->Road.LightingClass, "M2");
  EXPECT_EQ(back->Road.C0Rotation, 90.0f);
}

TEST(RoadSection, AProjectThatNeverUsedItIsWrittenAndReadAsBefore) {
  auto m = NewModel();
  ProfileFile f;
  WriteProject(*m, f);
  EXPECT_FALSE(f.HasSection("Road"));
  // An older project: no [Road] section, the defaults.
  auto back = NewModel();
  back->Road.Lanes = 7;
  ASSERT_TRUE(ReadProject(*back, ProfileFile::Parse("[RoadWay]\nSpacing=25\n"), {}).ok);
  EXPECT_EQ(back->Road.Lanes, 2);
  EXPECT_EQ(back->Road.Surface, "R3");
  EXPECT_EQ(back->Road.ObserverAge, 23.0f);
  EXPECT_TRUE(back->Road.LightingClass.empty());
}

TEST(RoadSection, RefusesValuesTheEvaluationCannotUse) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case c :
       {Case{"[Road]\nLanes=0\n",
             "[Road] Lanes=0 cannot be used: The road needs "
             "at least one lane."},
        Case{"[Road]\nSurface=my.csv\nQ0=0\n",
             "[Road] Q0=0 cannot be used: Q0 must be greater than 0."},
        Case{"[Road]\nQ0=-0.1\n", "[Road] Q0=-0.1 cannot be used: Q0 must be greater than 0."}}) {
    auto m = NewModel();
    const ProfileFile f = ProfileFile::Parse(c.text);
    KeyReader read(f);
    ReadRoadSection(read, *m);
    ASSERT_FALSE(read.ok()) << c.text;
    EXPECT_EQ(read.status().message.text, c.message);
    EXPECT_EQ(m->Road.Lanes, 2);  // nothing changed
  }
}

}  // namespace
}  // namespace veltaro
