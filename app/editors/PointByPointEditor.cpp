#include "app/editors/PointByPointEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/editors/LuminaireArrayDialog.h"
#include "app/editors/LuminaireTypeDialog.h"
#include "app/editors/PlanView.h"
#include "app/help/HelpKey.h"
#include "app/widgets/AccessKeys.h"
#include "app/widgets/IesFileChooser.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/DecimalText.h"
#include "engine/core/TextRoutines.h"
#include "engine/editors/LuminaireArray.h"
#include "engine/editors/PlacementListEdit.h"
#include "engine/editors/PointByPointCommit.h"
#include "engine/photometry/IESReader.h"

namespace veltaro::app {

namespace {

// The table's geometry: one row per placement, cells at fixed columns.
constexpr int kRowPitch = 22;
constexpr int kCellHeight = 20;
constexpr int kEditWidth = 44;
constexpr int kNumLeft = 2, kNumWidth = 22;
constexpr int kXLeft = 26, kYLeft = 72, kHLeft = 118, kRLeft = 164;
constexpr int kTypeLeft = 210, kTypeWidth = 16;
constexpr int kArrLeft = 228, kDelLeft = 262, kButtonWidth = 32;
constexpr int kRowsWidth = kDelLeft + kButtonWidth + 4;
constexpr int kSidePanelWidth = kRowsWidth + 28;

int RowTop(int n) {
  return kRowPitch * (n - 1) + 2;
}

QString Three(double v) {
  return QString::fromStdString(FormatThreeFigures(v));
}

const QColor kInitialColours[4] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 0),
                                   QColor(128, 0, 255)};

void PaintSwatch(QFrame* shape, const QColor& colour) {
  shape->setStyleSheet(
      QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
}

}  // namespace

PointByPointEditor::PointByPointEditor(ProjectModel& model, IesFileChooser chooseIesFile,
                                       QWidget* parent)
    : QDialog(parent),
      model_(model),
      chooseIesFile_(std::move(chooseIesFile)),
      list_(model.List(CalcKind::IndoorPointByPoint)) {
  setObjectName(QStringLiteral("frmPutLums"));
  setWindowTitle(QStringLiteral("Point-by-point Calculations"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(BuildTopPanel());
  auto* lower = new QHBoxLayout;
  lower->setSpacing(0);
  lower->addWidget(BuildSidePanel());
  plan_ = new PlanView(this);
  plan_->setObjectName(QStringLiteral("Plan"));
  lower->addWidget(plan_, 1);
  layout->addLayout(lower, 1);
  connect(plan_, &PlanView::pressed, this, &PointByPointEditor::PlaceLuminaireAt);
  connect(plan_, &PlanView::moved, this, &PointByPointEditor::ShowPointerPosition);

  resize(FittedToScreen(this, QSize(1280, 800)));
  setWindowState(Qt::WindowMaximized);
  DeclareWindow(this, 6);
  LoadFromModel();
}

QWidget* PointByPointEditor::BuildTopPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("TopPanel"));
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(6, 4, 6, 4);
  for (int k = 1; k <= 4; ++k) {
    TypeBox& t = types_[static_cast<size_t>(k - 1)];
    // One key per box, its number: the four boxes repeat the same controls.
    auto* group = new QGroupBox(QStringLiteral("Luminaire &%1").arg(k), panel);
    LeaveWithoutAccessKeys(group);
    group->setObjectName(QStringLiteral("Luminaire%1").arg(k));
    auto* grid = new QGridLayout(group);
    t.fileName = new QLineEdit(group);
    t.fileName->setObjectName(QStringLiteral("IESFileName%1").arg(k));
    t.fileName->setReadOnly(true);
    t.fileName->setFocusPolicy(Qt::NoFocus);
    t.select = new QPushButton(QStringLiteral("Select"), group);
    t.select->setObjectName(QStringLiteral("btnSelect%1").arg(k));
    t.select->setAutoDefault(false);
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
    grid->addWidget(t.fileName, 0, 0, 1, 4);
    grid->addWidget(t.select, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Lumens / lamp:"), group), 1, 0);
    grid->addWidget(t.lumens, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("lm"), group), 1, 2);
    grid->addWidget(t.shape, 1, 3, Qt::AlignCenter);
    grid->addWidget(t.selected, 1, 4);
    row->addWidget(group, 1);
    connect(t.select, &QPushButton::clicked, this, [this, k] { SelectIesFile(k); });
    connect(t.lumens, &QLineEdit::textChanged, this, [this, k] { FilterLumensText(k); });
    connect(t.selected, &QCheckBox::clicked, this, [this, k] { ToggleSelectedType(k); });
  }
  panel->setFixedHeight(panel->sizeHint().height());
  return panel;
}

