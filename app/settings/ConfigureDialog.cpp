#include "app/settings/ConfigureDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help/HelpKey.h"
#include "app/settings/RequirementsDialog.h"
#include "app/widgets/AccessKeys.h"
#include "app/widgets/FitScrollArea.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/CalcPoints.h"
#include "engine/core/ProjectModel.h"
#include "engine/diagrams/IsoLuxLevels.h"
#include "engine/editors/QuantityEntry.h"
#include "engine/editors/RequirementEntry.h"
#include "engine/persistence/ConfigurationCheck.h"

namespace veltaro::app {

namespace {

constexpr int kHelpContext = 15;

QSpinBox* GridSpinBox(const char* name, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(kMinCalcPoints, kMaxCalcPoints);
  box->setSingleStep(10);
  // Arrows and keys only, so the value stays on a step of 10.
  if (auto* text = box->findChild<QLineEdit*>()) text->setReadOnly(true);
  return box;
}

QLineEdit* Field(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaximumWidth(80);
  return edit;
}

QString Fixed3(float value) {
  return QString::number(static_cast<double>(value), 'f', 3);
}

}  // namespace

ConfigureDialog::ConfigureDialog(ProjectModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("frmConfig"));
  setWindowTitle(QStringLiteral("Configure"));

  auto* calculations = new QGroupBox(QStringLiteral("Calculations"), this);
  widCalc_ = GridSpinBox("WidCalc", calculations);
  lenCalc_ = GridSpinBox("LenCalc", calculations);
  auto* calcLayout = new QFormLayout(calculations);
  // Counts of points, not sizes: the area's own width and length are given elsewhere.
  calcLayout->addRow(QStringLiteral("Points across"), widCalc_);
  calcLayout->addRow(QStringLiteral("Points along"), lenCalc_);

  auto* reflectances = new QGroupBox(QStringLiteral("Reflectances"), this);
  wallReflectance_ = Field("w", reflectances);
  ceilingReflectance_ = Field("c", reflectances);
  floorReflectance_ = Field("f", reflectances);
  auto* reflLayout = new QFormLayout(reflectances);
  reflLayout->addRow(QStringLiteral("Wall"), wallReflectance_);
  reflLayout->addRow(QStringLiteral("Ceiling"), ceilingReflectance_);
  reflLayout->addRow(QStringLiteral("Floor"), floorReflectance_);

  auto* maintenance = new QGroupBox(QStringLiteral("&Maintenance Factor"), this);
  maintenanceFactor_ = Field("Maint", maintenance);
  // Or the product of its parts, each typed; the factor then shows the product.
  chMaintParts_ = new QCheckBox(QStringLiteral("&Build from its parts:"), maintenance);
  chMaintParts_->setObjectName(QStringLiteral("chMaintParts"));
  auto* maintLayout = new QFormLayout(maintenance);
  auto* factorRow = new QHBoxLayout;
  factorRow->addWidget(maintenanceFactor_);
  factorRow->addWidget(chMaintParts_);
  factorRow->addStretch();
  maintLayout->addRow(factorRow);
  // The four parts repeat one form: they take no access keys of their own.
  auto* partsBox = new QWidget(maintenance);
  partsBox->setObjectName(QStringLiteral("MaintenanceParts"));
  auto* partsLayout = new QFormLayout(partsBox);
  partsLayout->setContentsMargins(0, 0, 0, 0);
  const char* partNames[] = {"eLampLumenMaintenance", "eLampSurvival", "eLuminaireMaintenance",
                             "eRoomSurfaceMaintenance"};
  for (size_t i = 0; i < kMaintenanceParts.size(); ++i) {
    maintenanceParts_[i] = Field(partNames[i], partsBox);
    const std::string_view label = kMaintenanceParts[i].label;
    partsLayout->addRow((i ? QStringLiteral("x ") : QStringLiteral("  ")) +
                            QString::fromUtf8(label.data(), static_cast<int>(label.size())),
                        maintenanceParts_[i]);
    connect(maintenanceParts_[i], &QLineEdit::textEdited, this,
            &ConfigureDialog::ShowMaintenanceProduct);
  }
  LeaveWithoutAccessKeys(partsBox);
  maintLayout->addRow(partsBox);
  connect(chMaintParts_, &QCheckBox::toggled, this, &ConfigureDialog::ShowMaintenanceProduct);

