#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

#include "engine/core/CalculationResult.h"

class QMdiArea;
class QMdiSubWindow;

namespace veltaro::app {

// The picture of a result window: drawn once, then stretched to whatever size the window takes.
class ResultImage : public QWidget {
  Q_OBJECT

 public:
  explicit ResultImage(QWidget* parent = nullptr);
  const QImage& Picture() const { return picture_; }
  void SetPicture(QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// A result window: one diagram of one calculation, a child of the main window's workspace.
// It keeps the calculation it shows, so that its grid can be exported whatever runs later.
class ResultWindow : public QWidget {
  Q_OBJECT

 public:
  ResultWindow(std::shared_ptr<const CalculationResult> result, QWidget* parent = nullptr);

  ResultImage* Image() const { return image_; }
  const CalculationResult& Result() const { return *result_; }
  QMdiSubWindow* SubWindow() const;

  // The three ways out of a result window; each asks where and reports failure in a box.
  void SavePicture();
  void SaveGrid();
  void CopyPicture();

  // Writes without asking; false when the file cannot be written.
  bool WritePicture(const QString& path) const;
  bool WriteGrid(const QString& path) const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QString ProposedFileName(const QString& extension) const;

  std::shared_ptr<const CalculationResult> result_;
  ResultImage* image_;
};

// Creates a result window with the caption calcCaption + suffix, numbered " (n)" when windows of
// that caption are open already, placed at (left, top) in the workspace with the given outer
// size, and shows it.
ResultWindow* OpenResultWindow(QMdiArea* area, std::shared_ptr<const CalculationResult> result,
                               const QString& captionSuffix, int left, int top, int width,
                               int height);

}  // namespace veltaro::app
