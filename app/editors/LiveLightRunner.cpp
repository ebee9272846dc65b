#include "app/editors/LiveLightRunner.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace veltaro::app {

namespace {

using LiveOutcome = std::shared_ptr<const Result<CalculationResult>>;

}  // namespace

LiveLightRunner::LiveLightRunner(const ProjectModel& model, CalcKind kind, QObject* parent)
    : QObject(parent), model_(model), kind_(kind) {
  rest_.setSingleShot(true);
  rest_.setInterval(kRestMilliseconds);
  connect(&rest_, &QTimer::timeout, this, [this] { Start(LiveDetail::Full); });
}

LiveLightRunner::~LiveLightRunner() {
  changes_->Next();
}

void LiveLightRunner::Changed(bool dragging) {
  if (dragging)
    Start(LiveDetail::Coarse);
  else
    changes_->Next();
  rest_.start();
}

void LiveLightRunner::Stop() {
  rest_.stop();
  changes_->Next();
}

void LiveLightRunner::Start(LiveDetail detail) {
  const std::uint64_t generation = changes_->Next();
  Result<CalculationRequest> request = LiveLightRequest(model_, kind_, detail);
  if (!request.ok()) {
    Q_EMIT Refused();
    return;
  }
  auto* watcher = new QFutureWatcher<LiveOutcome>(this);
  connect(watcher, &QFutureWatcher<LiveOutcome>::finished, this,
          [this, watcher, generation, detail] {
            const LiveOutcome outcome = watcher->result();
            watcher->deleteLater();
            if (changes_->Superseded(generation) || !outcome->ok()) return;
            Q_EMIT Shown(outcome->value(), detail);
          });
  // The run gets its own copy of the request and the counter, so that neither the editor nor
  // this object has to wait for it when they close.
  watcher->setFuture(QtConcurrent::run(
      [request = std::move(request.value()), changes = changes_, generation]() -> LiveOutcome {
        return std::make_shared<const Result<CalculationResult>>(
            RunLiveLight(request, *changes, generation));
      }));
}

}  // namespace veltaro::app
