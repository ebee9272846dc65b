#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/persistence/History.h"

namespace veltaro {
namespace {

HistoryCaptions Of(const std::vector<std::string>& paths) {
  HistoryCaptions captions;
  for (size_t k = 0; k < paths.size(); ++k)
    if (!paths[k].empty()) captions[k] = "&" + std::to_string(k + 1) + ": " + paths[k];
  return captions;
}

TEST(PushRecentProject, MovesAListedProjectToTheTop) {
  const HistoryCaptions full = Of({"/p/a.KRV", "/p/b.KRV", "/p/c.KRV", "/p/d.KRV"});
  const struct {
    const char* opened;
    std::vector<std::string> expected;
  } cases[] = {
      {"/p/a.KRV", {"/p/a.KRV", "/p/b.KRV", "/p/c.KRV", "/p/d.KRV"}},
      {"/p/b.KRV", {"/p/b.KRV", "/p/a.KRV", "/p/c.KRV", "/p/d.KRV"}},
      {"/p/c.KRV", {"/p/c.KRV", "/p/a.KRV", "/p/b.KRV", "/p/d.KRV"}},
      {"/p/d.KRV", {"/p/d.KRV", "/p/a.KRV", "/p/b.KRV", "/p/c.KRV"}},
      {"/p/e.KRV", {"/p/e.KRV", "/p/a.KRV", "/p/b.KRV", "/p/c.KRV"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PushRecentProject(full, c.opened), Of(c.expected)) << c.opened;
}

TEST(PushRecentProject, FillsHiddenEntriesFirst) {
  HistoryCaptions h;
  h = PushRecentProject(h, "/p/a.KRV");
  EXPECT_EQ(h, Of({"/p/a.KRV"}));
  h = PushRecentProject(h, "/p/b.KRV");
  EXPECT_EQ(h, Of({"/p/b.KRV", "/p/a.KRV"}));
  h = PushRecentProject(h, "/p/a.KRV");
  EXPECT_EQ(h, Of({"/p/a.KRV", "/p/b.KRV"}));
  h = PushRecentProject(h, "/p/c.KRV");
  EXPECT_EQ(h, Of({"/p/c.KRV", "/p/a.KRV", "/p/b.KRV"}));
}

TEST(PushRecentProject, FiveProjectsLeaveTheLastFourNewestFirst) {
  HistoryCaptions h;
  for (const char* p : {"/p/1.KRV", "/p/2.KRV", "/p/3.KRV", "/p/4.KRV", "/p/5.KRV"})
    h = PushRecentProject(h, p);
  EXPECT_EQ(h, Of({"/p/5.KRV", "/p/4.KRV", "/p/3.KRV", "/p/2.KRV"}));
}

TEST(PushRecentProject, OpeningTheSameProjectTwiceChangesNothingMore) {
  HistoryCaptions h = PushRecentProject(Of({"/p/a.KRV", "/p/b.KRV"}), "/p/b.KRV");
  EXPECT_EQ(PushRecentProject(h, "/p/b.KRV"), h);
  EXPECT_EQ(h, Of({"/p/b.KRV", "/p/a.KRV"}));
}

TEST(PushRecentProject, PathsDifferingInCaseAreTwoEntries) {
  EXPECT_EQ(PushRecentProject(Of({"/p/a.KRV"}), "/p/A.KRV"), Of({"/p/A.KRV", "/p/a.KRV"}));
}

TEST(PushRecentProject, AnEmptyPathChangesNothing) {
  const HistoryCaptions h = Of({"/p/a.KRV"});
  EXPECT_EQ(PushRecentProject(h, ""), h);
  EXPECT_EQ(PushRecentProject(HistoryCaptions{}, ""), HistoryCaptions{});
}

TEST(HistoryEntryPath, DropsTheNumbering) {
  EXPECT_EQ(HistoryEntryPath("&3: /home/u/Hall.KRV"), "/home/u/Hall.KRV");
  EXPECT_EQ(HistoryEntryPath(""), "");
}

// Two instances started with the file's history [x]; one opened a, the other b. Whichever
// writes last, both projects stay listed once, the writer's own first.
TEST(MergedHistory, KeepsTheProjectsOfBothInstances) {
  const struct {
    const char* title;
    HistoryCaptions inFile;
    HistoryCaptions mine;
    HistoryCaptions merged;
  } cases[] = {
      {"the other instance wrote a first", Of({"/p/a.KRV", "/p/x.KRV"}),
       Of({"/p/b.KRV", "/p/x.KRV"}), Of({"/p/b.KRV", "/p/a.KRV", "/p/x.KRV"})},
      {"nothing written since", Of({"/p/b.KRV", "/p/x.KRV"}), Of({"/p/b.KRV", "/p/x.KRV"}),
       Of({"/p/b.KRV", "/p/x.KRV"})},
      {"this instance's older entries follow the file's", Of({"/p/a.KRV", "/p/x.KRV"}),
       Of({"/p/b.KRV", "/p/y.KRV", "/p/x.KRV"}),
       Of({"/p/b.KRV", "/p/a.KRV", "/p/x.KRV", "/p/y.KRV"})},
      {"four at most", Of({"/p/a.KRV", "/p/c.KRV", "/p/d.KRV", "/p/e.KRV"}),
       Of({"/p/b.KRV", "/p/y.KRV"}), Of({"/p/b.KRV", "/p/a.KRV", "/p/c.KRV", "/p/d.KRV"})},
      {"hidden entries close up", Of({"", "/p/a.KRV", "", "/p/x.KRV"}), Of({"/p/b.KRV"}),
       Of({"/p/b.KRV", "/p/a.KRV", "/p/x.KRV"})},
      {"an empty history takes the file's", Of({"/p/a.KRV"}), HistoryCaptions{}, Of({"/p/a.KRV"})},
      {"case counts", Of({"/p/B.KRV"}), Of({"/p/b.KRV"}), Of({"/p/b.KRV", "/p/B.KRV"})},
  };
  for (const auto& c : cases) EXPECT_EQ(MergedHistory(c.inFile, c.mine), c.merged) << c.title;
}

}  // namespace
}  // namespace veltaro
