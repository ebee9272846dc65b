#include "app/results/MeasurementComparisonWindow.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/help/HelpKey.h"
#include "app/help/HelpTopics.h"
#include "app/results/MeasurementFiles.h"
#include "app/widgets/FitScrollArea.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/WindowConventions.h"
#include "engine/measurement/ComparisonPage.h"
#include "engine/persistence/OutputFiles.h"
#include "render/PdfPageOutput.h"
#include "render/RenderDiagram.h"

namespace veltaro::app {

namespace {

constexpr QSize kIsoLuxSize(320, 240);

QString Fixed(double v, int decimals) {
  return QString::number(v, 'f', decimals);
}

QTableWidget* Table(QWidget* parent, const char* name, const QStringList& headings, int rows) {
  auto* table = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setHorizontalHeaderLabels(headings);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return table;
}

void Put(QTableWidget* table, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table->setItem(row, column, item);
}

QTableWidget* PointsTable(QWidget* parent, const MeasurementComparison& c) {
  QTableWidget* table =
      Table(parent, "tblPoints",
            {QStringLiteral("Point"), QStringLiteral("x (m)"), QStringLiteral("y (m)"),
             QStringLiteral("Designed (lx)"), QStringLiteral("Measured (lx)"),
             QStringLiteral("Measured / Designed")},
            static_cast<int>(c.points.size()));
  for (int r = 0; r < table->rowCount(); ++r) {
    const PointComparison& p = c.points[static_cast<size_t>(r)];
    Put(table, r, 0, QString::number(p.point.id));
    Put(table, r, 1, Fixed(p.point.x, 2));
    Put(table, r, 2, Fixed(p.point.y, 2));
    Put(table, r, 3, Fixed(p.point.designed, 1));
    Put(table, r, 4, p.measured ? Fixed(*p.measured, 1) : QStringLiteral("-"));
    Put(table, r, 5, p.ratio ? Fixed(*p.ratio, 3) : QStringLiteral("-"));
  }
  return table;
}

QTableWidget* StatisticsTable(QWidget* parent, const MeasurementComparison& c) {
  QTableWidget* table =
      Table(parent, "tblStatistics",
            {QString(), QStringLiteral("Designed"), QStringLiteral("Measured")}, 5);
  const struct {
    const char* name;
    double FieldStatistics::*value;
    int decimals;
    const char* unit;
  } rows[] = {{"Average", &FieldStatistics::average, 1, " lx"},
              {"Minimum", &FieldStatistics::minimum, 1, " lx"},
              {"Maximum", &FieldStatistics::maximum, 1, " lx"},
              {"Min / Ave", &FieldStatistics::uniformity, 2, ""}};
  Put(table, 0, 0, QStringLiteral("Points"));
  Put(table, 0, 1, QString::number(c.designed.points));
  Put(table, 0, 2, QString::number(c.measured.points));
  for (int r = 0; r < 4; ++r) {
    Put(table, r + 1, 0, QString::fromLatin1(rows[r].name));
    Put(table, r + 1, 1, Fixed(c.designed.*rows[r].value, rows[r].decimals) + rows[r].unit);
    Put(table, r + 1, 2, Fixed(c.measured.*rows[r].value, rows[r].decimals) + rows[r].unit);
  }
  return table;
}

QTableWidget* ClassTable(QWidget* parent, const MeasurementComparison& c) {
  const ClassResult& verdict = *c.verdict;
  QTableWidget* table =
      Table(parent, "tblClass",
            {QStringLiteral("Criterion"), QStringLiteral("Reached"), QStringLiteral("Required"),
             QStringLiteral("Result"), QStringLiteral("From")},
            static_cast<int>(verdict.checks.size()));
  for (int r = 0; r < table->rowCount(); ++r) {
    const size_t i = static_cast<size_t>(r);
    const ClassCheck& check = verdict.checks[i];
    Put(table, r, 0, QString::fromStdString(check.criterion));
    Put(table, r, 1, Fixed(check.reached, 3));
    Put(table, r, 2,
        (check.atMost ? QStringLiteral("<= ") : QStringLiteral(">= ")) + Fixed(check.required, 3));
    Put(table, r, 3, check.pass ? QStringLiteral("pass") : QStringLiteral("FAIL"));
    Put(table, r, 4,
        i < c.measuredCriteria.size() && c.measuredCriteria[i] ? QStringLiteral("measured")
                                                               : QStringLiteral("designed"));
  }
  return table;
}

}  // namespace

MeasurementComparisonWindow::MeasurementComparisonWindow(Shown shown,
                                                         std::shared_ptr<MeasurementFiles> files,
                                                         QWidget* parent)
    : QDialog(parent), shown_(std::move(shown)), files_(std::move(files)) {
  setObjectName(QStringLiteral("MeasurementComparisonWindow"));
  setWindowTitle(QString::fromStdString(ComparisonPageTitle(shown_.design)));
  const MeasurementComparison& c = shown_.comparison;

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  auto* head = new QLabel(QStringLiteral("Project: %1\nMeasured: %2")
                              .arg(QString::fromStdString(shown_.design.projectName),
                                   QFileInfo(QString::fromStdString(shown_.sheetPath)).fileName()),
                          content);
  head->setObjectName(QStringLiteral("lblProject"));
  column->addWidget(head);

  auto* top = new QHBoxLayout;
  top->addWidget(StatisticsTable(content, c));
  auto* picture = new QLabel(content);
  picture->setObjectName(QStringLiteral("imgIsoLux"));
  picture->setMinimumSize(kIsoLuxSize);
  if (const std::optional<CalculationResult> field = InterpolatedMeasuredField(shown_.design, c)) {
    render::RenderOptions drawing;
    drawing.devicePixelRatio = devicePixelRatioF();
    Result<QImage> drawn = render::RenderDiagram(*field, DiagramKind::IsoLux, kIsoLuxSize, drawing);
    if (drawn) {
      isoLux_ = std::move(drawn.value());
      picture->setPixmap(QPixmap::fromImage(isoLux_));
    } else {
      picture->setText(QString::fromStdString(drawn.message().FullText()));
    }
  } else {
    picture->setText(QStringLiteral("Too few points measured for an iso-lux diagram."));
  }
  top->addWidget(picture);
  column->addLayout(top);

  auto* note = new QLabel(QString::fromStdString(c.note), content);
  note->setObjectName(QStringLiteral("lblNote"));
  note->setWordWrap(true);
  column->addWidget(note);
  if (c.verdict) {
    column->addWidget(ClassTable(content, c));
    auto* verdict = new QLabel(
        QStringLiteral("Class %1: %2")
            .arg(QString::fromStdString(c.verdict->className),
                 c.verdict->Passed() ? QStringLiteral("met") : QStringLiteral("NOT met")),
        content);
    verdict->setObjectName(QStringLiteral("lblVerdict"));
    column->addWidget(verdict);
  }

  auto* faults = new QGroupBox(
      QStringLiteral("Lines of the sheet at fault (%1)").arg(shown_.sheet.messages.size()),
      content);
  auto* faultColumn = new QVBoxLayout(faults);
  auto* messages = new QListWidget(faults);
  messages->setObjectName(QStringLiteral("lstMessages"));
  for (const std::string& m : shown_.sheet.messages) messages->addItem(QString::fromStdString(m));
  messages->setMaximumHeight(120);
  faultColumn->addWidget(messages);
  column->addWidget(faults);

  QTableWidget* points = PointsTable(content, c);
  points->setMinimumHeight(200);
  column->addWidget(points);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new FitScrollArea(content, this));
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("Save Report as &PDF..."), this);
  save->setObjectName(QStringLiteral("btnSavePdf"));
  save->setEnabled(files_ != nullptr);
  connect(save, &QPushButton::clicked, this, &MeasurementComparisonWindow::SaveReport);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  OpenHelpOnClick(help);
  buttons->addWidget(save);
  buttons->addStretch();
  buttons->addWidget(close);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  resize(FittedToScreen(this, QSize(860, 720)));
  DeclareWindow(this, kResultWindowsHelp);
}

