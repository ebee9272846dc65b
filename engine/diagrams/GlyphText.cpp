#include "engine/diagrams/GlyphText.h"

namespace veltaro {

void DrawGlyphText(Canvas& canvas, int level, int fontHeight, int x, int y, std::string_view text) {
  if (fontHeight <= 0 || text.empty()) return;
  Font glyphFont;
  glyphFont.name = "Arial";
  glyphFont.pixelHeight = fontHeight;
  glyphFont.colour = colours::kBlack;

  // The bitmap is sized before it exists, so the width is measured on the target, which renders
  // text the same way.
  const Font saved = canvas.GetFont();
  canvas.SetFont(glyphFont);
  const int width = canvas.TextWidth(text);
  canvas.SetFont(saved);
  if (width <= 0) return;

  auto bitmap = canvas.CreateBitmap(width, fontHeight);
  if (!bitmap) return;
  bitmap->SetFont(glyphFont);
  bitmap->SetBrush({colours::kWhite, BrushStyle::Solid});
  bitmap->SetTextBackground(TextBackground::Opaque);
  bitmap->TextOut(0, 0, text);

  const Rgb colour = level >= 3 ? colours::kWhite : colours::kBlack;
  for (int i = 0; i < fontHeight; ++i) {
    for (int j = 0; j < width; ++j) {
      if (bitmap->GetPixel(j, i) == colours::kBlack) canvas.SetPixel(x + j, y + i, colour);
    }
  }
}

}  // namespace veltaro
