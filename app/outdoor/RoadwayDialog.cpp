#include "app/outdoor/RoadwayDialog.h"

#include <cmath>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/editors/CanvasView.h"
#include "app/editors/LuminaireDataSheetWindow.h"
#include "app/widgets/AccessKeys.h"
#include "app/widgets/DialogButtons.h"
#include "app/widgets/FieldConversion.h"
#include "app/widgets/FitScrollArea.h"
#include "app/widgets/IesFileChooser.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/DecimalText.h"
#include "engine/core/RoadSurface.h"
#include "engine/diagrams/RoadwayPlan.h"
#include "engine/editors/RoadwayCommit.h"
#include "engine/outdoor/RoadwayLayout.h"
#include "engine/persistence/MissingIESFile.h"
#include "engine/photometry/PhotometricFile.h"
#include "engine/road/KeptRoadClass.h"
#include "engine/road/RoadClasses.h"
#include "engine/road/RoadDescriptionEntry.h"
#include "engine/road/RoadPlanOverlay.h"

namespace veltaro::app {

namespace {

constexpr int kSidePanelWidth = 300;
constexpr int kRoadwayHelp = 10;

QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ShownFileName(const std::string& path) {
  return QString::fromStdString(StoredFileNamePart(path)).toLower();
}

// The seven dimension fields in the order of the panel, with their labels and units.
struct FieldRow {
  RoadwayField field;
  const char* name;
  const char* label;
  const char* unit;
};
constexpr FieldRow kFieldRows[] = {
    {RoadwayField::MountHeight, "eMountHeight", "Mounting Height", "m"},
    {RoadwayField::ArmLength, "eArmLength", "Arm Length", "m"},
    {RoadwayField::Tilt, "eTilt", "Luminaire Tilt", "\u00b0"},
    {RoadwayField::Spacing, "eSpacing", "Spacing", "m"},
    {RoadwayField::LaneWidth, "eLaneWidth", "Lane Width", "m"},
    {RoadwayField::RoadLength, "eRoadLength", "Roadway Length", "m"},
    {RoadwayField::Distance, "eDistance", "Distance to First Lum.", "m"},
};

}  // namespace

RoadwayDialog::RoadwayDialog(ProjectModel& model, IesFileChooser chooseIesFile, QWidget* parent)
    : QDialog(parent), model_(model), chooseIesFile_(std::move(chooseIesFile)) {
  setObjectName(QStringLiteral("frmRoadway"));
  setWindowTitle(QStringLiteral("Roadway"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The panel scrolls where a small screen or a large scale factor leaves too little height.
  layout->addWidget(new FitScrollArea(BuildSidePanel(), this));
  plan_ = new CanvasView(this);
  plan_->setObjectName(QStringLiteral("Plan"));
  plan_->setFocusPolicy(Qt::NoFocus);
  plan_->SetPainter([this](Canvas& canvas) {
    const QColor window = palette().color(QPalette::Window);
    DrawRoadwayPlan(
        canvas, shown_,
        Rgb(static_cast<std::uint8_t>(window.red()), static_cast<std::uint8_t>(window.green()),
            static_cast<std::uint8_t>(window.blue())));
    // The lanes and the C0 directions as the road lighting fields stand, read leniently: a
    // field being typed shows what the project holds.
    const int lanes = lanes_->text().toInt();
    bool rotationOk = false;
    const double rotation = rotation_->text().toDouble(&rotationOk);
    DrawRoadLanesAndC0(canvas, shown_, lanes > 0 ? lanes : model_.Road.Lanes, model_.CIEOrient,
                       rotationOk ? rotation : model_.Road.C0Rotation);
  });
  // A click redraws the plan, as painting and resizing do.
  connect(plan_, &CanvasView::Pressed, plan_, [this] { plan_->update(); });
  layout->addWidget(plan_, 1);

  resize(FittedToScreen(this, QSize(1280, 800)));
  setWindowState(Qt::WindowMaximized);
  DeclareWindow(this, kRoadwayHelp);
  LoadFromModel();
  select_->setFocus();
}

QWidget* RoadwayDialog::BuildSidePanel() {
  auto* side = new QWidget(this);
  side->setObjectName(QStringLiteral("SidePanel"));
  side->setFixedWidth(kSidePanelWidth);
  auto* column = new QVBoxLayout(side);

  auto* luminaire = new QGroupBox(QStringLiteral("Luminaire"), side);
  auto* lumGrid = new QGridLayout(luminaire);
  iesFileName_ = new QLineEdit(luminaire);
  iesFileName_->setObjectName(QStringLiteral("IESFileName"));
  iesFileName_->setReadOnly(true);
  iesFileName_->setFocusPolicy(Qt::NoFocus);
  select_ = new QPushButton(QStringLiteral("Select"), luminaire);
  select_->setObjectName(QStringLiteral("btnSelect"));
  auto* lumens = new QLineEdit(luminaire);
  lumens->setObjectName(QStringLiteral("Lumens"));
  lumens->setMaximumWidth(90);
  fields_[static_cast<size_t>(RoadwayField::Lumens)] = lumens;
  lumGrid->addWidget(iesFileName_, 0, 0, 1, 3);
  lumGrid->addWidget(select_, 1, 1, 1, 2, Qt::AlignRight);
  // Every letter of the dialog is taken by the fields it has always had; the data sheet's button
  // is reached by Tab and the mouse instead of taking one of theirs.
  auto* dataHolder = new QWidget(luminaire);
  LeaveWithoutAccessKeys(dataHolder);
  auto* dataLayout = new QHBoxLayout(dataHolder);
  dataLayout->setContentsMargins(0, 0, 0, 0);
  luminaireData_ = new QPushButton(QStringLiteral("Luminaire Data..."), dataHolder);
  luminaireData_->setObjectName(QStringLiteral("btnLuminaireData"));
  luminaireData_->setAutoDefault(false);
  luminaireData_->setEnabled(model_.Slots[kRoadwaySlot].HasFile());
  dataLayout->addWidget(luminaireData_);
  lumGrid->addWidget(dataHolder, 1, 0);
  connect(luminaireData_, &QPushButton::clicked, this, [this] {
    LuminaireDataSheetWindow sheet(model_.Slots[kRoadwaySlot], {}, this);
    sheet.exec();
  });
  auto* lumensLabel = new QLabel(QStringLiteral("Lumens / lamp:"), luminaire);
  lumensLabel->setBuddy(lumens);
  lumGrid->addWidget(lumensLabel, 2, 0);
  lumGrid->addWidget(lumens, 2, 1);
  lumGrid->addWidget(new QLabel(QStringLiteral("lm"), luminaire), 2, 2);
  lumGrid->setColumnStretch(2, 1);
  column->addWidget(luminaire);

  // The items run down the first column, then the second.
  auto* rArrange = new QGroupBox(QStringLiteral("Arrangement"), side);
  rArrange->setObjectName(QStringLiteral("rArrange"));
  auto* arrangeGrid = new QGridLayout(rArrange);
  arrangement_ = new QButtonGroup(rArrange);
  const int rows = (static_cast<int>(kRoadwayArrangementNames.size()) + 1) / 2;
  for (int code = 0; code < static_cast<int>(kRoadwayArrangementNames.size()); ++code) {
    auto* item =
        new QRadioButton(FromStd(kRoadwayArrangementNames[static_cast<size_t>(code)]), rArrange);
    arrangement_->addButton(item, code);
    arrangeGrid->addWidget(item, code % rows, code / rows);
  }
  column->addWidget(rArrange);

  auto* dimensions = new QGridLayout;
  for (int row = 0; row < static_cast<int>(std::size(kFieldRows)); ++row) {
    const FieldRow& r = kFieldRows[row];
    auto* edit = new QLineEdit(side);
    edit->setObjectName(QString::fromLatin1(r.name));
    edit->setMaximumWidth(90);
    fields_[static_cast<size_t>(r.field)] = edit;
    auto* label = new QLabel(QString::fromLatin1(r.label), side);
    label->setBuddy(edit);
    dimensions->addWidget(label, row, 0);
    dimensions->addWidget(edit, row, 1);
    dimensions->addWidget(new QLabel(QString::fromUtf8(r.unit), side), row, 2);
  }
  dimensions->setColumnStretch(2, 1);
  column->addLayout(dimensions);

  auto* extents = new QGroupBox(QStringLiteral("Arrangement Extents"), side);
  auto* extentGrid = new QGridLayout(extents);
  chLeft_ = new QCheckBox(QStringLiteral("Luminaire array continues"), extents);
  chLeft_->setObjectName(QStringLiteral("chLeft"));
  chRight_ = new QCheckBox(QStringLiteral("Luminaire array continues"), extents);
  chRight_->setObjectName(QStringLiteral("chRight"));
  beyondLeft_ = new QLabel(QStringLiteral("beyond left"), extents);
  beyondLeft_->setObjectName(QStringLiteral("lblBeyondLeft"));
  beyondRight_ = new QLabel(QStringLiteral("beyond right"), extents);
  beyondRight_->setObjectName(QStringLiteral("lblBeyondRight"));
  for (QLabel* label : {beyondLeft_, beyondRight_}) {
    // Under the check box's text, and a click on it counts as a click on the box.
    label->setIndent(chLeft_->sizeHint().height() + 2);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }
  extentGrid->addWidget(chLeft_, 0, 0);
  extentGrid->addWidget(beyondLeft_, 1, 0);
  extentGrid->addWidget(chRight_, 2, 0);
  extentGrid->addWidget(beyondRight_, 3, 0);
  column->addWidget(extents);
  column->addWidget(BuildRoadLighting(side));
  column->addStretch();

  // The fields take effect as they are typed, so Enter has nothing to confirm; Esc aborts.
  const DialogButtons buttons(side, DialogButtons::Order::HelpOkAbort,
                              DialogButtons::Enter::DoesNothing);
  select_->setAutoDefault(false);
  column->addLayout(buttons.row);

  for (size_t i = 0; i < fields_.size(); ++i) {
    const auto field = static_cast<RoadwayField>(i);
    fields_[i]->installEventFilter(this);
    connect(fields_[i], &QLineEdit::textChanged, this, [this, field] { ApplyFieldText(field); });
  }
  connect(select_, &QPushButton::clicked, this, &RoadwayDialog::SelectIesFile);
  connect(arrangement_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked && !filling_) RedrawPlan();
  });
  connect(buttons.ok, &QPushButton::clicked, this, &RoadwayDialog::AcceptIfValid);
  connect(buttons.abort, &QPushButton::clicked, this, &QDialog::reject);
  return side;
}

void RoadwayDialog::LoadFromModel() {
  filling_ = true;
  const SlotPhotometry& slot = model_.Slots[kRoadwaySlot];
  if (slot.HasFile()) {
    iesFileName_->setText(ShownFileName(slot.FileName));
    SetFieldText(RoadwayField::Lumens, QString::fromStdString(FormatPlainNumber(slot.UserLumens)));
  }
  const RoadwaySettings& road = model_.RoadWay;
  if (QAbstractButton* item = arrangement_->button(Code(road.Arrangement))) item->setChecked(true);
  for (const FieldRow& r : kFieldRows) {
    SetFieldText(r.field, QString::fromStdString(RoadwayFieldText(road, r.field)));
    taken_[static_cast<size_t>(r.field)] = Field(r.field)->text();
  }
  chLeft_->setChecked(road.BeyondLeft);
  chRight_->setChecked(road.BeyondRight);
  LoadRoadLighting();
  filling_ = false;
  RedrawPlan();
}

RoadwayArrangement RoadwayDialog::chosenArrangement() const {
  const int code = arrangement_->checkedId();
  // A code no item names (from a hand-edited project) stays until an item is chosen.
  return code < 0 ? model_.RoadWay.Arrangement : FromCode<RoadwayArrangement>(code);
}

bool RoadwayDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (size_t i = 0; i < fields_.size(); ++i)
      if (watched == fields_[i]) remembered_[i] = fields_[i]->text();
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == beyondLeft_) chLeft_->toggle();
    if (watched == beyondRight_) chRight_->toggle();
    if (watched == beyondLeft_ || watched == beyondRight_) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void RoadwayDialog::SetFieldText(RoadwayField field, const QString& text) {
  QLineEdit* edit = Field(field);
  const QSignalBlocker block(edit);
  edit->setText(text);
  remembered_[static_cast<size_t>(field)] = text;
}