  auto* contours = new QGroupBox(QStringLiteral("Show Iso-Lux Contours as"), this);
  rLines_ = new QRadioButton(QStringLiteral("Lines"), contours);
  rLines_->setObjectName(QStringLiteral("rLines"));
  rShading_ = new QRadioButton(QStringLiteral("Shading"), contours);
  rShading_->setObjectName(QStringLiteral("rShading"));
  rGreyScale_ = new QRadioButton(QStringLiteral("Grey Scale"), contours);
  rGreyScale_->setObjectName(QStringLiteral("rGreyScale"));
  auto* styleColumn = new QVBoxLayout;
  styleColumn->addWidget(rLines_);
  styleColumn->addWidget(rShading_);
  styleColumn->addWidget(rGreyScale_);
  // Beside the style, in a box of their own so that their choice is separate: where the
  // contours stand, on screen and in print, kept with the project. A group of its own would not
  // fit a small screen at a scale factor of 2.
  auto* levels = new QWidget(contours);
  levels->setObjectName(QStringLiteral("IsoLuxLevels"));
  iLevelFractions_ = new QRadioButton(QStringLiteral("At &90 % to 40 % of max."), levels);
  iLevelFractions_->setObjectName(QStringLiteral("iLevelFractions"));
  iLevelRound_ = new QRadioButton(QStringLiteral("At round &values"), levels);
  iLevelRound_->setObjectName(QStringLiteral("iLevelRound"));
  iLevelLux_ = new QRadioButton(QStringLiteral("At (l&x):"), levels);
  iLevelLux_->setObjectName(QStringLiteral("iLevelLux"));
  isoLuxValues_ = new QLineEdit(levels);
  isoLuxValues_->setObjectName(QStringLiteral("IsoLuxValues"));
  isoLuxValues_->setPlaceholderText(QStringLiteral("500 300 200"));
  isoLuxValues_->setToolTip(QStringLiteral("Up to six levels in lux, separated by spaces"));
  isoLuxValues_->setMaximumWidth(110);
  auto* levelsLayout = new QGridLayout(levels);
  levelsLayout->setContentsMargins(0, 0, 0, 0);
  levelsLayout->addWidget(iLevelFractions_, 0, 0, 1, 2);
  levelsLayout->addWidget(iLevelRound_, 1, 0, 1, 2);
  levelsLayout->addWidget(iLevelLux_, 2, 0);
  levelsLayout->addWidget(isoLuxValues_, 2, 1);
  connect(iLevelLux_, &QRadioButton::toggled, isoLuxValues_, &QWidget::setEnabled);
  auto* contourLayout = new QHBoxLayout(contours);
  contourLayout->addLayout(styleColumn);
  contourLayout->addWidget(levels);

  // After the reflectances they use: the zonal cavity method, or radiosity over patches of the
  // room, whose size follows the room unless one is given.
  auto* interReflections = new QGroupBox(QStringLiteral("Inter-reflections"), this);
  rZonal_ = new QRadioButton(QStringLiteral("&Zonal cavity"), interReflections);
  rZonal_->setObjectName(QStringLiteral("rZonal"));
  rRadiosity_ = new QRadioButton(QStringLiteral("Radiosit&y"), interReflections);
  rRadiosity_->setObjectName(QStringLiteral("rRadiosity"));
  patchSize_ = Field("ePatchSize", interReflections);
  patchSize_->setPlaceholderText(QStringLiteral("automatic"));
  auto* patchLabel = new QLabel(QStringLiteral("&Patch Size:"), interReflections);
  patchLabel->setBuddy(patchSize_);
  auto* interLayout = new QGridLayout(interReflections);
  interLayout->addWidget(rZonal_, 0, 0);
  interLayout->addWidget(rRadiosity_, 0, 1, 1, 4);
  interLayout->addWidget(patchLabel, 1, 0);
  interLayout->addWidget(patchSize_, 1, 1);
  interLayout->addWidget(new QLabel(QStringLiteral("m"), interReflections), 1, 2);
  chWorkPlaneReflects_ =
      new QCheckBox(QStringLiteral("Wor&k plane reflects in place of the floor"), interReflections);
  chWorkPlaneReflects_->setObjectName(QStringLiteral("chWorkPlaneReflects"));
  // Beside the patch size: a row more would not fit a small screen at a scale factor of 2.
  interLayout->addWidget(chWorkPlaneReflects_, 1, 3);
  interLayout->setColumnStretch(4, 1);
  connect(rRadiosity_, &QRadioButton::toggled, patchSize_, &QWidget::setEnabled);
  connect(rRadiosity_, &QRadioButton::toggled, chWorkPlaneReflects_, &QWidget::setEnabled);

  chDrawDims_ = new QCheckBox(QStringLiteral("Draw dimensions on Sports Arenas"), this);
  chDrawDims_->setObjectName(QStringLiteral("chDrawDims"));
  chCIE_ = new QCheckBox(QStringLiteral("CIE Convention for Aiming in Type C IES Files"), this);
  chCIE_->setObjectName(QStringLiteral("chCIE"));