QWidget* PointByPointEditor::BuildSidePanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("SidePanel"));
  panel->setFixedWidth(kSidePanelWidth);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(4, 4, 4, 4);

  auto* heads = new QWidget(panel);
  heads->setFixedHeight(18);
  const std::pair<const char*, int> headings[] = {{"#", kNumLeft}, {"X", kXLeft}, {"Y", kYLeft},
                                                  {"H", kHLeft},   {"R", kRLeft}, {"T", kTypeLeft}};
  for (auto [text, left] : headings) {
    auto* head = new QLabel(QString::fromLatin1(text), heads);
    const int width = left == kNumLeft ? kNumWidth : left == kTypeLeft ? kTypeWidth : kEditWidth;
    head->setGeometry(left, 0, width, 18);
    head->setAlignment(Qt::AlignCenter);
  }
  column->addWidget(heads);

  scrolly_ = new QScrollArea(panel);
  scrolly_->setObjectName(QStringLiteral("Scrolly"));
  scrolly_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrolly_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rowsArea_ = new QWidget;
  rowsArea_->setObjectName(QStringLiteral("Rows"));
  LeaveWithoutAccessKeys(rowsArea_);
  rowsArea_->setFixedSize(kRowsWidth, 4);
  scrolly_->setWidget(rowsArea_);
  column->addWidget(scrolly_, 1);

  chDirect_ = new QCheckBox(QStringLiteral("Direct Calcs Only"), panel);
  chDirect_->setObjectName(QStringLiteral("chDirect"));
  column->addWidget(chDirect_);
  auto* readouts = new QHBoxLayout;
  xPos_ = new QLabel(QStringLiteral("x = "), panel);
  xPos_->setObjectName(QStringLiteral("xPos"));
  yPos_ = new QLabel(QStringLiteral("y = "), panel);
  yPos_->setObjectName(QStringLiteral("yPos"));
  readouts->addWidget(xPos_, 1);
  readouts->addWidget(yPos_, 1);
  column->addLayout(readouts);

  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton(QStringLiteral("Help"), panel);
  help->setObjectName(QStringLiteral("btnHelp"));
  auto* ok = new QPushButton(QStringLiteral("OK"), panel);
  ok->setObjectName(QStringLiteral("btnOK"));
  auto* abort = new QPushButton(QStringLiteral("Abort"), panel);
  abort->setObjectName(QStringLiteral("btnAbort"));
  // Enter in a cell must not end the editor; Esc aborts it.
  for (QPushButton* b : {help, ok, abort}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  column->addLayout(buttons);
  OpenHelpOnClick(help);
  connect(ok, &QPushButton::clicked, this, &PointByPointEditor::AcceptIfValid);
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  return panel;
}

void PointByPointEditor::LoadFromModel() {
  chDirect_->setChecked(model_.DirectCalcsOnly);
  for (int n = 1; n <= list_.Count; ++n) AddRow();
  scrolly_->verticalScrollBar()->setValue(0);
  for (int k = 4; k >= 1; --k) {
    const IESFileData& slot = model_.Slots[k];
    if (!slot.HasFile()) continue;
    TypeBox& t = types_[static_cast<size_t>(k - 1)];
    t.fileName->setText(QFileInfo(QString::fromStdString(slot.FileName)).fileName().toLower());
    t.lumens->setText(QString::fromStdString(FormatPlainNumber(slot.UserLumens)));
    SelectType(k);
  }
  plan_->setRoom(model_.RoomWidth, model_.RoomLength);
  Redraw();
}

