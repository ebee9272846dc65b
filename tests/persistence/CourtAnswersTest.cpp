#include "engine/core/CourtAnswers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/persistence/ProfileFile.h"
#include "engine/persistence/ProjectFile.h"

namespace veltaro {
namespace {

const std::vector<std::string> kThreeCourts = {"1 - Top Court", "2 - Middle Court",
                                               "3 - Bottom Court"};

// An answer holds while the same court stands at the same place; another question asks again.
TEST(CourtAnswers, RememberedWhileTheCourtsAreTheSame) {
  CourtAnswers answers;
  EXPECT_FALSE(RememberedCourt(answers, CalcKind::Tennis, kThreeCourts).has_value());
  RememberCourt(answers, CalcKind::Tennis, kThreeCourts, 1);
  EXPECT_EQ(RememberedCourt(answers, CalcKind::Tennis, kThreeCourts), 1);
  // Per kind.
  EXPECT_FALSE(RememberedCourt(answers, CalcKind::Volleyball, kThreeCourts).has_value());
  // Fewer courts now: the second is another court, or none.
  EXPECT_FALSE(RememberedCourt(answers, CalcKind::Tennis, {"1 - Top Court", "2 - Bottom Court"})
                   .has_value());
  EXPECT_FALSE(RememberedCourt(answers, CalcKind::Tennis, {"1 - Top Court"}).has_value());
  // An aborted question forgets.
  RememberCourt(answers, CalcKind::Tennis, kThreeCourts, -1);
  EXPECT_FALSE(RememberedCourt(answers, CalcKind::Tennis, kThreeCourts).has_value());
}

TEST(CourtAnswers, KeptWithTheProject) {
  auto m = std::make_unique<ProjectModel>();
  RememberCourt(m->PrintCourtAnswers, CalcKind::Tennis, kThreeCourts, 2);
  RememberCourt(m->PrintCourtAnswers, CalcKind::FootballTrack, {"Football", "Track"}, 0);
  ProfileFile file;
  WriteProject(*m, file);
  const std::string text = file.Text();
  EXPECT_NE(text.find("[PrintCourts]\nTennisLums=2\nTennisLumsText=3 - Bottom Court\n"),
            std::string::npos)
      << text;
  auto back = std::make_unique<ProjectModel>();
  ASSERT_TRUE(ReadProject(*back, ProfileFile::Parse(text), {}).ok);
  EXPECT_EQ(back->PrintCourtAnswers, m->PrintCourtAnswers);

  // Forgotten since: written as none over the older answer.
  RememberCourt(m->PrintCourtAnswers, CalcKind::Tennis, kThreeCourts, -1);
  WriteProject(*m, file);
  ASSERT_TRUE(ReadProject(*back, ProfileFile::Parse(file.Text()), {}).ok);
  EXPECT_FALSE(RememberedCourt(back->PrintCourtAnswers, CalcKind::Tennis, kThreeCourts));
  EXPECT_EQ(
      RememberedCourt(back->PrintCourtAnswers, CalcKind::FootballTrack, {"Football", "Track"}), 0);

  // A project without the section has no answers.
  auto old = std::make_unique<ProjectModel>();
  old->PrintCourtAnswers = m->PrintCourtAnswers;
  ASSERT_TRUE(ReadProject(*old, ProfileFile::Parse("[Project]\nName=Old\n"), {}).ok);
  EXPECT_EQ(old->PrintCourtAnswers, CourtAnswers{});
}

}  // namespace
}  // namespace veltaro
