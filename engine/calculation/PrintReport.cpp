#include "engine/calculation/PrintReport.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <set>
#include <string>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/core/Assert.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/printing/ContentsPage.h"
#include "engine/printing/CoverPage.h"
#include "engine/printing/DiagramPage.h"
#include "engine/printing/DiagramPages.h"
#include "engine/printing/InstalledPower.h"
#include "engine/printing/LuminairePages.h"
#include "engine/printing/LuminaireSchedule.h"
#include "engine/printing/LuminaireSchedulePage.h"
#include "engine/printing/PlanPage.h"
#include "engine/printing/ReportPages.h"
#include "engine/printing/RoadLightingPage.h"
#include "engine/printing/SummaryPage.h"

namespace veltaro {

namespace {

Message Cancelled() {
  return Message::Info(std::string(kPrintingCancelled)).Because(Refusal::Cancelled);
}

// A page's refusal names the page's kind, unless its lines name it already.
Message OfPage(CalcKind kind, Message message) {
  if (message.reason == Refusal::Cancelled) return Cancelled();
  if (message.reason != Refusal::PhotometryMissing)
    message.text = std::string(Info(kind).label) + ": " + message.text;
  return message;
}

void KeepWarnings(std::vector<Message>& kept, const std::vector<Message>& found) {
  for (const Message& w : found) {
    const bool known =
        std::any_of(kept.begin(), kept.end(), [&](const Message& k) { return k.text == w.text; });
    if (!known) kept.push_back(w);
  }
}

// Numbers every page in the gap of its frame's bottom edge as it goes out, so that the numbers
// are those the contents page lists whatever draws the page.
class NumberedPages final : public PageOutput {
 public:
  explicit NumberedPages(PageOutput& output) : output_(output) {}
  Result<Canvas*> BeginPage(const std::string& title) override {
    Result<Canvas*> page = output_.BeginPage(title);
    canvas_ = page ? page.value() : nullptr;
    return page;
  }
  Status EndPage() override {
    if (canvas_) DrawPageNumber(*canvas_, ++number_);
    canvas_ = nullptr;
    return output_.EndPage();
  }
  void AbortPage() override {
    canvas_ = nullptr;
    output_.AbortPage();
  }

