#include "app/results/ResultWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "app/help/HelpKey.h"
#include "app/help/HelpTopics.h"
#include "app/progress/ProgressSession.h"
#include "app/results/MeasurementCommands.h"
#include "app/results/MeasurementFiles.h"
#include "app/results/ResultActions.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/core/GridCsv.h"
#include "engine/core/RequirementCheckText.h"
#include "engine/core/ResultCaption.h"
#include "engine/persistence/AtomicFileWrite.h"

namespace veltaro::app {

ResultImage::ResultImage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ResultImage::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

bool ResultImage::PictureFits() const {
  return !picture_.isNull() && picture_.deviceIndependentSize().toSize() == size() &&
         picture_.devicePixelRatio() == devicePixelRatioF();
}

void ResultImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (picture_.isNull()) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  const bool fits = PictureFits();
  p.setRenderHint(QPainter::SmoothPixmapTransform, !fits);
  p.drawImage(rect(), picture_);
  // Moved to a screen of another density: draw again for it.
  if (!fits) Q_EMIT SizeChanged();
}

void ResultImage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Q_EMIT SizeChanged();
}

QTableWidget* RequirementsTable(const RequirementChecks& rows, QWidget* parent) {
  auto* table = new QTableWidget(static_cast<int>(rows.size()), 6, parent);
  table->setObjectName(QStringLiteral("tblRequirements"));
  table->setHorizontalHeaderLabels({QStringLiteral("Criterion"), QStringLiteral("Reached"),
                                    QStringLiteral("Required"), QStringLiteral("Pass / Fail"),
                                    QStringLiteral("Checked on"), QStringLiteral("From")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  for (int r = 0; r < table->rowCount(); ++r) {
    const RequirementCheck& row = rows[static_cast<size_t>(r)];
    // A row not checked says why where it says what it would have checked.
    const std::string checkedOn =
        row.Checked() ? row.CheckedOn : row.CheckedOn + ": " + row.NotChecked;
    const std::string cells[] = {row.Criterion,
                                 RequirementReachedText(row),
                                 RequirementRequiredText(row),
                                 RequirementVerdictText(row),
                                 checkedOn,
                                 row.Source};
    for (int c = 0; c < 6; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
      item->setToolTip(item->text());
      table->setItem(r, c, item);
    }
    if (row.Checked() && !row.Passed()) table->item(r, 3)->setForeground(Qt::red);
  }
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  // All rows without a scroll bar up to six; the diagram keeps the rest of the window.
  const int shown = std::min(table->rowCount(), 6);
  table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                        shown * table->verticalHeader()->defaultSectionSize() +
                        2 * table->frameWidth());
  return table;
}

ResultWindow::ResultWindow(std::shared_ptr<const CalculationResult> result, QWidget* parent)
    : PictureWindow(parent), result_(std::move(result)), image_(new ResultImage(this)) {
  setObjectName(QStringLiteral("frmDraw"));
  setWindowTitle(QStringLiteral("frmDraw"));
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image_, 1);
  if (!result_->Requirements.empty())
    layout->addWidget(RequirementsTable(result_->Requirements, this));
  // Long enough that dragging a window's edge draws once at the end, not at every step.
  redraw_.setSingleShot(true);
  redraw_.setInterval(150);
  connect(&redraw_, &QTimer::timeout, this, &ResultWindow::RedrawWhenSettled);
  connect(image_, &ResultImage::SizeChanged, this, [this] {
    if (kind_) redraw_.start();
  });
  SetHelpContext(this, kResultWindowsHelp);
}

void ResultWindow::SetDiagram(DiagramKind kind, render::RenderOptions options) {
  kind_ = kind;
  options_ = std::move(options);
}

void ResultWindow::DrawDiagram(ProgressSession* session) {
  if (!kind_ || drawing_) return;
  drawing_ = true;
  const QSize size = image_->size().expandedTo(QSize(1, 1));
  render::RenderOptions options = options_;
  options.devicePixelRatio = image_->devicePixelRatioF();
  // The table is laid out on the window's outer size, as it always was.
  if (*kind_ == DiagramKind::Tabulation) {
    options.layoutSize = SubWindow() ? SubWindow()->size() : this->size();
    // Less the requirements below it, which take their share of the window.
    if (requirements_) options.layoutSize.rheight() -= requirements_->height();
  }
  const DiagramKind kind = *kind_;
  auto paint = [&](ProgressSink* progress) {
    return render::RenderDiagram(*result_, kind, size, options, progress);
  };
  std::optional<veltaro::Result<QImage>> picture;
  if (session) {
    picture = session->Run<veltaro::Result<QImage>>(
        [&](ProgressSink& progress) { return paint(&progress); });
  } else {
    picture = paint(nullptr);
  }
  if (picture && picture->ok()) image_->SetPicture(std::move(picture->value()));
  drawing_ = false;
}