void RoadwayDialog::ApplyFieldText(RoadwayField field) {
  if (filling_) return;
  const size_t i = static_cast<size_t>(field);
  const QString text = Field(field)->text();
  const RoadwayFieldChange change =
      ApplyRoadwayFieldText(model_.RoadWay, field, text.toStdString());
  if (change.remember) remembered_[i] = text;
  if (change.taken) taken_[i] = text;
  if (change.restore) {
    if (change.message) ShowMessage(this, *change.message);
    SetFieldText(field, remembered_[i]);
  }
  if (change.redraw) RedrawPlan();
}

void RoadwayDialog::RedrawPlan() {
  shown_ = model_.RoadWay;
  shown_.Arrangement = chosenArrangement();
  plan_->update();
}

void RoadwayDialog::SelectIesFile() {
  const QString path =
      ChooseIesFile(chooseIesFile_, this, QStringLiteral("Select IES File for Luminaire"),
                    QString::fromStdString(model_.PathToIESFiles));
  if (path.isEmpty()) return;
  SlotPhotometry& slot = model_.Slots[kRoadwaySlot];
  const Status read = ReadPhotometricFile(slot, path.toStdString());
  model_.PathToIESFiles = QFileInfo(path).absolutePath().toStdString();
  if (!read) {
    // The slot holds no file now; leaving the name on screen would promise one.
    iesFileName_->clear();
    iesFileName_->setToolTip(QString());
    luminaireData_->setEnabled(false);
    SetFieldText(RoadwayField::Lumens, QString());
    ShowMessage(this, read.message.text.empty() ? Message::Error("Bad IES File") : read.message);
    return;
  }
  iesFileName_->setText(QFileInfo(path).fileName().toLower());
  luminaireData_->setEnabled(true);
  SetFieldText(RoadwayField::Lumens, QString::fromStdString(FormatPlainNumber(slot.LumensPerLamp)));
  ShowChosenFileNotes(this, slot, iesFileName_);
}