  auto* quantities = new QGroupBox(QStringLiteral("Quantity Calculated"), this);
  quantityKind_ = new QComboBox(quantities);
  quantityKind_->setObjectName(QStringLiteral("cbQuantityKind"));
  for (const CalcKindInfo& info : kCalcKinds)
    quantityKind_->addItem(
        QString::fromUtf8(info.label.data(), static_cast<int>(info.label.size())));
  // Beside the calculation it is for, before the quantity in the Tab order as on the screen.
  auto* requirements = new QPushButton(QStringLiteral("Requirement&s..."), quantities);
  requirements->setObjectName(QStringLiteral("btnRequirements"));
  connect(requirements, &QPushButton::clicked, this, &ConfigureDialog::EditRequirements);
  quantity_ = new QComboBox(quantities);
  quantity_->setObjectName(QStringLiteral("cbQuantity"));
  // In the order of the stored codes.
  for (const char* name :
       {"Horizontal", "Vertical", "Cylindrical", "Cylindrical (mean of four vertical planes)",
        "Semi-cylindrical", "Hemispherical", "Facing a camera"})
    quantity_->addItem(QString::fromUtf8(name));
  azimuth_ = Field("eAzimuth", quantities);
  cameraX_ = Field("eCameraX", quantities);
  cameraY_ = Field("eCameraY", quantities);
  cameraZ_ = Field("eCameraZ", quantities);
  quantityHeight_ = Field("eQuantityHeight", quantities);
  quantityHeight_->setPlaceholderText(QStringLiteral("default"));
  auto* camera = new QHBoxLayout;
  camera->addWidget(cameraX_);
  camera->addWidget(cameraY_);
  camera->addWidget(cameraZ_);
  auto* kindRow = new QHBoxLayout;
  kindRow->addWidget(quantityKind_, 1);
  kindRow->addWidget(requirements);
  auto* quantityLayout = new QFormLayout(quantities);
  quantityLayout->addRow(QStringLiteral("Calculation"), kindRow);
  quantityLayout->addRow(QStringLiteral("Quantity"), quantity_);
  quantityLayout->addRow(QStringLiteral("Facing azimuth (\u00b0, 0 = +x, 90 = +y)"), azimuth_);
  quantityLayout->addRow(QStringLiteral("Camera x, y, z (m)"), camera);
  quantityLayout->addRow(QStringLiteral("Grid height (m)"), quantityHeight_);
  connect(quantityKind_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index == shownKind_) return;
    if (!KeepShownQuantity()) {
      const QSignalBlocker block(quantityKind_);
      quantityKind_->setCurrentIndex(shownKind_);
      return;
    }
    ShowQuantityOf(index);
  });
  connect(quantity_, &QComboBox::currentIndexChanged, this,
          [this](int) { EnableQuantityFields(); });

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  connect(ok, &QPushButton::clicked, this, &ConfigureDialog::AcceptIfValid);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  OpenHelpOnClick(help);

  auto* grid = new QGridLayout;
  grid->addWidget(calculations, 0, 0);
  grid->addWidget(reflectances, 0, 1);
  grid->addWidget(maintenance, 1, 0);
  grid->addWidget(contours, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  // The groups scroll where a large scale factor would take the dialog past the screen.
  auto* content = new QWidget(this);
  auto* contentLayout = new QVBoxLayout(content);
  contentLayout->setContentsMargins(0, 0, 0, 0);
  contentLayout->addLayout(grid);
  contentLayout->addWidget(interReflections);
  contentLayout->addWidget(chDrawDims_);
  contentLayout->addWidget(chCIE_);
  contentLayout->addWidget(quantities);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new FitScrollArea(content, this), 1);
  layout->addSpacing(6);
  layout->addLayout(buttons);

  DeclareWindow(this, kHelpContext);
  LoadFromModel();
}

