#include "app/startup/AboutBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "app/widgets/AppIcon.h"
#include "app/widgets/WindowConventions.h"

namespace veltaro::app {

namespace {

// Iso-lux contours around a bright spot.
QPixmap ContourPicture(double ratio) {
  QPixmap pixmap(static_cast<int>(std::ceil(64 * ratio)), static_cast<int>(std::ceil(64 * ratio)));
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor bands[] = {QColor(0, 0, 128), QColor(0, 0, 255),   QColor(0, 128, 0),
                          QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
  int r = 30;
  for (const QColor& c : bands) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPoint(32, 32), r, r * 4 / 5);
    r -= 5;
  }
  return pixmap;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("ProgramIcon"));
  // At the density of the screen it opens on, so that the pictures are as sharp as the text.
  const double ratio = devicePixelRatioF();
  picture->setPixmap(LampPicture(96, ratio));

  auto* product = new QLabel(QStringLiteral("Veltaro"), this);
  product->setObjectName(QStringLiteral("ProductName"));
  QFont big = product->font();
  big.setPointSize(28);
  big.setBold(true);
  product->setFont(big);
  auto* version = new QLabel(QStringLiteral("Version 2.06"), this);
  version->setObjectName(QStringLiteral("Version"));
  auto* purpose = new QLabel(QStringLiteral("Lighting design for rooms and outdoor areas"), this);

  auto* heading = new QVBoxLayout;
  heading->addWidget(product);
  heading->addWidget(version);
  heading->addWidget(purpose);
  heading->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addSpacing(12);
  top->addLayout(heading, 1);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel"));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* panelPicture = new QLabel(panel);
  panelPicture->setPixmap(ContourPicture(ratio));
  auto* maker = new QLabel(QStringLiteral("Made by the Veltaro developers.\n"
                                          "Illuminance by the point-by-point method,\n"
                                          "inter-reflections by the zonal cavity method.\n"
                                          "Photometric files: IESNA LM-63 and EULUMDAT."),
                           panel);
  maker->setObjectName(QStringLiteral("Copyright"));
  auto* panelLayout = new QHBoxLayout(panel);
  panelLayout->addWidget(panelPicture);
  panelLayout->addSpacing(8);
  panelLayout->addWidget(maker, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(8);
  layout->addWidget(panel);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  DeclareWindow(this, 1);
  ok->setFocus();
}

void AboutBox::reject() {
  // Esc and the window manager's close do not dismiss it; OK does.
}

void AboutBox::closeEvent(QCloseEvent* event) {
  if (result() != QDialog::Accepted) event->ignore();
}

}  // namespace veltaro::app