void RoadwayDialog::FocusField(RoadwayField field) {
  Field(field)->setFocus();
  Field(field)->selectAll();
}

void RoadwayDialog::AcceptIfValid() {
  if (!model_.Slots[kRoadwaySlot].HasFile()) {
    ShowMessage(this, Message::Error(std::string(kNoRoadwayFile)));
    return;
  }
  RoadwaySettings entered = model_.RoadWay;
  entered.Arrangement = chosenArrangement();
  entered.BeyondLeft = chLeft_->isChecked();
  entered.BeyondRight = chRight_->isChecked();
  // What a field shows is what is calculated: a text its filter left untaken (a spacing of 0, a
  // number still being typed, an emptied field) is read here.
  for (const FieldRow& r : kFieldRows) {
    const QString text = Field(r.field)->text();
    if (text == taken_[static_cast<size_t>(r.field)]) continue;
    const std::optional<double> value = ConvertFieldText(this, text);
    if (!value) {
      FocusField(r.field);
      return;
    }
    *RoadwaySettingOf(entered, r.field) = static_cast<float>(*value);
  }
  // The road lighting fields are checked before anything is taken, so that a refusal changes
  // nothing; the roadway's own refusals come first, from CommitRoadway.
  RoadDescription road = model_.Road;
  if (!RoadwaySettingsRefusal(entered)) {
    const std::optional<RoadDescription> description = EnteredRoadDescription();
    if (!description) return;
    if (const Status s = CommitRoadDescription(road, *description); !s) {
      ShowMessage(this, s.message);
      return;
    }
    if (const Status s = CheckRoadFieldReach(entered, road.Lanes); !s) {
      ShowMessage(this, s.message);
      return;
    }
  }
  std::string lumens = Field(RoadwayField::Lumens)->text().toStdString();
  std::optional<RoadwayField> bad;
  const Status committed = CommitRoadway(model_, entered, lumens, &bad);
  if (QString::fromStdString(lumens) != Field(RoadwayField::Lumens)->text())
    SetFieldText(RoadwayField::Lumens, QString::fromStdString(lumens));
  if (!committed) {
    ShowMessage(this, committed.message);
    if (bad) FocusField(*bad);
    return;
  }
  model_.Road = std::move(road);
  // The roadway's required class is the one chosen here, its values kept as the table reads now.
  if (const Status kept = KeepRoadClassOf(model_); !kept) ShowMessage(this, kept.message);
  accept();
}

