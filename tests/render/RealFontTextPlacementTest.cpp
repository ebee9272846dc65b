// With Qt's own font metrics, as the windows and the PDF measure them, no two texts of a diagram
// or a printed page overlap and every one stays inside its picture or the page's frame.

#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/calculation/PrintReport.h"
#include "engine/core/CalcKind.h"
#include "engine/diagrams/IsoLuxDiagram.h"
#include "engine/diagrams/LabelPlacement.h"
#include "engine/diagrams/LuxWeb.h"
#include "engine/diagrams/Tabulation.h"
#include "engine/printing/PageFrame.h"
#include "engine/printing/PageOutput.h"
#include "engine/printing/ReportProgress.h"
#include "render/QtCanvas.h"
#include "tests/support/CalculationRun.h"
#include "tests/support/ExampleProject.h"

using namespace veltaro;

namespace {

struct Written {
  std::string text;  // empty for glyph text, whose box is the ink it left
  TextBox box;
};

// Draws through a QtCanvas and keeps the box of every text in the canvas's own metrics; a text
// written glyph by glyph (a bitmap, then its pixels set) is kept as the box of its pixels.
class MeasuringCanvas final : public Canvas {
 public:
  explicit MeasuringCanvas(QImage& image) : inner_(image, true) {}
  int Width() const override { return inner_.Width(); }
  int Height() const override { return inner_.Height(); }
  void SetPen(const Pen& pen) override { inner_.SetPen(pen); }
  Pen GetPen() const override { return inner_.GetPen(); }
  void SetBrush(const Brush& brush) override { inner_.SetBrush(brush); }
  Brush GetBrush() const override { return inner_.GetBrush(); }
  void SetFont(const Font& font) override { inner_.SetFont(font); }
  Font GetFont() const override { return inner_.GetFont(); }
  void SetTextBackground(TextBackground b) override { inner_.SetTextBackground(b); }
  TextBackground GetTextBackground() const override { return inner_.GetTextBackground(); }
  void MoveTo(int x, int y) override { Done(), inner_.MoveTo(x, y); }
  void LineTo(int x, int y) override { Done(), inner_.LineTo(x, y); }
  Point PenPosition() const override { return inner_.PenPosition(); }
  void Polyline(std::span<const Point> p) override { Done(), inner_.Polyline(p); }
  void FillRect(int l, int t, int r, int b) override { Done(), inner_.FillRect(l, t, r, b); }
  void Rectangle(int l, int t, int r, int b) override { Done(), inner_.Rectangle(l, t, r, b); }
  void Ellipse(int l, int t, int r, int b) override { Done(), inner_.Ellipse(l, t, r, b); }
  void Arc(int l, int t, int r, int b, int sx, int sy, int ex, int ey) override {
    Done(), inner_.Arc(l, t, r, b, sx, sy, ex, ey);
  }
  void Polygon(std::span<const Point> p) override { Done(), inner_.Polygon(p); }
  void TextOut(int x, int y, std::string_view text) override {
    Done();
    texts.push_back({std::string(text), BoxOfText(inner_, x, y, text)});
    inner_.TextOut(x, y, text);
  }
  int TextWidth(std::string_view text) const override { return inner_.TextWidth(text); }
  int TextHeight(std::string_view text) const override { return inner_.TextHeight(text); }
  Rgb GetPixel(int x, int y) const override { return inner_.GetPixel(x, y); }
  void SetPixel(int x, int y, Rgb colour) override {
    if (glyphs_) {
      ink_.left = std::min(ink_.left, x);
      ink_.top = std::min(ink_.top, y);
      ink_.right = std::max(ink_.right, x + 1);
      ink_.bottom = std::max(ink_.bottom, y + 1);
    }
    inner_.SetPixel(x, y, colour);
  }
  std::unique_ptr<Canvas> CreateBitmap(int width, int height) const override {
    auto* self = const_cast<MeasuringCanvas*>(this);
    self->Done();
    self->glyphs_ = true;
    return inner_.CreateBitmap(width, height);
  }
  // Ends a glyph text at the first call that is not one of its pixels.
  void Done() {
    if (glyphs_ && ink_.left != INT_MAX) texts.push_back({"", ink_});
    glyphs_ = false;
    ink_ = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  }

  std::vector<Written> texts;