void ConfigureDialog::LoadFromModel() {
  widCalc_->setValue(model_.xCalcs);
  lenCalc_->setValue(model_.yCalcs);
  switch (IsoLuxStyleOf(model_.IsoLShade, model_.IsoLGrey)) {
    case IsoLuxStyle::Lines:
      rLines_->setChecked(true);
      break;
    case IsoLuxStyle::Shading:
      rShading_->setChecked(true);
      break;
    case IsoLuxStyle::GreyScale:
      rGreyScale_->setChecked(true);
      break;
  }
  switch (model_.IsoLuxLevels.Mode) {
    case IsoLuxLevelMode::Fractions:
      iLevelFractions_->setChecked(true);
      break;
    case IsoLuxLevelMode::RoundValues:
      iLevelRound_->setChecked(true);
      break;
    case IsoLuxLevelMode::LuxValues:
      iLevelLux_->setChecked(true);
      break;
  }
  isoLuxValues_->setText(QString::fromStdString(IsoLuxValuesText(model_.IsoLuxLevels.LuxValues)));
  isoLuxValues_->setEnabled(iLevelLux_->isChecked());
  chDrawDims_->setChecked(model_.DrawSportsDims);
  chCIE_->setChecked(model_.CIEOrient);
  floorReflectance_->setText(Fixed3(model_.FloorReflectance));
  ceilingReflectance_->setText(Fixed3(model_.CeilingReflectance));
  wallReflectance_->setText(Fixed3(model_.WallsReflectance));
  maintenanceFactor_->setText(Fixed3(model_.MaintainanceFactor));
  const std::array<std::string, 4> parts = MaintenancePartTexts(model_.MaintenanceParts);
  for (size_t i = 0; i < parts.size(); ++i)
    maintenanceParts_[i]->setText(QString::fromStdString(parts[i]));
  chMaintParts_->setChecked(model_.MaintenanceFromParts);
  ShowMaintenanceProduct();
  requirements_ = model_.Requirements;
  const bool radiosity = model_.InterReflections == InterReflectionModel::Radiosity;
  (radiosity ? rRadiosity_ : rZonal_)->setChecked(true);
  patchSize_->setEnabled(radiosity);
  chWorkPlaneReflects_->setEnabled(radiosity);
  chWorkPlaneReflects_->setChecked(model_.RadiosityWorkPlaneReflects);
  patchSize_->setText(model_.RadiosityPatchSize > 0.0f ? Fixed3(model_.RadiosityPatchSize)
                                                       : QString());
  quantities_ = model_.Quantities;
  ShowQuantityOf(quantityKind_->currentIndex());
}

void ConfigureDialog::ShowQuantityOf(int kindIndex) {
  shownKind_ = std::clamp(kindIndex, 0, kCalcKindCount - 1);
  const QuantityTexts texts = QuantityEntryTexts(quantities_[static_cast<size_t>(shownKind_)]);
  const QSignalBlocker block(quantity_);
  quantity_->setCurrentIndex(static_cast<int>(texts.kind));
  azimuth_->setText(QString::fromStdString(texts.azimuth));
  cameraX_->setText(QString::fromStdString(texts.cameraX));
  cameraY_->setText(QString::fromStdString(texts.cameraY));
  cameraZ_->setText(QString::fromStdString(texts.cameraZ));
  quantityHeight_->setText(QString::fromStdString(texts.height));
  EnableQuantityFields();
}

void ConfigureDialog::EnableQuantityFields() {
  const auto kind = static_cast<CalcKind>(shownKind_);
  const bool own = !OffersQuantity(kind, CalculatedQuantity::CylindricalIlluminance);
  if (own && quantity_->currentIndex() != 0) {
    const QSignalBlocker block(quantity_);
    quantity_->setCurrentIndex(0);
  }
  quantity_->setEnabled(!own);
  quantityHeight_->setEnabled(!own);
  const auto q = static_cast<CalculatedQuantity>(quantity_->currentIndex());
  azimuth_->setEnabled(q == CalculatedQuantity::VerticalIlluminance ||
                       q == CalculatedQuantity::SemiCylindricalIlluminance ||
                       q == CalculatedQuantity::FourWayCylindricalIlluminance);
  const bool camera = q == CalculatedQuantity::CameraIlluminance;
  cameraX_->setEnabled(camera);
  cameraY_->setEnabled(camera);
  cameraZ_->setEnabled(camera);
}

bool ConfigureDialog::KeepShownQuantity() {
  const Result<CalculationQuantity> q = CheckQuantityEntry(
      {static_cast<CalculatedQuantity>(quantity_->currentIndex()), azimuth_->text().toStdString(),
       cameraX_->text().toStdString(), cameraY_->text().toStdString(),
       cameraZ_->text().toStdString(), quantityHeight_->text().trimmed().toStdString()});
  if (!q) {
    ShowMessage(this, q.message());
    return false;
  }
  quantities_[static_cast<size_t>(shownKind_)] = q.value();
  return true;
}

void ConfigureDialog::EditRequirements() {
  const auto kind = static_cast<CalcKind>(shownKind_);
  RequirementsDialog dialog(kind, requirements_[static_cast<size_t>(shownKind_)], this);
  if (dialog.exec() == QDialog::Accepted)
    requirements_[static_cast<size_t>(shownKind_)] = dialog.Requirements();
}