void ResultWindow::RedrawWhenSettled() {
  if (drawing_) {
    redraw_.start();
    return;
  }
  if (!image_->PictureFits()) DrawDiagram();
}

QMdiSubWindow* ResultWindow::SubWindow() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QImage ResultWindow::ShownPicture() const {
  return image_->Picture();
}

namespace {

Status WriteCsv(const CalculationResult& result, const QString& path) {
  return WriteFileAtomically(path.toStdString(), GridCsv(result));
}

}  // namespace

bool ResultWindow::WriteGrid(const QString& path) const {
  return WriteCsv(*result_, path).ok;
}

void ResultWindow::SaveGrid() {
  const QString path = AskWhereToSave(
      this, QStringLiteral("Save Grid"), QStringLiteral("CSV Files (*.csv *.CSV);;All Files (*)"),
      QStringLiteral("csv"), ProposedFileName(QStringLiteral(".csv")));
  if (path.isEmpty()) return;
  if (const Status written = WriteCsv(*result_, path); !written) ShowMessage(this, written.message);
}

void ResultWindow::SetOrigin(std::shared_ptr<const ResultOrigin> origin,
                             std::shared_ptr<MeasurementFiles> files) {
  origin_ = std::move(origin);
  files_ = std::move(files);
}

bool ResultWindow::HasOrigin() {
  if (origin_ && origin_->project && origin_->request) {
    if (!files_) files_ = std::make_shared<MeasurementFiles>();
    return true;
  }
  ShowInformation(this, QStringLiteral("This window holds no calculation to measure against."));
  return false;
}

void ResultWindow::SaveMeasurementSheet() {
  if (HasOrigin()) app::SaveMeasurementSheet(this, *origin_, *files_);
}

void ResultWindow::CompareWithMeasurements() {
  if (HasOrigin()) app::CompareWithMeasurements(this, *origin_, files_);
}

void ResultWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("ResultMenu"));
  AddResultActions(&menu, [this] { return this; });
  menu.exec(event->globalPos());
}

ResultWindow* OpenResultWindow(QMdiArea* area, std::shared_ptr<const CalculationResult> result,
                               const QString& captionSuffix, int left, int top, int width,
                               int height) {
  const std::string base = result->CalcCaption + captionSuffix.toStdString();
  std::vector<std::string> open;
  for (QMdiSubWindow* w : area->subWindowList()) open.push_back(w->windowTitle().toStdString());
  const QString caption = QString::fromStdString(UniqueResultCaption(base, open));

  auto* draw = new ResultWindow(std::move(result));
  draw->setWindowTitle(caption);
  QMdiSubWindow* sub = area->addSubWindow(draw);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle(caption);
  // F1 on the frame (it has the focus once activated) opens the result windows' topic.
  SetHelpContext(sub, kResultWindowsHelp);
  // The frame's own Close would share the desktop's Close key with the Window menu's, and a key
  // bound twice does nothing: the menu's command closes the active window.
  if (QMenu* system = sub->systemMenu())
    for (QAction* action : system->actions())
      for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close))
        if (action->shortcuts().contains(key)) action->setShortcuts({});
  // Within the workspace on a small screen or at a large scale factor; the picture is drawn for
  // whatever size the window gets.
  QRect placed(left, top, width, height);
  const QSize room = area->viewport()->size();
  if (room.width() > 0 && room.height() > 0) {
    placed.setSize(placed.size().boundedTo(room));
    placed.moveLeft(std::max(0, std::min(left, room.width() - placed.width())));
    placed.moveTop(std::max(0, std::min(top, room.height() - placed.height())));
  }
  sub->setGeometry(placed);
  sub->show();
  area->setActiveSubWindow(sub);
  // Let the layout give the image its final size before anything is drawn on it.
  QApplication::processEvents();
  return draw;
}

}  // namespace veltaro::app
