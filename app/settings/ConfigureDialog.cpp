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
#include "app/widgets/FitScrollArea.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/CalcPoints.h"
#include "engine/core/ProjectModel.h"
#include "engine/editors/QuantityEntry.h"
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
  calcLayout->addRow(QStringLiteral("Width"), widCalc_);
  calcLayout->addRow(QStringLiteral("Length"), lenCalc_);

  auto* reflectances = new QGroupBox(QStringLiteral("Reflectances"), this);
  wallReflectance_ = Field("w", reflectances);
  ceilingReflectance_ = Field("c", reflectances);
  floorReflectance_ = Field("f", reflectances);
  auto* reflLayout = new QFormLayout(reflectances);
  reflLayout->addRow(QStringLiteral("Wall"), wallReflectance_);
  reflLayout->addRow(QStringLiteral("Ceiling"), ceilingReflectance_);
  reflLayout->addRow(QStringLiteral("Floor"), floorReflectance_);

  auto* maintenance = new QGroupBox(QStringLiteral("&Maintainance Factor"), this);
  maintenanceFactor_ = Field("Maint", maintenance);
  auto* maintLayout = new QHBoxLayout(maintenance);
  maintLayout->addWidget(maintenanceFactor_);
  maintLayout->addStretch();

  auto* contours = new QGroupBox(QStringLiteral("Show Iso-Lux Contours as"), this);
  rLines_ = new QRadioButton(QStringLiteral("Lines"), contours);
  rLines_->setObjectName(QStringLiteral("rLines"));
  rShading_ = new QRadioButton(QStringLiteral("Shading"), contours);
  rShading_->setObjectName(QStringLiteral("rShading"));
  rGreyScale_ = new QRadioButton(QStringLiteral("Grey Scale"), contours);
  rGreyScale_->setObjectName(QStringLiteral("rGreyScale"));
  auto* contourLayout = new QVBoxLayout(contours);
  contourLayout->addWidget(rLines_);
  contourLayout->addWidget(rShading_);
  contourLayout->addWidget(rGreyScale_);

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
  auto* quantityLayout = new QFormLayout(quantities);
  quantityLayout->addRow(QStringLiteral("Calculation"), quantityKind_);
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
  chDrawDims_->setChecked(model_.DrawSportsDims);
  chCIE_->setChecked(model_.CIEOrient);
  floorReflectance_->setText(Fixed3(model_.FloorReflectance));
  ceilingReflectance_->setText(Fixed3(model_.CeilingReflectance));
  wallReflectance_->setText(Fixed3(model_.WallsReflectance));
  maintenanceFactor_->setText(Fixed3(model_.MaintainanceFactor));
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

void ConfigureDialog::AcceptIfValid() {
  ConfigurationField failed = ConfigurationField::Wall;
  const Result<ConfigurationValues> checked = CheckConfiguration(
      {wallReflectance_->text().toStdString(), ceilingReflectance_->text().toStdString(),
       floorReflectance_->text().toStdString(), maintenanceFactor_->text().toStdString()},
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
  model_.xCalcs = widCalc_->value();
  model_.yCalcs = lenCalc_->value();
  model_.WallsReflectance = checked->wall;
  model_.CeilingReflectance = checked->ceiling;
  model_.FloorReflectance = checked->floor;
  model_.IsoLShade = rShading_->isChecked();
  model_.IsoLGrey = rGreyScale_->isChecked();
  model_.DrawSportsDims = chDrawDims_->isChecked();
  model_.CIEOrient = chCIE_->isChecked();
  model_.MaintainanceFactor = checked->maintenance;
  model_.Quantities = quantities_;
  accept();
}

}  // namespace veltaro::app
