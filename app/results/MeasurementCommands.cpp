#include "app/results/MeasurementCommands.h"

#include <QFileInfo>

#include "app/progress/ProgressSession.h"
#include "app/results/MeasurementComparisonWindow.h"
#include "app/results/MeasurementFiles.h"
#include "app/widgets/FieldConversion.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/measurement/FilledSheet.h"
#include "engine/measurement/SiteSheetPage.h"
#include "engine/outdoor/OutdoorGrid.h"
#include "engine/persistence/OutputFiles.h"
#include "engine/persistence/ProjectFile.h"
#include "render/PdfPageOutput.h"

namespace veltaro::app {

namespace {

const QString kSheetFilter = QStringLiteral("Measurement sheets (*.csv *.CSV);;All Files (*)");

QString ProjectFolder(const ResultOrigin& origin) {
  const std::string& file = origin.project->ProjectFileName;
  return file.empty() ? QString() : QFileInfo(QString::fromStdString(file)).absolutePath();
}

// The designed values are the window's own calculation: the same request, on a grid that holds
// the sheet's points.
std::optional<Result<SiteSheet>> SheetUnderProgress(QWidget* parent, const ResultOrigin& origin) {
  ProgressSession session(parent->window());
  session.SetMessage(EngineText(kCalculatingLuxes));
  std::optional<Result<SiteSheet>> made =
      session.Run<Result<SiteSheet>>([&](ProgressSink& progress) {
        return MakeSiteSheet(*origin.project, *origin.request, MeasuringChoice{}, progress);
      });
  if (session.Cancelled()) return std::nullopt;
  if (!made)
    return Result<SiteSheet>(Message::Error("The calculation failed: " + session.FailureText()));
  return made;
}

}  // namespace

Status WriteSiteSheetFiles(const SiteSheet& sheet, const ProjectModel& project,
                           const QString& pdfPath, const QString& csvPath) {
  Result<std::string> pdf =
      render::PdfDocument("Project: " + sheet.projectName, {SiteSheetPageTitle(sheet)},
                          [&sheet](Canvas& page, size_t) { DrawSiteSheetPage(page, sheet); });
  if (!pdf) return Status::Fail(pdf.message());
  OutputFiles outputs;
  if (!project.ProjectFileName.empty())
    outputs.Protect(project.ProjectFileName, "the project file");
  ProtectPhotometryFiles(project, outputs);
  if (Status s = outputs.Add(pdfPath.toStdString(), std::move(pdf.value())); !s) return s;
  if (Status s = outputs.Add(csvPath.toStdString(), SiteSheetCsv(sheet)); !s) return s;
  return outputs.Commit();
}

bool SaveMeasurementSheet(QWidget* parent, const ResultOrigin& origin, MeasurementFiles& files) {
  FileQuestion question;
  question.save = true;
  question.title = QStringLiteral("Save Measurement Sheet");
  question.filter = kSheetFilter;
  question.proposedName = QString::fromStdString(origin.project->Name + " - " +
                                                 std::string(Info(origin.request->Kind).caption))
                              .replace(QLatin1Char('/'), QLatin1Char(' ')) +
                          QStringLiteral(".csv");
  const QString chosen = files.Ask(parent, question, ProjectFolder(origin), QStringLiteral("csv"));
  if (chosen.isEmpty()) return false;
  const QFileInfo info(chosen);
  const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
  const QString csv = base + QStringLiteral(".csv"), pdf = base + QStringLiteral(".pdf");
  if (!MeasurementFiles::MayReplace(parent, {pdf, csv})) return false;
  std::optional<Result<SiteSheet>> sheet = SheetUnderProgress(parent, origin);
  if (!sheet) return false;
  if (!*sheet) {
    ShowMessage(parent, sheet->message());
    return false;
  }
  if (const Status written = WriteSiteSheetFiles(sheet->value(), *origin.project, pdf, csv);
      !written) {
    ShowMessage(parent, written.message);
    return false;
  }
  return true;
}

MeasurementComparisonWindow* CompareWithMeasurements(
    QWidget* parent, const ResultOrigin& origin, const std::shared_ptr<MeasurementFiles>& files) {
  FileQuestion question;
  question.title = QStringLiteral("Open Filled Measurement Sheet");
  question.filter = kSheetFilter;
  const QString path = files->Ask(parent, question, ProjectFolder(origin));
  if (path.isEmpty()) return nullptr;
  std::optional<Result<SiteSheet>> design = SheetUnderProgress(parent, origin);
  if (!design) return nullptr;
  if (!*design) {
    ShowMessage(parent, design->message());
    return nullptr;
  }
  Result<MeasuredSheet> sheet = ReadMeasuredSheetFile(path.toStdString(), design->value());
  if (!sheet) {
    ShowMessage(parent, sheet.message());
    return nullptr;
  }
  Result<MeasurementComparison> compared = CompareWithDesign(design->value(), sheet.value());
  if (!compared) {
    ShowMessage(parent, compared.message());
    return nullptr;
  }
  MeasurementComparisonWindow::Shown shown{std::move(design->value()), std::move(sheet.value()),
                                           std::move(compared.value()), path.toStdString(),
                                           origin.project->ProjectFileName};
  auto* window = new MeasurementComparisonWindow(std::move(shown), files, parent->window());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace veltaro::app