 private:
  PageOutput& output_;
  Canvas* canvas_ = nullptr;
  int number_ = 0;
};

std::string Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

// The parts of a kind's area that are calculated, where they are not all of it: the cross
// road's two roads.
std::vector<OutdoorArea> PlannedSurfaces(const ProjectModel& model, CalcKind kind) {
  if (kind != CalcKind::Roadway || model.RoadWay.Arrangement != RoadwayArrangement::CrossRoad)
    return {};
  return RoadSurfaces(model.RoadWay);
}

bool AnyDiagram(const ReportSelection& s) {
  return s.LuxWeb || s.IsoLux || s.Tabulation || s.Summary || s.Plan;
}

}  // namespace

Status CheckReportSelection(const ReportSelection& selection) {
  if (!AnyDiagram(selection))
    return Status::Fail(Message::Error(std::string(kNoDiagramTypesSelected)));
  if (selection.Pages.empty()) return Status::Fail(Message::Error(std::string(kNoPagesSelected)));
  return Status::Ok();
}

std::vector<DiagramKind> SelectedDiagrams(const ReportSelection& selection) {
  std::vector<DiagramKind> diagrams;
  if (selection.LuxWeb) diagrams.push_back(DiagramKind::LuxWeb);
  if (selection.IsoLux) diagrams.push_back(DiagramKind::IsoLux);
  if (selection.Tabulation) diagrams.push_back(DiagramKind::Tabulation);
  return diagrams;
}

std::vector<CalcKind> PagesInPrintOrder(const ReportSelection& selection) {
  std::vector<CalcKind> pages;
  for (const CalcKind kind : kReportOrder)
    if (std::find(selection.Pages.begin(), selection.Pages.end(), kind) != selection.Pages.end())
      pages.push_back(kind);
  return pages;
}

std::vector<PlannedPage> PlanReportPages(const ProjectModel& model,
                                         const ReportSelection& selection) {
  std::vector<PlannedPage> pages;
  const auto add = [&pages](ReportPageKind what, CalcKind kind, std::string title,
                            DiagramKind diagram = DiagramKind::IsoLux) {
    pages.push_back({what, kind, diagram, std::move(title)});
  };
  const std::vector<CalcKind> kinds = PagesInPrintOrder(selection);
  if (selection.Cover)
    add(ReportPageKind::Cover, CalcKind::IndoorPointByPoint, std::string(kCoverTitle));
  if (selection.Contents)
    add(ReportPageKind::Contents, CalcKind::IndoorPointByPoint, std::string(kContentsTitle));
  if (selection.Schedule)
    add(ReportPageKind::Schedule, CalcKind::IndoorPointByPoint, std::string(kScheduleTitle));
  std::set<std::string> luminairesShown;
  for (CalcKind kind : kinds) {
    const std::string title = PageTitle(model, kind);
    if (selection.Summary)
      add(ReportPageKind::Summary, kind, title + std::string(kSummaryTitleSuffix));
    if (selection.Plan) add(ReportPageKind::Plan, kind, title + std::string(kPlanTitleSuffix));
    for (DiagramKind diagram : SelectedDiagrams(selection))
      add(ReportPageKind::Diagram, kind, DiagramPageTitle(title, diagram), diagram);
    if (ReportHasRoadLightingPage(model, kind))
      add(ReportPageKind::RoadLighting, kind, title + std::string(kRoadLightingTitleSuffix));
    if (selection.LuminaireData)
      for (const int slot : SlotsUsedBy(model, ReportPlacementsOf(model, kind)))
        if (luminairesShown.insert(model.Slots[slot].FileName).second)
          add(ReportPageKind::LuminaireData, kind, LuminairePageTitle(model.Slots[slot]));
  }
  return pages;
}

std::vector<std::string> ReportJobTitles(const ProjectModel& model,
                                         const ReportSelection& selection) {
  std::vector<std::string> titles;
  for (const PlannedPage& page : PlanReportPages(model, selection)) titles.push_back(page.Title);
  return titles;
}

ReportRun PrintReport(const ProjectModel& model, const ReportSelection& selection,
                      PageOutput& printer, ReportProgress& progress,
                      const ReportCourtChooser& chooseCourt, int threads) {
  ReportRun run;
  const auto stop = [&run](Message why) {
    run.Outcome = Status::Fail(std::move(why));
    return run;
  };
  if (Status checked = CheckReportSelection(selection); !checked) return stop(checked.message);

  NumberedPages output(printer);
  DiagramPageContent content;
  content.Header = {model.Name, model.Model, model.Misc};
  content.DrawBorder = selection.DrawBorder;
  const std::vector<DiagramKind> diagrams = SelectedDiagrams(selection);
  const std::vector<PlannedPage> plan = PlanReportPages(model, selection);
  std::set<std::string> luminairesPrinted;

  // A page drawn whole by `draw`, a job of its own.
  const auto printPage = [&](const std::string& title, const auto& draw) -> Status {
    Result<Canvas*> page = output.BeginPage(title);
    if (!page) return Status::Fail(page.message());
    draw(*page.value());
    progress.Report(kSendingToPrintManager, 0);
    if (Status sent = output.EndPage(); !sent) return sent;
    run.PrintedJobs.push_back(title);
    return Status::Ok();
  };

  // The front pages, which need no calculation.
  for (const PlannedPage& page : plan) {
    if (page.What != ReportPageKind::Cover && page.What != ReportPageKind::Contents &&
        page.What != ReportPageKind::Schedule)
      continue;
    if (progress.Cancelled()) return stop(Cancelled());
    progress.SetCaption("Now Printing " + page.Title);
    Status sent = Status::Ok();
    switch (page.What) {
      case ReportPageKind::Cover:
        sent = printPage(page.Title, [&](Canvas& canvas) {
          DrawCoverPage(canvas,
                        {model.Name, model.Model, model.Misc, model.Designer,
                         selection.Date.empty() ? Today() : selection.Date},
                        selection.DrawBorder);
        });
        break;
      case ReportPageKind::Contents:
        sent = printPage(page.Title, [&](Canvas& canvas) {
          std::vector<ContentsEntry> entries;
          for (size_t i = run.PrintedJobs.size() + 1; i < plan.size(); ++i)
            entries.push_back({plan[i].Title, static_cast<int>(i) + 1});
          DrawContentsPage(canvas, content.Header, selection.DrawBorder, entries);
        });
        break;
      case ReportPageKind::Schedule:
        sent = printPage(page.Title, [&](Canvas& canvas) {
          DrawLuminaireSchedulePage(canvas, content.Header, selection.DrawBorder,
                                    LuminaireSchedule(model, PagesInPrintOrder(selection)));
        });
        break;
      case ReportPageKind::Summary:
      case ReportPageKind::Plan:
      case ReportPageKind::Diagram:
      case ReportPageKind::RoadLighting:
      case ReportPageKind::LuminaireData:
        break;
    }
    if (!sent) return stop(sent.message);
  }

  for (CalcKind kind : PagesInPrintOrder(selection)) {
    if (progress.Cancelled()) return stop(Cancelled());
    content.PageTitle = PageTitle(model, kind);
    progress.SetCaption("Now Printing " + content.PageTitle);
    progress.SetGaugeVisible(true);

    Result<CalculationRequest> request = BuildCalculationRequest(model, kind);
    // Asked once everything else holds, as the application's dialogs ask it last.
    if (!request && request.message().reason == Refusal::CourtNotChosen && chooseCourt) {
      Result<int> chosen = chooseCourt(kind, CourtsToChooseFrom(model, kind));
      if (!chosen) return stop(chosen.message());
      CalculationAnswers answers;
      answers.Court = chosen.value();
      request = BuildCalculationRequest(model, kind, answers);
    }
    if (!request) return stop(OfPage(kind, request.message()));
    if (progress.Cancelled()) return stop(Cancelled());
    progress.Report("Calculating Luxes", 0);
    Result<CalculationResult> result = RunCalculationRequest(request.value(), progress, threads);
    if (!result) return stop(OfPage(kind, result.message()));
    KeepWarnings(run.Warnings, result->Warnings);
    content.Result = &result.value();
    content.IsoLux = IsoLuxPageSettingsOf(model, kind);

    if (selection.Summary) {
      if (progress.Cancelled()) return stop(Cancelled());
      SummaryContent summary{content.PageTitle, content.Header, content.DrawBorder, &result.value(),
                             InstalledPowerOf(model, result.value())};
      if (Status sent = printPage(content.PageTitle + std::string(kSummaryTitleSuffix),
                                  [&](Canvas& canvas) { DrawSummaryPage(canvas, summary); });
          !sent)
        return stop(sent.message);
    }
    if (selection.Plan) {
      if (progress.Cancelled()) return stop(Cancelled());
      if (Status sent = printPage(content.PageTitle + std::string(kPlanTitleSuffix),
                                  [&](Canvas& canvas) {
                                    DrawPlanPage(canvas, content.Header, content.DrawBorder,
                                                 content.PageTitle, result.value(),
                                                 PlannedSurfaces(model, kind));
                                  });
          !sent)
        return stop(sent.message);
    }
    for (DiagramKind diagram : diagrams) {
      if (progress.Cancelled()) return stop(Cancelled());
      const DiagramPageLayout& layout = DiagramPageLayoutOf(diagram);
      progress.SetGaugeVisible(layout.ShowsGauge);
      progress.Report(layout.FirstLabel, 0);
      const std::string title = DiagramPageTitle(content.PageTitle, diagram);
      Result<Canvas*> page = output.BeginPage(title);
      if (!page) return stop(page.message());
      if (diagram == DiagramKind::Tabulation) progress.Report(layout.SecondLabel, 0);
      if (Status drawn = DrawDiagramPage(*page.value(), diagram, content, &progress); !drawn) {
        output.AbortPage();
        return stop(drawn.message);
      }
      if (progress.Cancelled()) {
        output.AbortPage();
        return stop(Cancelled());
      }
      progress.Report(kSendingToPrintManager, 0);
      if (Status sent = output.EndPage(); !sent) return stop(sent.message);
      run.PrintedJobs.push_back(title);
    }
    if (ReportHasRoadLightingPage(model, kind)) {
      if (progress.Cancelled()) return stop(Cancelled());
      const std::string title = content.PageTitle + std::string(kRoadLightingTitleSuffix);
      Result<Canvas*> page = output.BeginPage(title);
      if (!page) return stop(page.message());
      DrawRoadLightingPage(*page.value(), model, content.Header, content.DrawBorder, title,
                           threads);
      if (Status sent = output.EndPage(); !sent) return stop(sent.message);
      run.PrintedJobs.push_back(title);
    }
    if (selection.LuminaireData) {
      if (progress.Cancelled()) return stop(Cancelled());
      if (Status sent = PrintLuminairePages(model, kind, result->Placements, output,
                                            luminairesPrinted, run.PrintedJobs);
          !sent)
        return stop(sent.message);
    }
    content.Result = nullptr;
  }
  // The contents page numbered the pages from the plan: the run printed that plan.
  VELTARO_ASSERT(run.PrintedJobs.size() == plan.size());
  return run;
}

}  // namespace veltaro
