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

TEST(FileMenuUpdate, MovesAListedProjectToTheTop) {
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
  for (const auto& c : cases) EXPECT_EQ(FileMenuUpdate(full, c.opened), Of(c.expected)) << c.opened;
}

TEST(FileMenuUpdate, FillsHiddenEntriesFirst) {
  HistoryCaptions h;
  h = FileMenuUpdate(h, "/p/a.KRV");
  EXPECT_EQ(h, Of({"/p/a.KRV"}));
  h = FileMenuUpdate(h, "/p/b.KRV");
  EXPECT_EQ(h, Of({"/p/b.KRV", "/p/a.KRV"}));
  h = FileMenuUpdate(h, "/p/a.KRV");
  EXPECT_EQ(h, Of({"/p/a.KRV", "/p/b.KRV"}));
  h = FileMenuUpdate(h, "/p/c.KRV");
  EXPECT_EQ(h, Of({"/p/c.KRV", "/p/a.KRV", "/p/b.KRV"}));
}

TEST(FileMenuUpdate, FiveProjectsLeaveTheLastFourNewestFirst) {
  HistoryCaptions h;
  for (const char* p : {"/p/1.KRV", "/p/2.KRV", "/p/3.KRV", "/p/4.KRV", "/p/5.KRV"})
    h = FileMenuUpdate(h, p);
  EXPECT_EQ(h, Of({"/p/5.KRV", "/p/4.KRV", "/p/3.KRV", "/p/2.KRV"}));
}

TEST(FileMenuUpdate, OpeningTheSameProjectTwiceChangesNothingMore) {
  HistoryCaptions h = FileMenuUpdate(Of({"/p/a.KRV", "/p/b.KRV"}), "/p/b.KRV");
  EXPECT_EQ(FileMenuUpdate(h, "/p/b.KRV"), h);
  EXPECT_EQ(h, Of({"/p/b.KRV", "/p/a.KRV"}));
}

TEST(FileMenuUpdate, PathsDifferingInCaseAreTwoEntries) {
  EXPECT_EQ(FileMenuUpdate(Of({"/p/a.KRV"}), "/p/A.KRV"), Of({"/p/A.KRV", "/p/a.KRV"}));
}

TEST(FileMenuUpdate, AnEmptyPathChangesNothing) {
  const HistoryCaptions h = Of({"/p/a.KRV"});
  EXPECT_EQ(FileMenuUpdate(h, ""), h);
  EXPECT_EQ(FileMenuUpdate(HistoryCaptions{}, ""), HistoryCaptions{});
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
