#include "app/results/RoadLightingWindow.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>

#include "app/editors/CanvasView.h"
#include "app/results/ResultActions.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/ResultCaption.h"
#include "engine/road/RoadFromProject.h"
#include "engine/road/RoadLightingDrawing.h"

namespace veltaro::app {

namespace {
constexpr int kRoadwayHelp = 10;  // the roadway's topic, which covers its road lighting
const QString kCaption = QStringLiteral("Road Lighting");
}  // namespace

RoadLightingWindow::RoadLightingWindow(std::shared_ptr<const RoadEvaluation> evaluation,
                                       std::optional<Message> refusal, QWidget* parent)
    : PictureWindow(parent), evaluation_(std::move(evaluation)), refusal_(std::move(refusal)) {
  setObjectName(QStringLiteral("frmRoadLighting"));
  setWindowTitle(kCaption);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  picture_ = new CanvasView(this);
  picture_->setObjectName(QStringLiteral("RoadLightingPicture"));
  picture_->SetPainter([this](Canvas& canvas) {
    if (evaluation_) {
      DrawRoadLighting(canvas, *evaluation_, kCaption.toStdString());
      return;
    }
    canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    canvas.TextOut(10, 10, "Road lighting cannot be evaluated:");
    if (refusal_) canvas.TextOut(10, 30, refusal_->FullText());
  });
  layout->addWidget(picture_);
  DeclareWindow(this, kRoadwayHelp);
}

QImage RoadLightingWindow::ShownPicture() const {
  return picture_->Rendered();
}

void RoadLightingWindow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("ResultMenu"));
  AddPictureActions(&menu, [this] { return this; });
  menu.exec(event->globalPos());
}

RoadLightingWindow* ShowRoadLighting(QMdiArea* area, const ProjectModel& model) {
  std::shared_ptr<const RoadEvaluation> evaluation;
  std::optional<Message> refusal;
  Result<RoadEvaluationInput> input = RoadEvaluationFromProject(model);
  if (!input) {
    refusal = input.message();
  } else {
    NoProgress progress;
    Result<RoadEvaluation> outcome = EvaluateRoad(input.value(), progress);
    if (outcome)
      evaluation = std::make_shared<const RoadEvaluation>(std::move(outcome.value()));
    else
      refusal = outcome.message();
  }
  std::vector<std::string> open;
  for (QMdiSubWindow* w : area->subWindowList()) open.push_back(w->windowTitle().toStdString());
  const QString caption = QString::fromStdString(UniqueResultCaption(kCaption.toStdString(), open));
  auto* window = new RoadLightingWindow(std::move(evaluation), std::move(refusal));
  window->setWindowTitle(caption);
  QMdiSubWindow* sub = area->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle(caption);
  QRect placed(66, 66, 640, 560);
  const QSize room = area->viewport()->size();
  if (room.width() > 0 && room.height() > 0) placed.setSize(placed.size().boundedTo(room));
  sub->setGeometry(placed);
  sub->show();
  return window;
}

}  // namespace veltaro::app
