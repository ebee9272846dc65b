#include "app/editors/LuminaireTypesPanel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/editors/LuminaireDataSheetWindow.h"
#include "app/widgets/AccessKeys.h"
#include "app/widgets/MessageBoxes.h"
#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/printing/LuminairePages.h"

namespace veltaro::app {

namespace {

const QColor kInitialColours[4] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0),
                                   QColor(128, 0, 255)};

void PaintSwatch(QFrame* shape, const QColor& colour) {
  shape->setStyleSheet(
      QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

}  // namespace

LuminaireTypesPanel::LuminaireTypesPanel(ProjectModel& model, int firstSlot,
                                         IesFileChooser chooseIesFile, bool selectOnlyWithFile,
                                         QWidget* parent)
    : QWidget(parent),
      model_(model),
      firstSlot_(firstSlot),
      chooseIesFile_(std::move(chooseIesFile)),
      selectOnlyWithFile_(selectOnlyWithFile) {
  setObjectName(QStringLiteral("TopPanel"));
  auto* row = new QGridLayout(this);
  row->setContentsMargins(6, 4, 6, 4);
  for (int k = 1; k <= 4; ++k) {
    TypeBox& t = Box(k);
    // One key per box, its number: the four boxes repeat the same controls.
    auto* group = new QGroupBox(QStringLiteral("Luminaire &%1").arg(k), this);
    group->setObjectName(QStringLiteral("Luminaire%1").arg(k));
    LeaveWithoutAccessKeys(group);
    auto* grid = new QGridLayout(group);
    t.fileName = new QLineEdit(group);
    t.fileName->setObjectName(QStringLiteral("IESFileName%1").arg(k));
    t.fileName->setReadOnly(true);
    t.fileName->setFocusPolicy(Qt::NoFocus);
    t.select = new QPushButton(QStringLiteral("Select"), group);
    t.select->setObjectName(QStringLiteral("btnSelect%1").arg(k));
    t.select->setAutoDefault(false);
    t.data = new QPushButton(QStringLiteral("Luminaire Data..."), group);
    t.data->setObjectName(QStringLiteral("btnLuminaireData%1").arg(k));
    t.data->setAutoDefault(false);
    t.data->setEnabled(false);
    t.lumens = new QLineEdit(group);
    t.lumens->setObjectName(QStringLiteral("Lumens%1").arg(k));
    t.lumens->setMaximumWidth(80);
    t.lumens->installEventFilter(this);
    t.shape = new QFrame(group);
    t.shape->setObjectName(QStringLiteral("Shape%1").arg(k));
    t.shape->setFixedSize(17, 17);
    t.shape->setCursor(Qt::PointingHandCursor);
    t.shape->setToolTip(QStringLiteral("Colour of this type on the plan"));
    t.shape->installEventFilter(this);
    t.colour = kInitialColours[k - 1];
    PaintSwatch(t.shape, t.colour);
    t.selected = new QCheckBox(QStringLiteral("Selected"), group);
    t.selected->setObjectName(QStringLiteral("Selected%1").arg(k));
    t.selected->setProperty("slot", firstSlot_ + k - 1);
    t.selected->setEnabled(!selectOnlyWithFile_);
    // The data sheet's button stands over the lumens, where the box has room for it.
    grid->addWidget(t.fileName, 0, 0);
    grid->addWidget(t.data, 0, 1, 1, 3);
    grid->addWidget(t.select, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Lumens / lamp:"), group), 1, 0);
    grid->addWidget(t.lumens, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("lm"), group), 1, 2);
    grid->addWidget(t.shape, 1, 3, Qt::AlignCenter);
    grid->addWidget(t.selected, 1, 4);
    groups_[static_cast<size_t>(k - 1)] = group;
    connect(t.select, &QPushButton::clicked, this, [this, k] { SelectIesFile(k); });
    connect(t.data, &QPushButton::clicked, this, [this, k] {
      const int slot = firstSlot_ + k - 1;
      LuminaireDataSheetWindow sheet(model_.Slots[slot], {}, window());
      const CalcKind kind = KindOfSlot(slot);
      sheet.ShowMountedUplight(MountedUplightOf(model_, kind, model_.List(kind), slot));
      sheet.exec();
    });
    connect(t.lumens, &QLineEdit::textChanged, this, [this, k] { FilterLumensText(k); });
    connect(t.selected, &QCheckBox::clicked, this, [this, k] { ToggleSelectedType(k); });
  }
  ArrangeBoxes(4);
  fourAcross_ = layout()->minimumSize().width();
  ArrangeBoxes(2);
  // Narrower than four across is allowed: the boxes then stand two by two.
  setMinimumWidth(layout()->minimumSize().width());
  ArrangeBoxes(4);
}

void LuminaireTypesPanel::ArrangeBoxes(int columns) {
  if (columns == columns_) return;
  columns_ = columns;
  auto* grid = static_cast<QGridLayout*>(layout());
  for (QWidget* group : groups_) grid->removeWidget(group);
  for (int i = 0; i < 4; ++i)
    grid->addWidget(groups_[static_cast<size_t>(i)], i / columns, i % columns);
  for (int c = 0; c < 4; ++c) grid->setColumnStretch(c, c < columns ? 1 : 0);
  grid->activate();
  setFixedHeight(grid->sizeHint().height());
}

void LuminaireTypesPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeBoxes(width() >= fourAcross_ ? 4 : 2);
}

