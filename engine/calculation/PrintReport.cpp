#include "engine/calculation/PrintReport.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/calculation/BuildCalculationRequest.h"
#include "engine/calculation/RunCalculationRequest.h"
#include "engine/printing/DiagramPage.h"
#include "engine/printing/DiagramPages.h"
#include "engine/printing/LuminairePages.h"
#include "engine/printing/ReportPages.h"
#include "engine/printing/RoadLightingPage.h"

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

}  // namespace

Status CheckReportSelection(const ReportSelection& selection) {
  if (!selection.LuxWeb && !selection.IsoLux && !selection.Tabulation)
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

std::vector<std::string> ReportJobTitles(const ProjectModel& model,
                                         const ReportSelection& selection) {
  std::vector<std::string> titles;
  for (CalcKind kind : PagesInPrintOrder(selection)) {
    for (DiagramKind diagram : SelectedDiagrams(selection))
      titles.push_back(DiagramPageTitle(PageTitle(model, kind), diagram));
    if (ReportHasRoadLightingPage(model, kind))
      titles.push_back(PageTitle(model, kind) + std::string(kRoadLightingTitleSuffix));
  }
  return titles;
}

ReportRun PrintReport(const ProjectModel& model, const ReportSelection& selection,
                      PageOutput& output, ReportProgress& progress,
                      const ReportCourtChooser& chooseCourt, int threads) {
  ReportRun run;
  const auto stop = [&run](Message why) {
    run.Outcome = Status::Fail(std::move(why));
    return run;
  };
  if (Status checked = CheckReportSelection(selection); !checked) return stop(checked.message);

  DiagramPageContent content;
  content.Header = {model.Name, model.Model, model.Misc};
  content.DrawBorder = selection.DrawBorder;
  const std::vector<DiagramKind> diagrams = SelectedDiagrams(selection);
  std::set<std::string> luminairesPrinted;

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
  return run;
}

}  // namespace veltaro