 private:
  render::QtCanvas inner_;
  bool glyphs_ = false;
  TextBox ink_{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

QString Describe(const Written& w) {
  return QStringLiteral("\"%1\" (%2, %3)-(%4, %5)")
      .arg(QString::fromStdString(w.text))
      .arg(w.box.left)
      .arg(w.box.top)
      .arg(w.box.right)
      .arg(w.box.bottom);
}

// The footer and the page's number stand in gaps of the frame's bottom edge, by design.
bool OnTheFramesEdge(const std::string& text) {
  return text == FooterText() || text.starts_with(" Page ");
}

// The first text outside `bounds` (but those on the frame's edge) or over another, or an empty
// string.
QString FirstFault(std::vector<Written> texts, const TextBox& bounds) {
  for (size_t a = 0; a < texts.size(); ++a) {
    if (!OnTheFramesEdge(texts[a].text) && !texts[a].box.Inside(bounds))
      return Describe(texts[a]) + QStringLiteral(" outside");
    for (size_t b = a + 1; b < texts.size(); ++b)
      if (texts[a].box.Overlaps(texts[b].box))
        return Describe(texts[a]) + QStringLiteral(" over ") + Describe(texts[b]);
  }
  return {};
}

class Pages final : public PageOutput {
 public:
  Pages(int w, int h) : w_(w), h_(h) {}
  Result<Canvas*> BeginPage(const std::string& title) override {
    titles.push_back(title);
    image_ = std::make_unique<QImage>(w_, h_, QImage::Format_RGB32);
    image_->fill(Qt::white);
    canvas_ = std::make_unique<MeasuringCanvas>(*image_);
    return canvas_.get();
  }
  Status EndPage() override {
    canvas_->Done();
    pages.push_back(std::move(canvas_->texts));
    canvas_.reset();
    return Status::Ok();
  }
  void AbortPage() override { canvas_.reset(); }
  std::vector<std::string> titles;
  std::vector<std::vector<Written>> pages;

 private:
  int w_;
  int h_;
  std::unique_ptr<QImage> image_;
  std::unique_ptr<MeasuringCanvas> canvas_;
};

}  // namespace

class RealFontTextPlacementTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // An A4 sheet inside its margins at 150 dots per inch, shaded as the example draws it and in
  // lines.
  void everyPageOfTheExamplesReport() {
    for (const bool shade : {true, false}) {
      auto model = veltaro::testing::LoadExample();
      QVERIFY(model);
      model->IsoLShade = shade;
      const ReportSelection selection = veltaro::testing::WholeReport();
      Pages output(1122, 1636);
      NoReportProgress progress;
      const ReportRun run = PrintReport(
          *model, selection, output, progress,
          [](CalcKind, const std::vector<std::string>&) -> Result<int> { return 0; }, 2);
      QVERIFY2(run.Outcome.ok, run.Outcome.message.text.c_str());
      QVERIFY(output.pages.size() >= 30);
      for (size_t p = 0; p < output.pages.size(); ++p) {
        QVERIFY(output.pages[p].size() > 5);
        // A luminaire's data sheet is printed as its window shows it, on the whole sheet.
        const bool sheet = output.titles[p].starts_with("Luminaire Data - ");
        const QString fault = FirstFault(
            output.pages[p], sheet ? TextBox{0, 0, 1122, 1636} : PageFrameInside(1122, 1636));
        QVERIFY2(fault.isEmpty(), qPrintable(QString::fromStdString(output.titles[p]) +
                                             QStringLiteral(": ") + fault));
      }
    }
  }

  void everyScreenDiagramAtSeveralWindowSizes() {
    const auto model = veltaro::testing::LoadExample();
    QVERIFY(model);
    NoProgress progress;
    for (const CalcKindInfo& kind : kCalcKinds) {
      const Result<CalculationResult> result =
          veltaro::testing::Calculate(*model, kind.kind, progress, 2, 0);
      QVERIFY(result);
      for (const QSize size :
           {QSize(600, 450), QSize(420, 315), QSize(1100, 800), QSize(1300, 420)}) {
        for (int diagram = 0; diagram < 4; ++diagram) {
          QImage image(size, QImage::Format_RGB32);
          image.fill(Qt::white);
          MeasuringCanvas canvas(image);
          IsoLuxOptions options;
          options.IsoLShade = diagram == 1;
          if (diagram < 2)
            QVERIFY(DrawIsoLux(canvas, result.value(), options));
          else if (diagram == 2)
            QVERIFY(DrawLuxWeb(canvas, result.value()));
          else
            QVERIFY(DrawTabulation(canvas, result.value()));
          canvas.Done();
          QVERIFY(canvas.texts.size() > 5);
          const QString fault = FirstFault(canvas.texts, {0, 0, size.width(), size.height()});
          QVERIFY2(fault.isEmpty(),
                   qPrintable(QStringLiteral("%1, diagram %2 at %3 x %4: %5")
                                  .arg(QString::fromUtf8(kind.label.data(), kind.label.size()))
                                  .arg(diagram)
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(fault)));
        }
      }
    }
  }
};

QTEST_MAIN(RealFontTextPlacementTest)
#include "RealFontTextPlacementTest.moc"
