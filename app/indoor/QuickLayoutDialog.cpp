#include "app/indoor/QuickLayoutDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/editors/LuminaireDataSheetWindow.h"
#include "app/editors/PlanView.h"
#include "app/widgets/DialogButtons.h"
#include "app/widgets/FieldConversion.h"
#include "app/widgets/IesFileChooser.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/photometry/UserLumens.h"

namespace veltaro::app {

namespace {

constexpr int kQuickSlot = 5;

QString Three(double v) {
  return QString::fromStdString(FormatThreeFigures(v));
}
QString Two(double v) {
  return QString::fromStdString(FormatTwoFigures(v));
}

QLineEdit* Field(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(90);
  return edit;
}

// The hourglass for as long as a recalculation runs.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

QuickLayoutDialog::QuickLayoutDialog(ProjectModel& model, IesFileChooser chooseIesFile,
                                     QWidget* parent)
    : QDialog(parent), model_(model), chooseIesFile_(std::move(chooseIesFile)) {
  setObjectName(QStringLiteral("frmQuicky"));
  setWindowTitle(QStringLiteral("Quick Layout Calculations"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* side = new QWidget(this);
  side->setObjectName(QStringLiteral("SidePanel"));
  side->setFixedWidth(290);
  auto* column = new QVBoxLayout(side);

  auto* lumGroupBox = new QGroupBox(QStringLiteral("Luminaire"), side);
  auto* grid = new QGridLayout(lumGroupBox);
  iesFileName_ = new QLineEdit(lumGroupBox);
  iesFileName_->setObjectName(QStringLiteral("IESFileName"));
  iesFileName_->setReadOnly(true);
  iesFileName_->setFocusPolicy(Qt::NoFocus);
  auto* select = new QPushButton(QStringLiteral("Select"), lumGroupBox);
  select->setObjectName(QStringLiteral("btnSelect"));
  lumens_ = Field(lumGroupBox, "Lumens");
  mountingHeight_ = Field(lumGroupBox, "MountingHeight");
  grid->addWidget(iesFileName_, 0, 0, 1, 3);
  grid->addWidget(select, 1, 1, 1, 2, Qt::AlignRight);
  luminaireData_ = new QPushButton(QStringLiteral("Luminaire Data..."), lumGroupBox);
  luminaireData_->setObjectName(QStringLiteral("btnLuminaireData"));
  luminaireData_->setAutoDefault(false);
  luminaireData_->setEnabled(model_.Slots[kQuickSlot].HasFile());
  grid->addWidget(luminaireData_, 1, 0);
  connect(luminaireData_, &QPushButton::clicked, this, [this] {
    LuminaireDataSheetWindow sheet(model_.Slots[kQuickSlot], {}, this);
    sheet.exec();
  });
  auto* lumensLabel = new QLabel(QStringLiteral("Lumens / lamp:"), lumGroupBox);
  lumensLabel->setBuddy(lumens_);
  grid->addWidget(lumensLabel, 2, 0);
  grid->addWidget(lumens_, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("lm"), lumGroupBox), 2, 2);
  auto* heightLabel = new QLabel(QStringLiteral("Mounting Height:"), lumGroupBox);
  heightLabel->setBuddy(mountingHeight_);
  grid->addWidget(heightLabel, 3, 0);
  grid->addWidget(mountingHeight_, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("m"), lumGroupBox), 3, 2);
  grid->setColumnStretch(2, 1);
  column->addWidget(lumGroupBox);

  luxGroup_ = new QGroupBox(QStringLiteral("Required Lux Level"), side);
  luxGroup_->setObjectName(QStringLiteral("LuxGroup"));
  auto* luxRow = new QHBoxLayout(luxGroup_);
  luxLevel_ = Field(luxGroup_, "LuxLevel");
  luxRow->addWidget(luxLevel_);
  luxRow->addWidget(new QLabel(QStringLiteral("lux"), luxGroup_));
  luxRow->addStretch();
  column->addWidget(luxGroup_);

  lumGroup_ = new QGroupBox(QStringLiteral("Estimated # Luminaires"), side);
  lumGroup_->setObjectName(QStringLiteral("LumGroup"));
  auto* countRow = new QHBoxLayout(lumGroup_);
  numLuminaires_ = new QSpinBox(lumGroup_);
  numLuminaires_->setObjectName(QStringLiteral("NumLuminaires"));
  numLuminaires_->setRange(0, PlacementList::kCapacity);
  numLuminaires_->setMaximumWidth(90);
  countRow->addWidget(numLuminaires_);
  countRow->addStretch();
  column->addWidget(lumGroup_);

  arrayNote_ = new QLabel(side);
  arrayNote_->setObjectName(QStringLiteral("ArrayNote"));
  arrayNote_->setWordWrap(true);
  column->addWidget(arrayNote_);

  chDirect_ = new QCheckBox(QStringLiteral("Direct Calcs Only"), side);
  chDirect_->setObjectName(QStringLiteral("chDirect"));
  column->addWidget(chDirect_);
  column->addStretch();

  // The fields take effect as they are typed, so Enter has nothing to confirm; Esc aborts.
  const DialogButtons buttons(side, DialogButtons::Order::OkAbortHelp,
                              DialogButtons::Enter::DoesNothing);
  select->setAutoDefault(false);
  column->addLayout(buttons.row);
  layout->addWidget(side);

  plan_ = new PlanView(this);
  plan_->setObjectName(QStringLiteral("Plan"));
  plan_->setAnnotated(false);
  layout->addWidget(plan_, 1);

  connect(select, &QPushButton::clicked, this, &QuickLayoutDialog::SelectIesFile);
  connect(lumens_, &QLineEdit::textChanged, this,
          [this] { FilterFieldText(lumens_, lastLumens_); });
  connect(mountingHeight_, &QLineEdit::textChanged, this,
          [this] { FilterFieldText(mountingHeight_, lastMountingHeight_); });
  connect(luxLevel_, &QLineEdit::textChanged, this,
          [this] { FilterFieldText(luxLevel_, lastLuxLevel_); });
  connect(numLuminaires_, &QSpinBox::valueChanged, this, &QuickLayoutDialog::EstimateFromCount);
  // Typed freely; once the field is left it shows the count the array places.
  connect(numLuminaires_, &QSpinBox::editingFinished, this, [this] {
    if (state_.Count > 0 && state_.AskedCount == numLuminaires_->value()) SetCount(state_.Count);
  });
  connect(chDirect_, &QCheckBox::clicked, this, &QuickLayoutDialog::ApplyDirectCalcsOnly);
  connect(buttons.ok, &QPushButton::clicked, this, &QuickLayoutDialog::AcceptIfValid);
  connect(buttons.abort, &QPushButton::clicked, this, &QDialog::reject);
  DeclareWindow(this, 5);

  resize(FittedToScreen(this, QSize(1100, 750)));
  setWindowState(Qt::WindowMaximized);
  LoadFromModel();
}

void QuickLayoutDialog::LoadFromModel() {
  setting_ = true;
  chDirect_->setChecked(model_.DirectCalcsOnly);
  model_.Counts[kQuickSlot] = 1;
  SetFieldText(mountingHeight_, Three(model_.CeilingHeight));
  shownHeightText_ = mountingHeight_->text();
  SlotPhotometry& slot = model_.Slots[kQuickSlot];
  if (slot.HasFile()) {
    SetFieldText(iesFileName_,
                 QFileInfo(QString::fromStdString(slot.FileName)).fileName().toLower());
    SetFieldText(lumens_, QString::fromStdString(FormatPlainNumber(slot.UserLumens)));
    SetUserLumens(slot, slot.UserLumens);
    if (!Estimate()) DropFile();
  }
  SetFieldText(luxLevel_, Three(model_.LuxLevel));
  shownLuxText_ = luxLevel_->text();
  if (slot.HasFile() && state_.QuickUnitLux != 0.0) {
    // The saved lux level stays as it was entered; only the count follows from it.
    state_.QuickLux = model_.LuxLevel;
    state_ = QuickArrange(state_, QuickDirection::LuxGiven, model_.RoomWidth, model_.RoomLength);
    SetCount(state_.Count);
  }
  setting_ = false;
  ShowArrayNote();
  plan_->setRoom(model_.RoomWidth, model_.RoomLength);
  Redraw();
}

bool QuickLayoutDialog::Estimate() {
  const Result<double> unit = QuickEstimate(model_, kQuickSlot);
  if (!unit) {
    state_.QuickUnitLux = 0.0;
    ShowMessage(this, unit.message());
    return false;
  }
  state_.QuickUnitLux = unit.value();
  return true;
}

void QuickLayoutDialog::DropFile() {
  model_.Slots[kQuickSlot].FileName.clear();
  luminaireData_->setEnabled(false);
  const bool was = setting_;
  setting_ = true;
  iesFileName_->clear();
  iesFileName_->setToolTip(QString());
  lumens_->clear();
  setting_ = was;
}

std::optional<double> QuickLayoutDialog::LuxValue() const {
  if (!shownLuxText_.isNull() && luxLevel_->text() == shownLuxText_) return model_.LuxLevel;
  return ParseDecimalText(luxLevel_->text().toStdString());
}

std::optional<double> QuickLayoutDialog::HeightValue() const {
  if (!shownHeightText_.isNull() && mountingHeight_->text() == shownHeightText_)
    return model_.CeilingHeight;
  return ParseDecimalText(mountingHeight_->text().toStdString());
}

void QuickLayoutDialog::SetFieldText(QLineEdit* field, const QString& text) {
  if (field == luxLevel_) shownLuxText_ = QString();
  if (field == mountingHeight_) shownHeightText_ = QString();
  const bool was = setting_;
  setting_ = true;
  field->setText(text);
  if (field == lumens_) lastLumens_ = text;
  if (field == mountingHeight_) lastMountingHeight_ = text;
  if (field == luxLevel_) lastLuxLevel_ = text;
  setting_ = was;
}

void QuickLayoutDialog::SetCount(int n) {
  const bool was = setting_;
  setting_ = true;
  numLuminaires_->setValue(n);
  setting_ = was;
}

void QuickLayoutDialog::ShowArrayNote() {
  if (state_.Count <= 0 || state_.QuickUnitLux == 0.0 || iesFileName_->text().isEmpty()) {
    arrayNote_->clear();
    return;
  }
  QString note =
      QStringLiteral("%1 rows x %2 columns").arg(state_.QuickRows).arg(state_.QuickColumns);
  if (state_.Count > state_.AskedCount)
    note +=
        QStringLiteral(": the array holds %1 luminaires, more than the %2 asked; estimated %3 lux.")
            .arg(state_.Count)
            .arg(state_.AskedCount)
            .arg(Two(state_.EstimatedLux));
  else
    note += QStringLiteral(", estimated %1 lux.").arg(Two(state_.EstimatedLux));
  arrayNote_->setText(note);
}

void QuickLayoutDialog::SelectIesFile() {
  const QString path =
      ChooseIesFile(chooseIesFile_, this, QStringLiteral("Select IES File for Luminaire"),
                    QString::fromStdString(model_.PathToIESFiles));
  if (path.isEmpty()) return;
  SlotPhotometry& slot = model_.Slots[kQuickSlot];
  const Status read = ReadPhotometricFile(slot, path.toStdString());
  model_.PathToIESFiles = QFileInfo(path).absolutePath().toStdString();
  if (!read) {
    DropFile();
    ShowMessage(this, read.message.text.empty() ? Message::Error("Bad IES File") : read.message);
    Redraw();
    return;
  }
  slot.LumenScale = 1.0f;
  if (!Estimate()) {
    DropFile();
    Redraw();
    return;
  }
  SetFieldText(iesFileName_, QFileInfo(path).fileName().toLower());
  luminaireData_->setEnabled(true);
  ShowChosenFileNotes(this, slot, iesFileName_);
  // Through the change handler: the count follows for the lux level shown.
  lumens_->setText(QString::fromStdString(FormatPlainNumber(slot.LumensPerLamp)));
  Redraw();
}

void QuickLayoutDialog::FilterFieldText(QLineEdit* field, QString& lastAccepted) {
  if (setting_) return;
  const QString text = field->text();
  if (text.isEmpty()) return;
  if (!IsNumericText(text.toStdString())) {
    SetFieldText(field, lastAccepted);
    return;
  }
  lastAccepted = text;
  if (field == luxLevel_) shownLuxText_ = QString();
  if (field == mountingHeight_) shownHeightText_ = QString();
  ReCalculate(QuickDirection::LuxGiven);
  SetCaptions(QuickDirection::LuxGiven);
}

void QuickLayoutDialog::EstimateFromCount() {
  if (setting_) return;
  ReCalculate(QuickDirection::CountGiven);
  SetCaptions(QuickDirection::CountGiven);
}

void QuickLayoutDialog::ApplyDirectCalcsOnly() {
  model_.DirectCalcsOnly = chDirect_->isChecked();
  ReCalculate(luxGroup_->title() == QLatin1String("Required Lux Level")
                  ? QuickDirection::LuxGiven
                  : QuickDirection::CountGiven);
}

void QuickLayoutDialog::SetCaptions(QuickDirection direction) {
  const bool luxGiven = direction == QuickDirection::LuxGiven;
  luxGroup_->setTitle(luxGiven ? QStringLiteral("Required Lux Level")
                               : QStringLiteral("Estimated Lux Level"));
  lumGroup_->setTitle(luxGiven ? QStringLiteral("Estimated # Luminaires")
                               : QStringLiteral("Required # Luminaires"));
}

void QuickLayoutDialog::ReCalculate(QuickDirection direction) {
  if (iesFileName_->text().isEmpty() || recalculating_) return;
  recalculating_ = true;
  const BusyCursor busy;
  SlotPhotometry& slot = model_.Slots[kQuickSlot];
  if (slot.HasFile()) {
    // Only a usable figure is taken; "-", "." or 0 while typing keep the previous lumens.
    const auto lumens = ParseDecimalText(lumens_->text().toStdString());
    if (lumens && *lumens > 0.0) {
      SetUserLumens(slot, static_cast<float>(*lumens));
    }
    Estimate();
  }
  const auto lux = LuxValue();
  if (!luxLevel_->text().isEmpty() && state_.QuickUnitLux != 0.0 &&
      (direction == QuickDirection::CountGiven || lux)) {
    if (direction == QuickDirection::CountGiven) {
      state_.Count = numLuminaires_->value();
    } else {
      state_.QuickLux = *lux;
    }
    state_ = QuickArrange(state_, direction, model_.RoomWidth, model_.RoomLength);
    if (direction == QuickDirection::CountGiven)
      SetFieldText(luxLevel_, Two(state_.QuickLux));
    else
      SetCount(state_.Count);
  }
  ShowArrayNote();
  Redraw();
  recalculating_ = false;
}

void QuickLayoutDialog::AcceptIfValid() {
  if (iesFileName_->text().isEmpty()) {
    ShowError(this, EngineText(kLoadAnIesFile));
    return;
  }
  const auto lux = LuxValue();
  if (!lux) {
    ShowError(this, QStringLiteral("Please specify a lux level."));
    luxLevel_->setFocus();
    return;
  }
  SlotPhotometry& slot = model_.Slots[kQuickSlot];
  if (lumens_->text().isEmpty())
    SetFieldText(lumens_, QString::fromStdString(FormatPlainNumber(slot.LumensPerLamp)));
  const auto height = HeightValue();
  if (!height) {
    ShowError(this, QStringLiteral("Please check mounting height."));
    mountingHeight_->setFocus();
    return;
  }
  const auto lumens = ParseDecimalText(lumens_->text().toStdString());
  if (!lumens || !(*lumens > 0.0)) {
    ShowError(this, EngineText(kCheckLumensPerLamp));
    lumens_->setFocus();
    return;
  }
  model_.LuxLevel = static_cast<float>(*lux);
  // The list follows the count on screen, whichever way it was reached.
  QuickLayoutState placed = state_;
  const int shown = numLuminaires_->value();
  if (shown != placed.Count && shown != placed.AskedCount) {
    placed.Count = shown;
    placed = QuickArrange(placed, QuickDirection::CountGiven, model_.RoomWidth, model_.RoomLength);
  }
  model_.List(CalcKind::IndoorQuick) =
      QuickLayoutPlacements(placed, model_.RoomWidth, model_.RoomLength, *height);
  SetUserLumens(slot, static_cast<float>(*lumens));
  model_.Counts[kQuickSlot] = 1;
  model_.DirectCalcsOnly = chDirect_->isChecked();
  accept();
}

void QuickLayoutDialog::Redraw() {
  std::vector<PlanView::Luminaire> lums;
  const SlotPhotometry& slot = model_.Slots[kQuickSlot];
  if (slot.HasFile()) {
    const PlacementList list =
        QuickLayoutPlacements(state_, model_.RoomWidth, model_.RoomLength, model_.CeilingHeight);
    for (int i = 0; i < list.Count; ++i) {
      PlanView::Luminaire l;
      l.x = list[i].x;
      l.y = list[i].y;
      l.colour = Qt::blue;
      l.length = slot.Length;
      l.width = slot.Width;
      lums.push_back(l);
    }
  }
  plan_->setLuminaires(std::move(lums));
}

}  // namespace veltaro::app
