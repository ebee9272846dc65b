#include <QtTest>

#include <cstdlib>

#include "engine/printing/PrintableArea.h"
#include "render/PdfPageOutput.h"

using veltaro::Canvas;
using veltaro::PaperSize;
using veltaro::PrintableArea;
using veltaro::PrintableAreaOf;
using veltaro::ReportMargins;
using veltaro::render::PdfPageOutput;
using veltaro::render::ReportPageLayout;

namespace {

// The canvas a PDF page hands out for `paper` in the report's layout.
QSize CanvasOf(const QPageSize& paper) {
  PdfPageOutput pdf("Margins", ReportPageLayout(QPageLayout(paper, QPageLayout::Portrait, {})),
                    300);
  veltaro::Result<Canvas*> page = pdf.BeginPage("page");
  if (!page) return {};
  const QSize size(page.value()->Width(), page.value()->Height());
  pdf.EndPage();
  return size;
}

}  // namespace

class PdfPageOutputTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The PDF's canvas is the sheet less the report's margins, as the page frame is laid out for;
  // the writer measures the sheet in whole points, which moves an edge by up to 2 dots at 300 dpi
  // (a point is 4.2 dots), less than the frame keeps clear of its canvas's edges.
  void TheCanvasIsTheSheetInsideTheReportsMargins() {
    const struct {
      QPageSize::PageSizeId id;
      PaperSize paper;
    } sheets[] = {{QPageSize::A4, {210.0, 297.0}}, {QPageSize::Letter, {215.9, 279.4}}};
    for (const auto& sheet : sheets) {
      const QSize canvas = CanvasOf(QPageSize(sheet.id));
      const PrintableArea area = PrintableAreaOf(sheet.paper, ReportMargins(), 300);
      QVERIFY2(std::abs(canvas.width() - area.Width) <= 2,
               qPrintable(QString::number(canvas.width())));
      QVERIFY2(std::abs(canvas.height() - area.Height) <= 2,
               qPrintable(QString::number(canvas.height())));
    }
  }

  void APrintersWiderMarginsAreKept() {
    const QPageLayout paper(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                            QMarginsF(4.0, 15.0, 3.0, 20.0), QPageLayout::Millimeter);
    const QMarginsF kept = ReportPageLayout(paper).margins(QPageLayout::Millimeter);
    QCOMPARE(kept.left(), 10.0);
    QCOMPARE(kept.top(), 15.0);
    QCOMPARE(kept.right(), 10.0);
    QCOMPARE(kept.bottom(), 20.0);
  }
};

QTEST_MAIN(PdfPageOutputTest)
#include "PdfPageOutputTest.moc"
