#pragma once

#include <QDialog>
#include <QString>

#include <vector>

#include "engine/core/GlareObserverPlacement.h"

namespace veltaro::app {

class PlacementTable;

// The observers the user places for a room's glare rating, besides those at the middle of each
// wall: each typed in by its eye's position, then given the direction it looks in (degrees, 0 up
// the plan, clockwise) and its eye height (a click on it changes seated, 1.2 m, and standing,
// 1.7 m). Works on a copy; OK (accepted) means observers() is to be kept.
class GlareObserversDialog : public QDialog {
  Q_OBJECT

 public:
  GlareObserversDialog(std::vector<GlareObserverPlacement> observers, double roomWidth,
                       double roomLength, QWidget* parent = nullptr);

  const std::vector<GlareObserverPlacement>& observers() const { return observers_; }

 private:
  void PlaceTypedObserver(const QString& x, const QString& y);
  void ApplyObserverEdit(int n, int column);
  void ToggleStanding(int n);
  void DeleteObserver(int n);
  void RefreshRow(int n);

  std::vector<GlareObserverPlacement> observers_;
  double roomWidth_;
  double roomLength_;
  PlacementTable* table_ = nullptr;
};

}  // namespace veltaro::app