bool PointByPointEditor::eventFilter(QObject* watched, QEvent* event) {
  for (int k = 1; k <= 4; ++k) {
    TypeBox& t = types_[static_cast<size_t>(k - 1)];
    if (watched == t.lumens && event->type() == QEvent::FocusIn) t.remembered = t.lumens->text();
    if (watched == t.shape && event->type() == QEvent::MouseButtonPress) {
      ChooseTypeColour(k);
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonPress) {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (watched == rows_[i].type) {
        ChangePlacementType(static_cast<int>(i) + 1);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void PointByPointEditor::SelectIesFile(int k) {
  TypeBox& t = types_[static_cast<size_t>(k - 1)];
  const QString path = ChooseIesFile(chooseIesFile_, this,
                                     QStringLiteral("Select IES File for Luminaire Type %1").arg(k),
                                     QString::fromStdString(model_.PathToIESFiles));
  if (path.isEmpty()) return;
  IESFileData& slot = model_.Slots[k];
  const Status read = ReadIESFile(slot, path.toStdString());
  model_.PathToIESFiles = QFileInfo(path).absolutePath().toStdString();
  if (!read) {
    // The slot holds no file now; leaving the name on screen would promise one.
    t.fileName->clear();
    t.lumens->clear();
    ShowMessage(this, read.message.text.empty() ? Message::Error("Bad IES File") : read.message);
    Redraw();
    return;
  }
  t.fileName->setText(QFileInfo(path).fileName().toLower());
  t.lumens->setText(QString::fromStdString(FormatPlainNumber(slot.LumensPerLamp)));
  SelectType(k);
  Redraw();
}

void PointByPointEditor::FilterLumensText(int k) {
  TypeBox& t = types_[static_cast<size_t>(k - 1)];
  const QString text = t.lumens->text();
  if (text.isEmpty()) return;
  if (IsNumericText(text.toStdString())) {
    t.remembered = text;
    return;
  }
  const QSignalBlocker block(t.lumens);
  t.lumens->setText(t.remembered);
}

void PointByPointEditor::ToggleSelectedType(int k) {
  if (choosing_) return;
  choosing_ = true;
  const bool deselect = selectedType_ == k;
  for (TypeBox& t : types_) t.selected->setChecked(false);
  if (deselect) {
    selectedType_ = 0;
  } else {
    types_[static_cast<size_t>(k - 1)].selected->setChecked(true);
    selectedType_ = k;
  }
  choosing_ = false;
}

void PointByPointEditor::SelectType(int k) {
  if (selectedType_ != k) ToggleSelectedType(k);
}

void PointByPointEditor::ChooseTypeColour(int k) {
  TypeBox& t = types_[static_cast<size_t>(k - 1)];
  QColorDialog dialog(t.colour, this);
  dialog.setObjectName(QStringLiteral("ColorDialog"));
  QColorDialog::setCustomColor(0, t.colour);
  if (dialog.exec() != QDialog::Accepted) return;
  t.colour = dialog.selectedColor();
  PaintSwatch(t.shape, t.colour);
  Redraw();
}

void PointByPointEditor::ApplyCellEdit(int n, PlacementCell cell) {
  if (!HasRow(n)) return;
  Row& row = rows_[static_cast<size_t>(n - 1)];
  QLineEdit* box = cell == PlacementCell::X        ? row.x
                   : cell == PlacementCell::Y      ? row.y
                   : cell == PlacementCell::Height ? row.h
                                                   : row.r;
  const PlacementCellLimits limits{model_.RoomWidth, model_.RoomLength, model_.CeilingHeight};
  const PlacementCellEdit e = EvaluatePlacementCellEdit(cell, box->text().toStdString(), limits);
  switch (e.action) {
    case PlacementCellEdit::Action::Ignore:
      return;
    case PlacementCellEdit::Action::Reject:
      ShowError(this, QString::fromStdString(e.message));
      return;
    case PlacementCellEdit::Action::Accept:
      break;
  }
  if (!e.rewrite.empty()) {
    const QSignalBlocker block(box);
    box->setText(QString::fromStdString(e.rewrite));
  }
  LuminairePlacement& p = list_[n - 1];
  const float v = static_cast<float>(e.value);
  switch (cell) {
    case PlacementCell::X:
      p.x = v;
      break;
    case PlacementCell::Y:
      p.y = v;
      break;
    case PlacementCell::Height:
      p.MountingHeight = v;
      return;  // the plan does not show heights
    case PlacementCell::Rotation:
      p.Orientation = v;
      break;
  }
  Redraw();
}

void PointByPointEditor::ChangePlacementType(int n) {
  if (!HasRow(n)) return;
  LuminaireTypeDialog dialog(this);
  QStringList items;
  for (int k = 1; k <= 4; ++k)
    items << QStringLiteral("%1 - %2").arg(k).arg(
        types_[static_cast<size_t>(k - 1)].fileName->text());
  dialog.setItems(items);
  dialog.setItemIndex(list_[n - 1].Type - 1);
  if (dialog.exec() != QDialog::Accepted || dialog.itemIndex() < 0) return;
  list_[n - 1].Type = static_cast<std::uint8_t>(dialog.itemIndex() + 1);
  RefreshRow(n);
  Redraw();
}

void PointByPointEditor::CreateArray(int n) {
  if (!HasRow(n)) return;
  const LuminairePlacement start = list_[n - 1];
  LuminaireArrayDialog dialog(model_.RoomWidth, model_.RoomLength, this);
  dialog.setStart(start.x, start.y);
  if (dialog.exec() == QDialog::Accepted) {
    const ArrayLayout layout =
        LayOutArray(dialog.request(), model_.RoomWidth, model_.RoomLength, list_.Count);
    if (layout.moveStart) {
      list_[n - 1].x = layout.start.x;
      list_[n - 1].y = layout.start.y;
      RefreshRow(n);
    }
    for (const ArrayPoint& point : layout.added) {
      LuminairePlacement p = start;
      p.x = point.x;
      p.y = point.y;
      p.Tilt = 0.0f;
      if (!AppendPlacement(list_, p)) break;
      AddRow();
    }
    if (!layout.added.empty()) ScrollToEnd();
  }
  Redraw();
}

void PointByPointEditor::DeletePlacement(int n) {
  if (!HasRow(n)) return;
  ErasePlacement(list_, n - 1);
  RemoveLastRow();
  for (int i = n; i <= list_.Count; ++i) RefreshRow(i);
  Redraw();
}

void PointByPointEditor::AcceptIfValid() {
  std::array<std::string, 4> lumens;
  for (size_t i = 0; i < 4; ++i) lumens[i] = types_[i].lumens->text().toStdString();
  const Status committed = CommitPointByPoint(model_, lumens, chDirect_->isChecked());
  for (size_t i = 0; i < 4; ++i) {
    const QString text = QString::fromStdString(lumens[i]);
    if (types_[i].lumens->text() != text) types_[i].lumens->setText(text);
  }
  if (!committed) {
    ShowMessage(this, committed.message);
    Redraw();
    return;
  }
  accept();
}

void PointByPointEditor::PlaceLuminaireAt(Qt::MouseButton button, QPoint pos) {
  if (list_.Count >= PlacementList::kCapacity) {
    QApplication::beep();
    return;
  }
  if (selectedType_ != 0 && button == Qt::LeftButton) {
    const ClickPlacement click =
        PlacementAtPixel(plan_->frame(), pos.x(), pos.y(), model_.RoomWidth, model_.RoomLength,
                         model_.CeilingHeight, static_cast<std::uint8_t>(selectedType_));
    if (click.inside && AppendPlacement(list_, click.placement)) {
      AddRow();
      ScrollToEnd();
    }
  }
  Redraw();
}

void PointByPointEditor::ShowPointerPosition(QPoint pos) {
  const PlanFrame& f = plan_->frame();
  if (!f.valid) return;
  xPos_->setText(QStringLiteral("x = ") + Three(f.ToMetresX(pos.x())));
  yPos_->setText(QStringLiteral("y = ") + Three(f.ToMetresY(pos.y())));
}

bool PointByPointEditor::HasRow(int n) const {
  return n >= 1 && n <= static_cast<int>(rows_.size()) && n <= list_.Count;
}

void PointByPointEditor::AddRow() {
  const int n = static_cast<int>(rows_.size()) + 1;
  Row row;
  const int top = RowTop(n);
  auto label = [&](const QString& name, int left, int width, const QString& hint) {
    auto* l = new QLabel(rowsArea_);
    l->setObjectName(name);
    l->setGeometry(left, top, width, kCellHeight);
    l->setAlignment(Qt::AlignCenter);
    l->setToolTip(hint);
    l->show();
    return l;
  };
  auto edit = [&](const QString& name, int left, const QString& hint, PlacementCell cell) {
    auto* e = new QLineEdit(rowsArea_);
    e->setObjectName(name);
    e->setGeometry(left, top, kEditWidth, kCellHeight);
    e->setToolTip(hint);
    e->show();
    connect(e, &QLineEdit::textChanged, this, [this, n, cell] { ApplyCellEdit(n, cell); });
    return e;
  };
  auto button = [&](const QString& name, const QString& text, int left, const QString& hint) {
    auto* b = new QPushButton(text, rowsArea_);
    b->setObjectName(name);
    b->setGeometry(left, top, kButtonWidth, kCellHeight);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->show();
    return b;
  };
  row.num = label(QStringLiteral("Num%1").arg(n), kNumLeft, kNumWidth,
                  QStringLiteral("Luminaire Number"));
  row.num->setText(QString::number(n));
  row.x = edit(QStringLiteral("xPos%1").arg(n), kXLeft, QStringLiteral("x Coordinate"),
               PlacementCell::X);
  row.y = edit(QStringLiteral("yPos%1").arg(n), kYLeft, QStringLiteral("y Coordinate"),
               PlacementCell::Y);
  row.h = edit(QStringLiteral("Hang%1").arg(n), kHLeft, QStringLiteral("Mounting Height"),
               PlacementCell::Height);
  row.r = edit(QStringLiteral("Rotate%1").arg(n), kRLeft, QStringLiteral("Orientation rotation"),
               PlacementCell::Rotation);
  row.type = label(QStringLiteral("Type%1").arg(n), kTypeLeft, kTypeWidth,
                   QStringLiteral("Luminaire Type"));
  row.type->setCursor(Qt::PointingHandCursor);
  row.type->installEventFilter(this);
  row.array = button(QStringLiteral("Array%1").arg(n), QStringLiteral("Arr"), kArrLeft,
                     QStringLiteral("Create an Array of Luminaires"));
  row.erase = button(QStringLiteral("Erase%1").arg(n), QStringLiteral("Del"), kDelLeft,
                     QStringLiteral("Erase this luminaire"));
  connect(row.array, &QPushButton::clicked, this, [this, n] { CreateArray(n); });
  connect(row.erase, &QPushButton::clicked, this, [this, n] { DeletePlacement(n); });
  rows_.push_back(row);
  rowsArea_->setFixedHeight(RowTop(n + 1));
  RefreshRow(n);
}

void PointByPointEditor::RemoveLastRow() {
  if (rows_.empty()) return;
  Row row = rows_.back();
  rows_.pop_back();
  // The clicked Del button may be among these, so they go once its click has been handled.
  for (QWidget* w : std::initializer_list<QWidget*>{row.num, row.x, row.y, row.h, row.r, row.type,
                                                    row.array, row.erase}) {
    w->setObjectName(QString());
    w->hide();
    w->deleteLater();
  }
  rowsArea_->setFixedHeight(RowTop(static_cast<int>(rows_.size()) + 1));
}

void PointByPointEditor::RefreshRow(int n) {
  Row& row = rows_[static_cast<size_t>(n - 1)];
  const LuminairePlacement& p = list_[n - 1];
  const std::pair<QLineEdit*, double> cells[] = {
      {row.x, p.x}, {row.y, p.y}, {row.h, p.MountingHeight}, {row.r, p.Orientation}};
  for (auto [box, value] : cells) {
    const QSignalBlocker block(box);
    box->setText(Three(value));
  }
  row.type->setText(QString::number(p.Type));
}

void PointByPointEditor::ScrollToEnd() {
  if (!rows_.empty()) scrolly_->ensureWidgetVisible(rows_.back().erase, 0, 4);
}

void PointByPointEditor::Redraw() {
  std::vector<PlanView::Luminaire> lums;
  lums.reserve(list_.Count);
  for (int i = 0; i < list_.Count; ++i) {
    const LuminairePlacement& p = list_[i];
    PlanView::Luminaire l;
    l.x = p.x;
    l.y = p.y;
    l.orientation = p.Orientation;
    if (p.Type >= 1 && p.Type <= 4) {
      l.colour = types_[static_cast<size_t>(p.Type - 1)].colour;
      const IESFileData& slot = model_.Slots[p.Type];
      if (slot.HasFile()) {
        l.length = slot.Length;
        l.width = slot.Width;
      }
    } else {
      l.colour = Qt::black;
    }
    lums.push_back(l);
  }
  plan_->setLuminaires(std::move(lums));
}

}  // namespace veltaro::app