void LuminaireTypesPanel::LoadFromSlots() {
  for (int k = 4; k >= 1; --k) {
    if (!model_.Slots[firstSlot_ + k - 1].HasFile()) continue;
    ShowFile(k);
    Box(k).lumens->setText(
        QString::fromStdString(FormatPlainNumber(model_.Slots[firstSlot_ + k - 1].UserLumens)));
    SelectType(k);
  }
}

void LuminaireTypesPanel::ShowFile(int k) {
  TypeBox& t = Box(k);
  const SlotPhotometry& slot = model_.Slots[firstSlot_ + k - 1];
  t.fileName->setText(QFileInfo(QString::fromStdString(slot.FileName)).fileName().toLower());
  t.selected->setEnabled(true);
  t.data->setEnabled(slot.HasFile());
}

bool LuminaireTypesPanel::eventFilter(QObject* watched, QEvent* event) {
  for (int k = 1; k <= 4; ++k) {
    TypeBox& t = Box(k);
    if (watched == t.lumens && event->type() == QEvent::FocusIn) t.remembered = t.lumens->text();
    if (watched == t.shape && event->type() == QEvent::MouseButtonPress) {
      ChooseColour(k);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void LuminaireTypesPanel::SelectIesFile(int k) {
  TypeBox& t = Box(k);
  const QString path = ChooseIesFile(chooseIesFile_, window(),
                                     QStringLiteral("Select IES File for Luminaire Type %1").arg(k),
                                     QString::fromStdString(model_.PathToIESFiles));
  if (path.isEmpty()) return;
  SlotPhotometry& slot = model_.Slots[firstSlot_ + k - 1];
  const Status read = ReadPhotometricFile(slot, path.toStdString());
  model_.PathToIESFiles = QFileInfo(path).absolutePath().toStdString();
  if (!read) {
    // The slot holds no file now; leaving the name on screen would promise one.
    t.fileName->clear();
    t.fileName->setToolTip(QString());
    t.lumens->clear();
    t.data->setEnabled(false);
    if (selectOnlyWithFile_) {
      if (selected_ == k) ToggleSelectedType(k);
      t.selected->setEnabled(false);
    }
    ShowMessage(window(),
                read.message.text.empty() ? Message::Error("Bad IES File") : read.message);
    Q_EMIT FileChanged(k);
    return;
  }
  ShowFile(k);
  t.lumens->setText(QString::fromStdString(FormatPlainNumber(slot.LumensPerLamp)));
  ShowChosenFileNotes(window(), slot, t.fileName);
  SelectType(k);
  Q_EMIT FileChanged(k);
}

void LuminaireTypesPanel::FilterLumensText(int k) {
  TypeBox& t = Box(k);
  const QString text = t.lumens->text();
  if (text.isEmpty()) return;
  if (IsNumericText(text.toStdString())) {
    t.remembered = text;
    return;
  }
  const QSignalBlocker block(t.lumens);
  t.lumens->setText(t.remembered);
}

void LuminaireTypesPanel::ToggleSelectedType(int k) {
  if (choosing_) return;
  choosing_ = true;
  const bool deselect = selected_ == k;
  for (TypeBox& t : boxes_) t.selected->setChecked(false);
  if (deselect) {
    selected_ = 0;
  } else {
    Box(k).selected->setChecked(true);
    selected_ = k;
  }
  choosing_ = false;
}

void LuminaireTypesPanel::SelectType(int k) {
  if (k >= 1 && k <= 4 && selected_ != k) ToggleSelectedType(k);
}

void LuminaireTypesPanel::ChooseColour(int k) {
  TypeBox& t = Box(k);
  QColorDialog dialog(t.colour, window());
  dialog.setObjectName(QStringLiteral("ColorDialog"));
  QColorDialog::setCustomColor(0, t.colour);
  if (dialog.exec() != QDialog::Accepted) return;
  t.colour = dialog.selectedColor();
  PaintSwatch(t.shape, t.colour);
  Q_EMIT ColoursChanged();
}

QColor LuminaireTypesPanel::Colour(int k) const {
  return k >= 1 && k <= 4 ? Box(k).colour : QColor(Qt::black);
}

QColor LuminaireTypesPanel::SlotColour(int slot) const {
  return Colour(slot - firstSlot_ + 1);
}

QString LuminaireTypesPanel::FileNameText(int k) const {
  return Box(k).fileName->text();
}

bool LuminaireTypesPanel::AnyFile() const {
  for (int k = 1; k <= 4; ++k)
    if (model_.Slots[firstSlot_ + k - 1].HasFile()) return true;
  return false;
}

std::array<std::string, 4> LuminaireTypesPanel::LumensTexts() const {
  std::array<std::string, 4> texts;
  for (int k = 1; k <= 4; ++k)
    texts[static_cast<size_t>(k - 1)] = Box(k).lumens->text().toStdString();
  return texts;
}

void LuminaireTypesPanel::SetLumensTexts(const std::array<std::string, 4>& texts) {
  for (int k = 1; k <= 4; ++k) {
    const QString text = QString::fromStdString(texts[static_cast<size_t>(k - 1)]);
    if (Box(k).lumens->text() != text) Box(k).lumens->setText(text);
  }
}

QStringList LuminaireTypesPanel::TypeItems(bool unspecifiedWhenEmpty) const {
  QStringList items;
  for (int k = 1; k <= 4; ++k) {
    const QString name = FileNameText(k);
    items << (name.isEmpty() && unspecifiedWhenEmpty
                  ? QStringLiteral("%1 - Unspecified Type").arg(k)
                  : QStringLiteral("%1 - %2").arg(k).arg(name));
  }
  return items;
}

}  // namespace veltaro::app
