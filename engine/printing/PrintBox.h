#pragma once

namespace veltaro {

// The rectangle of a page, in printer dots, that a diagram is drawn in.
struct PrintBox {
  int Left = 0;
  int Right = 0;
  int Width = 0;
  int Top = 0;
  int Bottom = 0;
  int Height = 0;
  friend bool operator==(const PrintBox&, const PrintBox&) = default;
};

}  // namespace veltaro