void ConfigureDialog::ShowMaintenanceProduct() {
  const bool fromParts = chMaintParts_->isChecked();
  maintenanceFactor_->setReadOnly(fromParts);
  for (QLineEdit* part : maintenanceParts_) part->setEnabled(fromParts);
  if (!fromParts) return;
  const Result<MaintenanceFactorParts> parts = CheckedParts();
  // The product of parts that are not all numbers yet is no factor: nothing is shown.
  maintenanceFactor_->setText(parts ? Fixed3(MaintenanceFactorOf(parts.value())) : QString());
}

Result<MaintenanceFactorParts> ConfigureDialog::CheckedParts(size_t* failed) const {
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = maintenanceParts_[i]->text().toStdString();
  return CheckMaintenanceParts(texts, failed);
}

void ConfigureDialog::AcceptIfValid() {
  ConfigurationField failed = ConfigurationField::Wall;
  const bool fromParts = chMaintParts_->isChecked();
  // From its parts the factor is their product, which their own check below holds to its range.
  const Result<ConfigurationValues> checked = CheckConfiguration(
      {wallReflectance_->text().toStdString(), ceilingReflectance_->text().toStdString(),
       floorReflectance_->text().toStdString(),
       fromParts ? std::string("1") : maintenanceFactor_->text().toStdString()},
      &failed);
  if (!checked) {
    ShowMessage(this, checked.message());
    // The field to correct, ready to be typed over.
    QLineEdit* field = failed == ConfigurationField::Wall      ? wallReflectance_
                       : failed == ConfigurationField::Ceiling ? ceilingReflectance_
                       : failed == ConfigurationField::Floor   ? floorReflectance_
                                                               : maintenanceFactor_;
    field->setFocus();
    field->selectAll();
    return;
  }
  size_t failedPart = 0;
  const Result<MaintenanceFactorParts> parts = CheckedParts(&failedPart);
  if (fromParts && !parts) {
    ShowMessage(this, parts.message());
    maintenanceParts_[failedPart]->setFocus();
    maintenanceParts_[failedPart]->selectAll();
    return;
  }
  if (!KeepShownQuantity()) return;
  const Result<float> patchSize = CheckPatchSize(patchSize_->text().toStdString());
  if (!patchSize) {
    ShowMessage(this, patchSize.message());
    patchSize_->setFocus();
    patchSize_->selectAll();
    return;
  }
  model_.InterReflections = rRadiosity_->isChecked() ? InterReflectionModel::Radiosity
                                                     : InterReflectionModel::ZonalCavity;
  model_.RadiosityPatchSize = patchSize.value();
  model_.RadiosityWorkPlaneReflects = chWorkPlaneReflects_->isChecked();
  // A list is read whatever is chosen, so that it is kept; it must be sound only when used.
  const Result<std::vector<double>> values = ParseIsoLuxValues(isoLuxValues_->text().toStdString());
  if (!values && iLevelLux_->isChecked()) {
    ShowMessage(this, values.message());
    isoLuxValues_->setFocus();
    isoLuxValues_->selectAll();
    return;
  }
  model_.xCalcs = widCalc_->value();
  model_.yCalcs = lenCalc_->value();
  model_.IsoLuxLevels.Mode = iLevelLux_->isChecked()     ? IsoLuxLevelMode::LuxValues
                             : iLevelRound_->isChecked() ? IsoLuxLevelMode::RoundValues
                                                         : IsoLuxLevelMode::Fractions;
  if (values) model_.IsoLuxLevels.LuxValues = values.value();
  model_.WallsReflectance = checked->wall;
  model_.CeilingReflectance = checked->ceiling;
  model_.FloorReflectance = checked->floor;
  model_.IsoLShade = rShading_->isChecked();
  model_.IsoLGrey = rGreyScale_->isChecked();
  model_.DrawSportsDims = chDrawDims_->isChecked();
  model_.CIEOrient = chCIE_->isChecked();
  model_.MaintainanceFactor = fromParts ? MaintenanceFactorOf(parts.value()) : checked->maintenance;
  model_.MaintenanceFromParts = fromParts;
  // Parts typed and then left aside are kept for another time when they are sound.
  if (parts) model_.MaintenanceParts = parts.value();
  model_.Quantities = quantities_;
  model_.Requirements = requirements_;
  // The road lighting checks the class the roadway is required to meet.
  const CalculationRequirements& road = requirements_[static_cast<size_t>(CalcKind::Roadway)];
  if (road.IsRoadClass()) model_.Road.LightingClass = road.Choice;
  accept();
}

}  // namespace veltaro::app
