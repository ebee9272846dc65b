#include "engine/printing/PageFrame.h"

#include <algorithm>

#include "engine/diagrams/PixelRounding.h"

namespace veltaro {

namespace {
constexpr int kFramePen = 6;
// The frame keeps this far inside the page's left and right edges.
constexpr int kFrameLeft = 6;
constexpr int kFrameRightInset = 16;
}  // namespace

std::string FooterText() {
  return " " + std::string(kApplicationTitle) + " VLT 2026 ";
}

namespace {
// The frame as DrawPageFrame draws it, the pen's middle, on a page of pw x ph dots.
PageContentBox FrameAt(int pw, int ph) {
  PageContentBox frame;
  frame.left = kFrameLeft;
  frame.right = pw - kFrameRightInset;
  frame.top = RoundHalfEven(0.056 * ph);
  frame.bottom = RoundHalfEven(0.9 * ph);
  return frame;
}
}  // namespace

TextBox PageFrameInside(int pw, int ph) {
  const int half = kFramePen / 2;
  const PageContentBox frame = FrameAt(pw, ph);
  return {frame.left + half, frame.top + half, frame.right - half, frame.bottom - half};
}

TextBox DiagramTextBounds(const Canvas& canvas, const PrintBox& box) {
  TextBox bounds = PageFrameInside(canvas.Width(), canvas.Height());
  bounds.top = std::max(bounds.top, box.Top);
  return bounds;
}

void DrawPageFrame(Canvas& canvas, bool drawBorder) {
  const int pw = canvas.Width();
  const int ph = canvas.Height();
  canvas.SetPen({colours::kBlack, kFramePen, PenMode::Copy});
  const int a = RoundHalfEven(0.05 * pw);
  const int b = FrameAt(pw, ph).bottom;
  const int c = FrameAt(pw, ph).top;
  if (!drawBorder) {
    canvas.SetPixel(a, b, colours::kBlack);
  } else {
    canvas.MoveTo(a, b);
    canvas.LineTo(kFrameLeft, b);
    canvas.LineTo(kFrameLeft, c);
    canvas.LineTo(pw - kFrameRightInset, c);
    canvas.LineTo(pw - kFrameRightInset, b);
  }
  const int fontHeight = RoundHalfEven(0.0125 * ph);
  canvas.SetFont(ArialFont(fontHeight, true, colours::kBlack));
  const std::string footer = FooterText();
  if (drawBorder) {
    canvas.MoveTo(pw - kFrameRightInset, b);
    canvas.LineTo(a + canvas.TextWidth(footer), b);
  }
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  canvas.TextOut(a, b - fontHeight / 2, footer);
}

int DrawProjectHeader(Canvas& canvas, const ReportHeader& header) {
  const int pw = canvas.Width();
  const int ph = canvas.Height();
  const int fh = ph / 70;
  canvas.SetFont(ArialFont(fh, true, canvas.GetFont().colour));
  int y = ph / 18 + fh / 2;
  const int x1 = pw / 10;
  const int x2 = x1 + canvas.TextWidth("Project Model:  ");
  if (!header.Name.empty()) {
    canvas.TextOut(x1, y, "Project Name:");
    canvas.TextOut(x2, y, header.Name);
    y += fh;
  }
  if (!header.Model.empty()) {
    canvas.TextOut(x1, y, "Project Model:");
    canvas.TextOut(x2, y, header.Model);
    y += fh;
  }
  if (!header.Misc.empty()) {
    canvas.TextOut(x1, y, "Description:");
    for (const std::string& line : header.Misc) {
      canvas.TextOut(x2, y, line);
      y += fh;
    }
  }
  return y + fh;
}

int DrawPageTitle(Canvas& canvas, std::string_view title, int y) {
  const int pw = canvas.Width();
  const int ph = canvas.Height();
  const int fh = ph / 40;
  canvas.SetFont(ArialFont(fh, true, colours::kBlue));
  // A long title is written smaller rather than run into the frame; its line keeps its height.
  const TextBox inside = PageFrameInside(pw, ph);
  for (int smaller = fh; smaller > fh / 2 && canvas.TextWidth(title) > inside.right - inside.left;)
    canvas.SetFont(ArialFont(--smaller, true, colours::kBlue));
  const int width = canvas.TextWidth(title);
  canvas.TextOut(
      std::clamp((pw - width) / 2, inside.left, std::max(inside.left, inside.right - width)), y,
      title);
  y += (fh * 3) / 2;
  canvas.SetFont(ArialFont(ph / 80, true, colours::kBlack));
  return y;
}

int DrawPageTop(Canvas& canvas, const ReportHeader& header, bool drawBorder,
                std::string_view title) {
  DrawPageFrame(canvas, drawBorder);
  const int y = DrawProjectHeader(canvas, header);
  return DrawPageTitle(canvas, title, y);
}

PageContentBox FrameOf(const Canvas& canvas) {
  return FrameAt(canvas.Width(), canvas.Height());
}

PageContentBox ContentBoxOf(const Canvas& canvas, int top) {
  const PageContentBox frame = FrameOf(canvas);
  // The header's label column on the left, as far from the frame on the right; the footer's
  // half height and a line above the bottom edge.
  const int inset = canvas.Width() / 10 - frame.left;
  PageContentBox box;
  box.left = frame.left + inset;
  box.right = frame.right - inset;
  box.top = top;
  box.bottom = frame.bottom - RoundHalfEven(0.0125 * canvas.Height()) * 2;
  return box;
}

std::string PageNumberText(int number) {
  return " Page " + std::to_string(number) + " ";
}

void DrawPageNumber(Canvas& canvas, int number) {
  const PageContentBox frame = FrameOf(canvas);
  const int fontHeight = RoundHalfEven(0.0125 * canvas.Height());
  const Font before = canvas.GetFont();
  canvas.SetFont(ArialFont(fontHeight, true, colours::kBlack));
  const std::string text = PageNumberText(number);
  const int footerLeft = RoundHalfEven(0.05 * canvas.Width());
  const int x = frame.right - (footerLeft - frame.left) - canvas.TextWidth(text);
  canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
  canvas.SetTextBackground(TextBackground::Opaque);
  canvas.TextOut(x, frame.bottom - fontHeight / 2, text);
  canvas.SetFont(before);
}

}  // namespace veltaro
