#include "engine/outdoor/OutdoorRunSteps.h"

#include "engine/core/CalcKind.h"
#include "engine/outdoor/SportsFields.h"

namespace veltaro {

Status ApplySportsFieldChoice(ProjectModel& model, SportsType sport, int tennisCourts,
                              int volleyballCourts, int basketballCourts) {
  const int chosen = sport == SportsType::Tennis       ? tennisCourts
                     : sport == SportsType::Volleyball ? volleyballCourts
                     : sport == SportsType::Basketball ? basketballCourts
                                                       : 1;
  // Without a count the field area would stay whatever it was, for another sport perhaps.
  if (chosen < 1) return Status::Fail(Message::Error(kChooseNumberOfCourts));
  model.SportsType = sport;
  model.TennisNumCourts = tennisCourts;
  model.VolleyBallNumCourts = volleyballCourts;
  model.BasketBallNumCourts = basketballCourts;
  const OutdoorArea field = SportsFieldArea(sport, CourtCount(model, sport));
  model.OutdoorAreaWidth = field.Width;
  model.OutdoorAreaLength = field.Height;
  return Status::Ok();
}

void AdoptCustomArea(ProjectModel& model) {
  model.Custom.Width = model.OutdoorAreaWidth;
  model.Custom.Length = model.OutdoorAreaLength;
}

void AdoptBuildingWall(ProjectModel& model) {
  model.Building.Width = model.OutdoorAreaWidth;
  model.Building.Height = model.OutdoorAreaLength;
}

}  // namespace veltaro