QWidget* RoadwayDialog::BuildRoadLighting(QWidget* parent) {
  auto* group = new QGroupBox(QStringLiteral("Road Lighting"), parent);
  group->setObjectName(QStringLiteral("gbRoadLighting"));
  auto* grid = new QGridLayout(group);
  const auto edit = [group](const char* name) {
    auto* e = new QLineEdit(group);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(90);
    return e;
  };
  int row = 0;
  const auto addRow = [&](const char* label, QWidget* field, const char* unit) {
    auto* l = new QLabel(QString::fromUtf8(label), group);
    l->setBuddy(field);
    grid->addWidget(l, row, 0);
    grid->addWidget(field, row, 1);
    if (unit) grid->addWidget(new QLabel(QString::fromUtf8(unit), group), row, 2);
    ++row;
  };
  lanes_ = edit("eLanes");
  addRow("Lanes", lanes_, nullptr);
  surface_ = new QComboBox(group);
  surface_->setObjectName(QStringLiteral("cbSurface"));
  surface_->setEditable(true);
  for (const StandardSurface& s : kStandardSurfaces) surface_->addItem(FromStd(s.name));
  surfaceFile_ = new QPushButton(QStringLiteral("Table File..."), group);
  surfaceFile_->setObjectName(QStringLiteral("btnSurfaceFile"));
  surfaceFile_->setAutoDefault(false);
  addRow("Road Surface", surface_, nullptr);
  grid->addWidget(surfaceFile_, row++, 1, 1, 2);
  q0_ = edit("eQ0");
  q0_->setToolTip(QStringLiteral("0: the Q0 of the standard surface"));
  addRow("Q0", q0_, "cd/m²/lx");
  age_ = edit("eAge");
  addRow("Observer Age", age_, "years");
  lightingClass_ = new QComboBox(group);
  lightingClass_->setObjectName(QStringLiteral("cbClass"));
  lightingClass_->addItem(QStringLiteral("none"));
  if (Result<RoadClassTable> classes = ReadRoadClasses(); classes)
    for (const std::string& name : RoadClassNames(classes.value()))
      lightingClass_->addItem(QString::fromStdString(name));
  addRow("Lighting Class", lightingClass_, nullptr);
  rotation_ = edit("eC0Rotation");
  addRow("C0 Rotation", rotation_, "°");
  grid->setColumnStretch(2, 1);
  // The panel has more captions than letters; the group's title takes the one key.
  LeaveWithoutAccessKeys(group);
  connect(surfaceFile_, &QPushButton::clicked, this, &RoadwayDialog::SelectSurfaceFile);
  for (QLineEdit* e : {lanes_, rotation_})
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (!filling_) plan_->update();
    });
  return group;
}

