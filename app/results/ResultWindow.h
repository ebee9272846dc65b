#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

#include "app/results/PictureWindow.h"
#include "app/results/ResultOrigin.h"
#include "engine/core/CalculationResult.h"
#include "engine/diagrams/DiagramKind.h"
#include "render/RenderDiagram.h"

class QMdiArea;
class QMdiSubWindow;
class QTableWidget;

namespace veltaro::app {

class MeasurementFiles;
class ProgressSession;

// The picture of a result window, drawn at the screen's pixel density. While the window is being
// resized the last picture is stretched; once the size settles the diagram is drawn again.
class ResultImage : public QWidget {
  Q_OBJECT

 public:
  explicit ResultImage(QWidget* parent = nullptr);
  const QImage& Picture() const { return picture_; }
  void SetPicture(QImage picture);
  // Whether the picture was drawn for the size and pixel density the widget has now.
  bool PictureFits() const;

 Q_SIGNALS:
  void SizeChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage picture_;
};

// The table of a result's requirements under its diagram: criterion, reached, required, pass /
// fail, what it was checked on and where the requirement came from, named "tblRequirements".
QTableWidget* RequirementsTable(const RequirementChecks& rows, QWidget* parent);

// A result window: one diagram of one calculation, a child of the main window's workspace.
// It keeps the calculation it shows, so that its grid can be exported whatever runs later.
class ResultWindow : public PictureWindow {
  Q_OBJECT

 public:
  ResultWindow(std::shared_ptr<const CalculationResult> result, QWidget* parent = nullptr);

  ResultImage* Image() const { return image_; }
  const CalculationResult& Result() const { return *result_; }
  QMdiSubWindow* SubWindow() const;

  // The diagram the window shows. It is drawn by DrawDiagram, and again by itself whenever the
  // window's size or its screen's pixel density has changed and settled.
  void SetDiagram(DiagramKind kind, render::RenderOptions options);
  // Draws the diagram at the window's present size and density; with a session, on a worker
  // thread under its progress indicator.
  void DrawDiagram(ProgressSession* session = nullptr);

  // The picture as drawn last.
  QImage ShownPicture() const override;

  // Besides the picture, a result window's grid: asks where and reports failure in a box.
  void SaveGrid();

  // What the result was calculated from, and where the measurement commands ask for files (one
  // for all the windows of a main window, so that each question opens where the last was
  // answered).
  void SetOrigin(std::shared_ptr<const ResultOrigin> origin,
                 std::shared_ptr<MeasurementFiles> files);
  const ResultOrigin* Origin() const { return origin_.get(); }
  // "Measurement Sheet..." and "Compare With Measurements...": the sheet of this calculation to
  // take to the site, and a filled one read against it. A window without an origin says so.
  void SaveMeasurementSheet();
  void CompareWithMeasurements();

  // Writes without asking; false when the file cannot be written.
  bool WriteGrid(const QString& path) const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void RedrawWhenSettled();

  // Whether the window knows what it was calculated from, else the box that says so.
  bool HasOrigin();

  std::shared_ptr<const CalculationResult> result_;
  std::shared_ptr<const ResultOrigin> origin_;
  std::shared_ptr<MeasurementFiles> files_;
  ResultImage* image_;
  QTableWidget* requirements_ = nullptr;
  std::optional<DiagramKind> kind_;
  render::RenderOptions options_;
  QTimer redraw_;
  bool drawing_ = false;
};

// Creates a result window with the caption calcCaption + suffix, numbered " (n)" when windows of
// that caption are open already, placed at (left, top) in the workspace with the given outer
// size (less where the workspace is smaller), and shows it.
ResultWindow* OpenResultWindow(QMdiArea* area, std::shared_ptr<const CalculationResult> result,
                               const QString& captionSuffix, int left, int top, int width,
                               int height);

}  // namespace veltaro::app
