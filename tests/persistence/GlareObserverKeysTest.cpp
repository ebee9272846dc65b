#include <gtest/gtest.h>

#include <string>

#include "engine/persistence/GlareObserverKeys.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro {
namespace {

std::string Written(const ProjectModel& m, const std::string& before = "") {
  ProfileFile f = ProfileFile::Parse(before);
  WriteProject(m, f);
  return f.Text();
}

Status ReadBack(ProjectModel& m, const std::string& text) {
  return ReadProject(m, ProfileFile::Parse(text), ProjectReadHooks{});
}

TEST(GlareObserverKeys, ObserversGoThroughAProjectFileAndBack) {
  ProjectModel m;
  m.GlareObservers = {{1.5f, 2.25f, 90.0f, false}, {3.0f, 5.5f, -45.0f, true}};
  const std::string text = Written(m);
  EXPECT_NE(text.find("NumGlareObservers=2"), std::string::npos) << text;
  EXPECT_NE(text.find("[GlareObserver2]"), std::string::npos) << text;
  ProjectModel back;
  ASSERT_TRUE(ReadBack(back, text).ok);
  ASSERT_EQ(back.GlareObservers.size(), 2u);
  EXPECT_EQ(back.GlareObservers[0].x, 1.5f);
  EXPECT_EQ(back.GlareObservers[0].y, 2.25f);
  EXPECT_EQ(back.GlareObservers[0].Direction, 90.0f);
  EXPECT_FALSE(back.GlareObservers[0].Standing);
  EXPECT_EQ(back.GlareObservers[1].Direction, -45.0f);
  EXPECT_TRUE(back.GlareObservers[1].Standing);
}

TEST(GlareObserverKeys, AProjectWithoutThemStaysWithoutThem) {
  // Read: none. Saved again without observers: no new keys in the file.
  ProjectModel m;
  m.GlareObservers = {{1.0f, 1.0f, 0.0f, false}};
  ASSERT_TRUE(ReadBack(m, "[General]\nxCalcs=50\n").ok);
  EXPECT_TRUE(m.GlareObservers.empty());
  EXPECT_EQ(Written(m).find("GlareObserver"), std::string::npos);
  // A file that had observers and loses them all says so, so that they do not come back.
  ProjectModel none;
  const std::string emptied =
      Written(none, "[General]\nNumGlareObservers=1\n[GlareObserver1]\nx=1\n");
  ProjectModel back;
  back.GlareObservers = {{2.0f, 2.0f, 0.0f, false}};
  ASSERT_TRUE(ReadBack(back, emptied).ok);
  EXPECT_TRUE(back.GlareObservers.empty());
}

TEST(GlareObserverKeys, AValueThatDoesNotReadStopsTheRead) {
  ProjectModel m;
  const Status s = ReadBack(m, "[General]\nNumGlareObservers=1\n[GlareObserver1]\nx=abc\n");
  EXPECT_FALSE(s.ok);
  EXPECT_NE(s.message.text.find("abc"), std::string::npos) << s.message.text;
}

}  // namespace
}  // namespace veltaro
