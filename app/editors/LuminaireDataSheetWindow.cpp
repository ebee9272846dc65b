#include "app/editors/LuminaireDataSheetWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/WindowConventions.h"
#include "engine/persistence/OutputFiles.h"
#include "render/PdfPageOutput.h"
#include "render/QtCanvas.h"
#include "render/RenderDiagram.h"

namespace veltaro::app {

namespace {

// The sheet at 100 %: an A4 page at 75 dots per inch.
constexpr int kSheetWidth = 620;
constexpr int kSheetHeight = 877;

QString AskInDialog(QWidget* parent, const QString& title, const QString& filter,
                    const QString& proposedName) {
  QFileDialog dialog(parent, title, QString(), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.selectFile(proposedName);
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
             ? dialog.selectedFiles().front()
             : QString();
}

}  // namespace

LuminaireDataSheetWindow::LuminaireDataSheetWindow(const SlotPhotometry& slot,
                                                   SaveChooser chooseSave, QWidget* parent)
    : QDialog(parent), slot_(slot), chooseSave_(std::move(chooseSave)) {
  setObjectName(QStringLiteral("LuminaireDataSheetWindow"));
  setWindowTitle(QStringLiteral("Luminaire Data: ") +
                 QFileInfo(QString::fromStdString(slot_.FileName)).fileName());
  options_ = DataSheetOptionsOf(slot_);

  auto* layout = new QVBoxLayout(this);
  auto* controls = new QHBoxLayout;
  auto* zoomLabel = new QLabel(QStringLiteral("Zoom (%):"), this);
  zoom_ = new QSpinBox(this);
  zoom_->setObjectName(QStringLiteral("eZoom"));
  zoom_->setRange(50, 300);
  zoom_->setSingleStep(25);
  zoom_->setValue(100);
  zoomLabel->setBuddy(zoom_);
  controls->addWidget(zoomLabel);
  controls->addWidget(zoom_);
  int n = 0;
  for (const IntensityPlane& p : DataSheetPlanes(slot_)) {
    auto* box = new QCheckBox(QString::fromStdString(p.name), this);
    box->setObjectName(QStringLiteral("chPlane%1").arg(++n));
    box->setChecked(true);
    controls->addWidget(box);
    planes_.emplace_back(box, p.name);
    connect(box, &QCheckBox::toggled, this, &LuminaireDataSheetWindow::Redraw);
  }
  controls->addStretch(1);
  layout->addLayout(controls);

  auto* scroll = new QScrollArea(this);
  view_ = new QLabel(scroll);
  view_->setObjectName(QStringLiteral("imgSheet"));
  scroll->setWidget(view_);
  scroll->setWidgetResizable(false);
  // Small screens scroll the sheet rather than cut the window.
  scroll->setMinimumSize(kSheetWidth / 3, kSheetHeight / 4);
  layout->addWidget(scroll, 1);

  auto* buttons = new QHBoxLayout;
  auto* copy = new QPushButton(QStringLiteral("Copy Picture"), this);
  copy->setObjectName(QStringLiteral("btnCopy"));
  auto* png = new QPushButton(QStringLiteral("Save PNG..."), this);
  png->setObjectName(QStringLiteral("btnSavePng"));
  auto* pdf = new QPushButton(QStringLiteral("Save PDF..."), this);
  pdf->setObjectName(QStringLiteral("btnSavePdf"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  for (QPushButton* b : {copy, png, pdf, close}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->insertStretch(3, 1);
  layout->addLayout(buttons);
  connect(zoom_, &QSpinBox::valueChanged, this, &LuminaireDataSheetWindow::Redraw);
  connect(copy, &QPushButton::clicked, this, &LuminaireDataSheetWindow::CopyPicture);
  connect(png, &QPushButton::clicked, this, &LuminaireDataSheetWindow::SavePng);
  connect(pdf, &QPushButton::clicked, this, &LuminaireDataSheetWindow::SavePdf);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  Redraw();
  resize(FittedToScreen(this, QSize(kSheetWidth + 60, kSheetHeight + 120)));
  // Opened from a dialog or editor, F1 shows that window's topic.
  DeclareWindow(this, 0);
}

void LuminaireDataSheetWindow::Redraw() {
  options_.hiddenPlanes.clear();
  for (const auto& [box, name] : planes_)
    if (!box->isChecked()) options_.hiddenPlanes.push_back(name);
  const double zoom = zoom_->value() / 100.0;
  const double ratio = devicePixelRatioF();
  const int w = static_cast<int>(kSheetWidth * zoom);
  const int h = static_cast<int>(kSheetHeight * zoom);
  picture_ = QImage(static_cast<int>(w * ratio), static_cast<int>(h * ratio), QImage::Format_RGB32);
  picture_.setDevicePixelRatio(ratio);
  picture_.fill(Qt::white);
  {
    // The page's layout at every zoom, magnified: a zoomed-out sheet laid out on fewer pixels
    // would crowd its texts into each other.
    QPainter painter(&picture_);
    painter.scale(zoom, zoom);
    render::QtCanvas canvas(painter, kSheetWidth, kSheetHeight);
    DrawLuminaireDataSheet(canvas, slot_, options_);
  }
  view_->setPixmap(QPixmap::fromImage(picture_));
  view_->resize(w, h);
}

void LuminaireDataSheetWindow::ShowMountedUplight(
    std::vector<DataSheetOptions::MountedUplight> mounted) {
  options_.mountedUplight = std::move(mounted);
  Redraw();
}

void LuminaireDataSheetWindow::CopyPicture() {
  QApplication::clipboard()->setImage(picture_);
}

QString LuminaireDataSheetWindow::AskSave(const QString& title, const QString& filter,
                                          const QString& suffix) {
  const QString proposed = QFileInfo(QString::fromStdString(slot_.FileName)).completeBaseName() +
                           QStringLiteral(".") + suffix;
  QString path = chooseSave_ ? chooseSave_(this, title, filter, proposed)
                             : AskInDialog(this, title, filter, proposed);
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".") + suffix;
  return path;
}

void LuminaireDataSheetWindow::Write(const QString& path, std::string bytes) {
  OutputFiles outputs;
  outputs.Protect(slot_.FileName, "the photometric file");
  Status written = outputs.Add(path.toStdString(), std::move(bytes));
  if (written) written = outputs.Commit();
  if (!written) ShowMessage(this, written.message);
}

void LuminaireDataSheetWindow::SavePng() {
  const QString path = AskSave(QStringLiteral("Save Data Sheet as PNG"),
                               QStringLiteral("PNG images (*.png)"), QStringLiteral("png"));
  if (path.isEmpty()) return;
  QImage image(kSheetWidth * 2, kSheetHeight * 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    render::QtCanvas canvas(image);
    DrawLuminaireDataSheet(canvas, slot_, options_);
  }
  Result<std::string> png = render::EncodePng(image);
  if (!png) {
    ShowMessage(this, png.message());
    return;
  }
  Write(path, std::move(png.value()));
}

void LuminaireDataSheetWindow::SavePdf() {
  const QString path = AskSave(QStringLiteral("Save Data Sheet as PDF"),
                               QStringLiteral("PDF documents (*.pdf)"), QStringLiteral("pdf"));
  if (path.isEmpty()) return;
  Result<std::string> document = render::PdfDocument(
      "Luminaire data: " + slot_.FileName, {"Luminaire data"},
      [this](Canvas& page, size_t) { DrawLuminaireDataSheet(page, slot_, options_); });
  if (!document) {
    ShowMessage(this, document.message());
    return;
  }
  Write(path, std::move(document.value()));
}

}  // namespace veltaro::app