void RoadwayDialog::LoadRoadLighting() {
  const RoadDescription& road = model_.Road;
  lanes_->setText(QString::number(road.Lanes));
  surface_->setCurrentText(QString::fromStdString(road.Surface));
  q0_->setText(QString::fromStdString(FormatPlainNumber(road.Q0, 4)));
  age_->setText(QString::fromStdString(FormatPlainNumber(road.ObserverAge)));
  const int item = road.LightingClass.empty()
                       ? 0
                       : lightingClass_->findText(QString::fromStdString(road.LightingClass),
                                                  Qt::MatchFixedString);
  // A class the table no longer holds is shown as it is stored, and refused at OK.
  if (item < 0) lightingClass_->addItem(QString::fromStdString(road.LightingClass));
  lightingClass_->setCurrentIndex(item < 0 ? lightingClass_->count() - 1 : item);
  rotation_->setText(QString::fromStdString(FormatPlainNumber(road.C0Rotation)));
}

void RoadwayDialog::SelectSurfaceFile() {
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Select Road Surface Table"),
      QString::fromStdString(model_.PathToIESFiles),
      QStringLiteral("Road surface tables (*.csv *.CSV);;All Files (*)"));
  if (!path.isEmpty()) surface_->setCurrentText(path);
}

std::optional<RoadDescription> RoadwayDialog::EnteredRoadDescription() {
  RoadDescription d = model_.Road;
  const auto number = [this](QLineEdit* field) -> std::optional<double> {
    const std::optional<double> v = ConvertFieldText(this, field->text());
    if (!v) {
      field->setFocus();
      field->selectAll();
    }
    return v;
  };
  const std::optional<double> lanes = number(lanes_);
  if (!lanes) return std::nullopt;
  if (*lanes != std::floor(*lanes)) {
    ShowMessage(this, Message::Error(std::string(kLanesNotWhole)));
    lanes_->setFocus();
    return std::nullopt;
  }
  d.Lanes = static_cast<int>(std::clamp(*lanes, -1.0, 1000.0));
  d.Surface = surface_->currentText().trimmed().toStdString();
  const std::optional<double> q0 = number(q0_);
  if (!q0) return std::nullopt;
  d.Q0 = static_cast<float>(*q0);
  const std::optional<double> age = number(age_);
  if (!age) return std::nullopt;
  d.ObserverAge = static_cast<float>(*age);
  d.LightingClass = lightingClass_->currentIndex() == 0
                        ? std::string()
                        : lightingClass_->currentText().toStdString();
  const std::optional<double> rotation = number(rotation_);
  if (!rotation) return std::nullopt;
  d.C0Rotation = static_cast<float>(*rotation);
  return d;
}

}  // namespace veltaro::app
