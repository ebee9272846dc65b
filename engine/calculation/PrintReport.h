#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CalcKind.h"
#include "engine/core/Message.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/DiagramKind.h"
#include "engine/printing/PageOutput.h"
#include "engine/printing/ReportProgress.h"

namespace veltaro {

inline constexpr std::string_view kNoDiagramTypesSelected = "No Diagram types selected to print!";
inline constexpr std::string_view kNoPagesSelected = "No Pages selected to print!";
inline constexpr std::string_view kPrintingCancelled = "Printing cancelled.";

// What the report holds: the diagram kinds printed for every page and the calculation kinds
// that are its pages.
struct ReportSelection {
  bool LuxWeb = false;
  bool IsoLux = true;
  bool Tabulation = false;
  // Printed in the order of the page table whatever the order here; a kind named twice prints
  // once.
  std::vector<CalcKind> Pages;
  bool DrawBorder = true;
  // A data sheet page after each page's diagrams for every luminaire type it uses that no page
  // before has shown. Not counted by ReportJobTitles, which cannot know the roadway's types
  // before its placements are generated.
  bool LuminaireData = false;
  // The pages of design data: before everything a cover, the contents and the luminaire schedule;
  // before each calculation's diagrams its summary and its plan.
  bool Cover = false;
  bool Contents = false;
  bool Schedule = false;
  bool Summary = false;
  bool Plan = false;
  // The cover's date; empty: today's, as YYYY-MM-DD.
  std::string Date;
};

// What one page of the report is.
enum class ReportPageKind {
  Cover,
  Contents,
  Schedule,
  Summary,
  Plan,
  Diagram,
  RoadLighting,
  LuminaireData,
};

// One page of the report in the order it prints; the pages of a calculation name its kind.
struct PlannedPage {
  ReportPageKind What = ReportPageKind::Diagram;
  CalcKind Kind = CalcKind::IndoorPointByPoint;
  DiagramKind Diagram = DiagramKind::IsoLux;
  std::string Title;
};

// Every page of the report in order, numbered from 1 by their place: what the contents page
// lists and the footers count.
std::vector<PlannedPage> PlanReportPages(const ProjectModel& model,
                                         const ReportSelection& selection);

// "No Diagram types selected to print!" before "No Pages selected to print!", as the dialog asks.
Status CheckReportSelection(const ReportSelection& selection);

std::vector<DiagramKind> SelectedDiagrams(const ReportSelection& selection);
std::vector<CalcKind> PagesInPrintOrder(const ReportSelection& selection);

// The titles of the print jobs in the order they print, one per page.
std::vector<std::string> ReportJobTitles(const ProjectModel& model,
                                         const ReportSelection& selection);

// Answers "Which Court?" for a page, or refuses (the command line without --court).
using ReportCourtChooser =
    std::function<Result<int>(CalcKind kind, const std::vector<std::string>& items)>;

struct ReportRun {
  // The titles of the jobs that went out, in order.
  std::vector<std::string> PrintedJobs;
  // The calculations' warnings (the LM-57 test, for example), each text once.
  std::vector<Message> Warnings;
  // Ok, or why the run stopped: a page refused (its message, after its kind's label), the iso-lux
  // raster ("Insufficient Memory"), the printer, or a cancel ("Printing cancelled.").
  Status Outcome;
};

// Prints the report: for each chosen page in order, the kind's calculation request is built and
// run from its own luminaires and area (asking "Which Court?" where its court boundary area needs
// it), then each chosen diagram goes out as a one-page job. Stops at the first failure; the jobs
// before it have gone out.
ReportRun PrintReport(const ProjectModel& model, const ReportSelection& selection,
                      PageOutput& output, ReportProgress& progress,
                      const ReportCourtChooser& chooseCourt, int threads = 0);

}  // namespace veltaro