bool MeasurementComparisonWindow::WriteReport(const QString& path) {
  Status drawn = Status::Ok();
  Result<std::string> document =
      render::PdfDocument("Project: " + shown_.design.projectName,
                          {ComparisonPageTitle(shown_.design)}, [&](Canvas& page, size_t) {
                            drawn = DrawComparisonPage(page, shown_.design, shown_.comparison);
                          });
  if (!document || !drawn) {
    ShowMessage(this, !document ? document.message() : drawn.message);
    return false;
  }
  OutputFiles outputs;
  outputs.Protect(shown_.sheetPath, "the measurement sheet");
  if (!shown_.projectPath.empty()) outputs.Protect(shown_.projectPath, "the project file");
  Status written = outputs.Add(path.toStdString(), std::move(document.value()));
  if (written) written = outputs.Commit();
  if (!written) ShowMessage(this, written.message);
  return written.ok;
}

void MeasurementComparisonWindow::SaveReport() {
  FileQuestion question;
  question.save = true;
  question.title = QStringLiteral("Save Comparison Report");
  question.filter = QStringLiteral("PDF documents (*.pdf *.PDF);;All Files (*)");
  question.proposedName = QFileInfo(QString::fromStdString(shown_.sheetPath)).completeBaseName() +
                          QStringLiteral(" compared.pdf");
  const QString path = files_->Ask(
      this, question, QFileInfo(QString::fromStdString(shown_.sheetPath)).absolutePath(),
      QStringLiteral("pdf"));
  if (path.isEmpty() || !MeasurementFiles::MayReplace(this, {path})) return;
  WriteReport(path);
}

}  // namespace veltaro::app
