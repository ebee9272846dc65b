#include <QImage>
#include <QtTest>

#include <array>
#include <cmath>
#include <memory>

#include "engine/diagrams/GlyphText.h"
#include "render/QtCanvas.h"

using veltaro::Brush;
using veltaro::BrushStyle;
using veltaro::Canvas;
using veltaro::Font;
using veltaro::Pen;
using veltaro::PenMode;
using veltaro::Point;
using veltaro::Rgb;
using veltaro::TextBackground;
using veltaro::render::QtCanvas;
namespace colours = veltaro::colours;

namespace {

QImage White(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The bounding box of the pixels that are not white.
QRect Inked(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

// A picture for a screen of `ratio` device pixels per pixel, `w` x `h` pixels large.
QImage Dense(int w, int h, double ratio) {
  QImage image(static_cast<int>(std::ceil(w * ratio)), static_cast<int>(std::ceil(h * ratio)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  return image;
}

// Whether some 2 x 2 block of device pixels at an even position is not of one colour: what a
// picture drawn at twice the resolution has and one merely scaled up has not.
bool HasMixedBlocks(const QImage& image, QRect area) {
  for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
    for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
      const QRgb c = image.pixel(x, y);
      if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
          image.pixel(x + 1, y + 1) != c)
        return true;
    }
  return false;
}

int Count(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

}  // namespace

class QtCanvasTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void boxesCoverLeftToRightMinusOne() {
    QImage image = White(20, 20);
    {
      QtCanvas canvas(image);
      canvas.SetBrush({colours::kRed, BrushStyle::Solid});
      canvas.FillRect(2, 3, 7, 9);
      canvas.FillRect(7, 3, 12, 9);   // shares an edge: no gap, no overlap
      canvas.FillRect(5, 15, 5, 18);  // no width: nothing
    }
    QCOMPARE(Inked(image), QRect(QPoint(2, 3), QPoint(11, 8)));
    QCOMPARE(Count(image, qRgb(255, 0, 0)), 10 * 6);
  }

  void rectangleOutlineLiesInsideTheBox() {
    QImage image = White(30, 30);
    {
      QtCanvas canvas(image);
      canvas.SetPen({colours::kBlack, 2, PenMode::Copy});
      canvas.SetBrush({colours::kBlue, BrushStyle::Solid});
      canvas.Rectangle(5, 5, 15, 13);
    }
    QCOMPARE(Inked(image), QRect(QPoint(5, 5), QPoint(14, 12)));
    QCOMPARE(image.pixel(5, 5), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(6, 6), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(7, 7), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(12, 10), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(13, 11), qRgb(0, 0, 0));
    // A clear brush leaves the inside as it was.
    QImage clear = White(30, 30);
    {
      QtCanvas canvas(clear);
      canvas.SetBrush({colours::kBlue, BrushStyle::Clear});
      canvas.Rectangle(5, 5, 15, 13);
    }
    QCOMPARE(Count(clear, qRgb(0, 0, 255)), 0);
    QCOMPARE(clear.pixel(10, 9), qRgb(255, 255, 255));
    QCOMPARE(Count(clear, qRgb(0, 0, 0)), 2 * 10 + 2 * 6);
  }

  void invertingStrokesUndoThemselves() {
    QImage image = White(40, 40);
    QtCanvas canvas(image);
    canvas.SetBrush({colours::kGreen, BrushStyle::Solid});
    canvas.FillRect(0, 0, 20, 40);
    const QImage before = image.copy();
    canvas.SetPen({colours::kBlack, 1, PenMode::Invert});
    canvas.SetBrush({colours::kWhite, BrushStyle::Clear});
    for (int pass = 0; pass < 2; ++pass) {
      canvas.MoveTo(3, 4);
      canvas.LineTo(35, 30);
      canvas.Rectangle(10, 10, 30, 25);
      if (pass == 0) QVERIFY(image != before);
    }
    QCOMPARE(image, before);
  }

  void ellipseStaysInItsBox() {
    QImage image = White(40, 40);
    {
      QtCanvas canvas(image);
      canvas.SetPen({colours::kBlack, 1, PenMode::Copy});
      canvas.SetBrush({colours::kYellow, BrushStyle::Solid});
      canvas.Ellipse(4, 6, 24, 20);
    }
    const QRect inked = Inked(image);
    QVERIFY(QRect(QPoint(4, 6), QPoint(23, 19)).contains(inked));
    QVERIFY(inked.width() >= 19 && inked.height() >= 13);
    QCOMPARE(image.pixel(14, 13), qRgb(255, 255, 0));
    QCOMPARE(image.pixel(4, 6), qRgb(255, 255, 255));  // corner of the box, outside the ellipse
  }

  void arcGoesCounterClockwiseFromStartToEnd() {
    QImage image = White(41, 41);
    {
      QtCanvas canvas(image);
      canvas.SetPen({colours::kBlack, 1, PenMode::Copy});
      // From the right (3 o'clock) to the top (12 o'clock): the upper right quarter only.
      canvas.Arc(0, 0, 41, 41, 40, 20, 20, 0);
    }
    const QRect inked = Inked(image);
    QVERIFY(!inked.isEmpty());
    QVERIFY2(inked.left() >= 19 && inked.bottom() <= 21,
             qPrintable(QStringLiteral("inked %1,%2 %3x%4")
                            .arg(inked.x())
                            .arg(inked.y())
                            .arg(inked.width())
                            .arg(inked.height())));
  }

  void diagonalHatchRisesToTheRightAndKeepsTheGaps() {
    QImage image = White(32, 32);
    {
      QtCanvas canvas(image);
      canvas.SetBrush({colours::kRed, BrushStyle::Solid});
      canvas.FillRect(0, 0, 32, 32);
      canvas.SetBrush({colours::kBlue, BrushStyle::DiagonalHatch});
      canvas.FillRect(0, 0, 32, 32);
    }
    const int blue = Count(image, qRgb(0, 0, 255));
    const int red = Count(image, qRgb(255, 0, 0));
    QVERIFY(blue > 0);
    QCOMPARE(blue + red, 32 * 32);  // the gaps keep the red under them
    // Along a hatch line, a step right is a step up.
    bool rising = false;
    for (int y = 1; y < 32 && !rising; ++y)
      for (int x = 0; x < 31 && !rising; ++x)
        if (image.pixel(x, y) == qRgb(0, 0, 255) && image.pixel(x + 1, y - 1) == qRgb(0, 0, 255) &&
            image.pixel(x + 1, y) != qRgb(0, 0, 255))
          rising = true;
    QVERIFY(rising);
  }

  void polygonFillsAndOutlines() {
    QImage image = White(30, 30);
    {
      QtCanvas canvas(image);
      canvas.SetPen({colours::kBlue, 1, PenMode::Copy});
      canvas.SetBrush({colours::kWhite, BrushStyle::Solid});
      canvas.FillRect(0, 0, 30, 30);
      canvas.SetBrush({colours::kRed, BrushStyle::Solid});
      const std::array<Point, 4> quad{{{5, 5}, {25, 5}, {25, 20}, {5, 20}}};
      canvas.Polygon(quad);
    }
    QCOMPARE(image.pixel(15, 12), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(5, 12), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(15, 5), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
  }

  void textBoxMatchesItsMeasureAndTheFontHeight() {
    QImage image = White(300, 60);
    QtCanvas canvas(image);
    for (int height : {10, 12, 15, 20}) {
      canvas.SetFont({"Arial", height, false, false, colours::kBlack});
      QVERIFY2(canvas.TextHeight("Xg") <= height && canvas.TextHeight("Xg") >= height - 2,
               qPrintable(
                   QStringLiteral("height %1 gives %2").arg(height).arg(canvas.TextHeight("Xg"))));
    }
    canvas.SetFont({"Arial", 15, true, false, colours::kBlue});
    canvas.SetBrush({colours::kYellow, BrushStyle::Solid});
    canvas.SetTextBackground(TextBackground::Opaque);
    const std::string text = "Maximum = 123 lx";
    canvas.TextOut(10, 20, text);
    const int w = canvas.TextWidth(text);
    const int h = canvas.TextHeight(text);
    QVERIFY(w > 50);
    QCOMPARE(image.pixel(10, 20), qRgb(255, 255, 0));  // the opaque box starts at (x, y)
    QCOMPARE(image.pixel(10 + w - 1, 20 + h - 1), qRgb(255, 255, 0));
    QCOMPARE(image.pixel(10 + w, 20 + h), qRgb(255, 255, 255));
    QVERIFY(Count(image.copy(10, 20, w, h), qRgb(255, 255, 0)) < w * h);  // glyphs inside
    // Transparent text leaves the background around its glyphs.
    canvas.SetTextBackground(TextBackground::Transparent);
    canvas.SetBrush({colours::kRed, BrushStyle::Solid});
    canvas.TextOut(10, 40, "ab");
    QCOMPARE(Count(image, qRgb(255, 0, 0)), 0);
  }

  void pixelsReadBackAndOffCanvasIsWhite() {
    QImage image = White(10, 10);
    QtCanvas canvas(image);
    canvas.SetPixel(3, 4, Rgb{10, 20, 30});
    canvas.SetPixel(-1, 4, colours::kBlack);  // ignored
    QCOMPARE(canvas.GetPixel(3, 4), (Rgb{10, 20, 30}));
    QCOMPARE(canvas.GetPixel(50, 4), colours::kWhite);
    QCOMPARE(image.pixel(3, 4), qRgb(10, 20, 30));
  }

  void bitmapsAreWhiteAndMeasureTextAlike() {
    QImage image = White(100, 100);
    QtCanvas canvas(image);
    const Font font{"Arial", 14, false, false, colours::kBlack};
    canvas.SetFont(font);
    std::unique_ptr<Canvas> bitmap = canvas.CreateBitmap(80, 16);
    QVERIFY(bitmap);
    QCOMPARE(bitmap->Width(), 80);
    QCOMPARE(bitmap->Height(), 16);
    QCOMPARE(bitmap->GetPixel(40, 8), colours::kWhite);
    bitmap->SetFont(font);
    QCOMPARE(bitmap->TextWidth("0.90 lx"), canvas.TextWidth("0.90 lx"));
    bitmap->TextOut(0, 0, "88");
    bool black = false;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 20; ++x) black = black || bitmap->GetPixel(x, y) == colours::kBlack;
    QVERIFY(black);
    QCOMPARE(canvas.CreateBitmap(0, 5), nullptr);
  }

  void aDensePictureKeepsItsLayoutInPixels() {
    QImage image = Dense(40, 30, 2.0);
    {
      QtCanvas canvas(image);
      QCOMPARE(canvas.Width(), 40);
      QCOMPARE(canvas.Height(), 30);
      canvas.SetBrush({colours::kRed, BrushStyle::Solid});
      canvas.FillRect(2, 3, 7, 9);
      canvas.SetPixel(20, 20, colours::kBlue);
      QCOMPARE(canvas.GetPixel(20, 20), colours::kBlue);
      QCOMPARE(canvas.GetPixel(19, 20), colours::kWhite);
    }
    // Each pixel of the layout is two by two pixels of the picture.
    QCOMPARE(Inked(image), QRect(QPoint(4, 6), QPoint(41, 41)));
    QCOMPARE(Count(image, qRgb(255, 0, 0)), 10 * 12);
    QCOMPARE(Count(image, qRgb(0, 0, 255)), 4);
    QCOMPARE(image.pixel(41, 41), qRgb(0, 0, 255));
  }

  void boxesTileAtAFractionalRatio() {
    QImage image = Dense(10, 4, 1.5);
    {
      QtCanvas canvas(image);
      canvas.SetBrush({colours::kRed, BrushStyle::Solid});
      canvas.FillRect(0, 0, 3, 2);
      canvas.SetBrush({colours::kBlue, BrushStyle::Solid});
      canvas.FillRect(3, 0, 5, 2);
    }
    // No white column between the two boxes, and none painted twice.
    for (int x = 0; x < 8; ++x) QVERIFY2(image.pixel(x, 0) != qRgb(255, 255, 255), "a gap");
    QCOMPARE(Count(image, qRgb(255, 0, 0)) + Count(image, qRgb(0, 0, 255)), 8 * 3);
  }

  void linesAndTextAreDrawnAtTheDeviceResolution() {
    QImage image = Dense(60, 30, 2.0);
    {
      QtCanvas canvas(image);
      canvas.MoveTo(2, 2);
      canvas.LineTo(40, 20);  // a slope that a doubled picture would draw in 2 x 2 steps
      Font font;
      font.pixelHeight = 12;
      canvas.SetFont(font);
      canvas.TextOut(2, 16, "Ag");
    }
    QVERIFY(HasMixedBlocks(image, QRect(4, 4, 70, 30)));
    QVERIFY(HasMixedBlocks(image, QRect(4, 32, 30, 24)));
  }

  void glyphTextOnADensePictureIsAsSharpAsTheRest() {
    QImage image = Dense(80, 30, 2.0);
    {
      QtCanvas canvas(image);
      canvas.SetBrush({colours::kNavy, BrushStyle::Solid});
      canvas.FillRect(0, 0, 80, 30);
      veltaro::DrawGlyphText(canvas, 5, 16, 4, 6, "80.0");
    }
    const int white = Count(image, qRgb(255, 255, 255));
    QVERIFY(white > 0);
    // Only glyph pixels changed; the shading stays around them.
    QCOMPARE(white + Count(image, qRgb(0, 0, 128)), image.width() * image.height());
    // The glyphs keep the shape they have at the picture's own resolution.
    QVERIFY(HasMixedBlocks(image, QRect(8, 12, 140, 32)));
  }

  void stateStaysAsSet() {
    QImage image = White(10, 10);
    QtCanvas canvas(image);
    QCOMPARE(canvas.GetPen(), Pen{});
    QCOMPARE(canvas.GetBrush(), Brush{});
    QCOMPARE(canvas.GetTextBackground(), TextBackground::Opaque);
    const Pen pen{colours::kNavy, 3, PenMode::Xor};
    canvas.SetPen(pen);
    canvas.MoveTo(2, 3);
    QCOMPARE(canvas.GetPen(), pen);
    QCOMPARE(canvas.PenPosition(), (Point{2, 3}));
    const std::array<Point, 3> line{{{0, 0}, {5, 5}, {9, 1}}};
    canvas.Polyline(line);
    QCOMPARE(canvas.PenPosition(), (Point{9, 1}));
  }
};

QTEST_MAIN(QtCanvasTest)
#include "QtCanvasTest.moc"
