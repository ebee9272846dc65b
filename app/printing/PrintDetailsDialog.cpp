#include "app/printing/PrintDetailsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/help/HelpKey.h"
#include "app/mainwindow/MainWindow.h"
#include "app/printing/PrintRun.h"
#include "app/printing/ReportPageBoxes.h"
#include "app/project/ProjectDescriptionDialog.h"
#include "app/widgets/AccessKeys.h"
#include "app/widgets/FitScrollArea.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/WindowConventions.h"
#include "engine/core/ProjectModel.h"

namespace veltaro::app {

namespace {

constexpr int kHelpContext = 16;

inline constexpr std::string_view kNoPrinter =
    "No printer is installed. Add one in the system's printer settings, or save the report "
    "with \"Save as PDF...\".";

QCheckBox* CheckBox(const char* name, const QString& caption, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QRadioButton* Radio(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The symbol beside each choice of "Show Luminaires as:", drawn as the printed page draws it.
class MarkerShape final : public QWidget {
 public:
  MarkerShape(LuminaireMarker marker, QWidget* parent) : QWidget(parent), marker_(marker) {
    setFixedSize(20, 20);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    const QPoint c = rect().center();
    switch (marker_) {
      case LuminaireMarker::HorizontalRectangles:
        painter.drawRect(c.x() - 8, c.y() - 4, 16, 8);  // 17 x 9
        break;
      case LuminaireMarker::VerticalRectangles:
        painter.drawRect(c.x() - 4, c.y() - 8, 8, 16);  // 9 x 17
        break;
      case LuminaireMarker::Squares:
        painter.drawRect(c.x() - 6, c.y() - 6, 12, 12);  // 13 x 13
        break;
      case LuminaireMarker::Circles:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(palette().color(QPalette::WindowText));
        painter.drawEllipse(c.x() - 6, c.y() - 6, 12, 12);  // 13 x 13
        break;
    }
  }

 private:
  LuminaireMarker marker_;
};

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::WindowText, colour);
    palette.setColor(group, QPalette::Text, colour);
  }
  widget->setPalette(palette);
}

QString DefaultPdfChooser(QWidget* parent, const QString& proposed) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"), proposed,
                                      QStringLiteral("PDF files (*.pdf);;All files (*)"));
}

}  // namespace

bool SetUpPrinterWithSystemDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  // Every page is a job of its own: ranges and selections mean nothing to the report.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
  // Set-up keeps the choice; the report prints from "Print Details".
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  return dialog.exec() == QDialog::Accepted;
}

PrintDetailsDialog::PrintDetailsDialog(ProjectModel& model, QPrinter& printer, QWidget* mainWindow,
                                       SystemDialogs dialogs)
    : QDialog(mainWindow),
      model_(model),
      printer_(printer),
      mainWindow_(mainWindow),
      dialogs_(std::move(dialogs)) {
  setObjectName(QStringLiteral("frmPrint"));
  setWindowTitle(QStringLiteral("Print Details"));
  // Only its own buttons close it; it keeps its size.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  if (!dialogs_.setUpPrinter) dialogs_.setUpPrinter = SetUpPrinterWithSystemDialog;
  if (!dialogs_.choosePdfFile) dialogs_.choosePdfFile = DefaultPdfChooser;

  auto* diagrams = new QGroupBox(QStringLiteral("Diagrams to Print"), this);
  diagrams->setObjectName(QStringLiteral("DiagramsToPrint"));
  prLuxWeb_ = CheckBox("prLuxWeb", QStringLiteral("3D Lux Web"), diagrams);
  prIsoLux_ = CheckBox("prIsoLux", QStringLiteral("Iso-Lux Diagram"), diagrams);
  prLuxGrid_ = CheckBox("prLuxGrid", QStringLiteral("Illuminance Tabulation"), diagrams);
  auto* diagramsLayout = new QVBoxLayout(diagrams);
  for (QCheckBox* box : {prLuxWeb_, prIsoLux_, prLuxGrid_}) diagramsLayout->addWidget(box);

  // The design data: the cover, contents and schedule first, each calculation's summary and plan
  // before its diagrams. Too many boxes for the letters left: the group takes the key, Tab goes
  // through them.
  auto* design = new QGroupBox(QStringLiteral("&Design Pages"), this);
  design->setObjectName(QStringLiteral("DesignPages"));
  LeaveWithoutAccessKeys(design);
  prCover_ = CheckBox("prCover", QStringLiteral("Cover"), design);
  prContents_ = CheckBox("prContents", QStringLiteral("Contents"), design);
  prSchedule_ = CheckBox("prSchedule", QStringLiteral("Luminaire Schedule"), design);
  prSummary_ = CheckBox("prSummary", QStringLiteral("Summary of each calculation"), design);
  prPlan_ = CheckBox("prPlan", QStringLiteral("Plan of each calculation"), design);
  auto* designLayout = new QVBoxLayout(design);
  for (QCheckBox* box : {prCover_, prContents_, prSchedule_, prSummary_, prPlan_})
    designLayout->addWidget(box);

  auto* options = new QGroupBox(QStringLiteral("Print Options"), this);
  options->setObjectName(QStringLiteral("PrintOptions"));
  chCBA_ = CheckBox("chCBA", QStringLiteral("Calculate to CBA (Sports Only)"), options);
  chDraft_ = CheckBox("chDraft", QStringLiteral("Don't draw border"), options);
  chLuminaireData_ = CheckBox("chLuminaireData", QStringLiteral("Luminaire data sheets"), options);
  auto* optionsLayout = new QVBoxLayout(options);
  optionsLayout->addWidget(chCBA_);
  optionsLayout->addWidget(chDraft_);
  optionsLayout->addWidget(chLuminaireData_);

  isoLuxOptions_ = new QGroupBox(QStringLiteral("Iso-Lux Options"), this);
  isoLuxOptions_->setObjectName(QStringLiteral("IsoLuxOptions"));
  auto* label1 = new QLabel(QStringLiteral("Show Contours or Lux Level as:"), isoLuxOptions_);
  label1->setObjectName(QStringLiteral("Label1"));
  iLines_ = Radio("iLines", QStringLiteral("Lines"), isoLuxOptions_);
  iShade_ = Radio("iShade", QStringLiteral("Shading"), isoLuxOptions_);
  iGreyScale_ = Radio("iGreyScale", QStringLiteral("Grey Scale"), isoLuxOptions_);
  chDrawSports_ = CheckBox("chDrawSports", QStringLiteral("Draw Sports Arenas"), isoLuxOptions_);
  iShowLum_ = CheckBox("iShowLum", QStringLiteral("Show Luminaire Positions"), isoLuxOptions_);
  showLumNote_ = new QLabel(QStringLiteral("(Indoor & Roadway only)"), isoLuxOptions_);
  showLumNote_->setObjectName(QStringLiteral("Label4"));
  showLumNote_->installEventFilter(this);
  iLumType_ = new QGroupBox(QStringLiteral("Show Luminaires as:"), isoLuxOptions_);
  iLumType_->setObjectName(QStringLiteral("iLumType"));
  lumTypes_ = new QButtonGroup(this);
  auto* lumTypeLayout = new QGridLayout(iLumType_);
  const std::array<const char*, 4> items{"Horizontal Rectangles", "Vertical Rectangles", "Squares",
                                         "Circles"};
  for (int i = 0; i < 4; ++i) {
    auto* item = new QRadioButton(QString::fromLatin1(items[static_cast<size_t>(i)]), iLumType_);
    item->setObjectName(QStringLiteral("iLumType%1").arg(i));
    lumTypes_->addButton(item, i);
    auto* shape = new MarkerShape(FromCode<LuminaireMarker>(i), iLumType_);
    shape->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
    lumTypeLayout->addWidget(item, i, 0);
    lumTypeLayout->addWidget(shape, i, 1);
  }
  auto* styles = new QHBoxLayout;
  for (QRadioButton* b : {iLines_, iShade_, iGreyScale_}) styles->addWidget(b);
  styles->addStretch();
  auto* showLum = new QHBoxLayout;
  showLum->addWidget(iShowLum_);
  showLum->addWidget(showLumNote_);
  showLum->addStretch();
  auto* isoLuxLayout = new QVBoxLayout(isoLuxOptions_);
  isoLuxLayout->addWidget(label1);
  isoLuxLayout->addLayout(styles);
  isoLuxLayout->addWidget(chDrawSports_);
  isoLuxLayout->addLayout(showLum);
  isoLuxLayout->addWidget(iLumType_);

  // Ten pages share too few letters: the box takes the key, Tab goes through them.
  auto* pagesBox = new QGroupBox(QStringLiteral("Pages to &Print"), this);
  pagesBox->setObjectName(QStringLiteral("PagesToPrint"));
  LeaveWithoutAccessKeys(pagesBox);
  auto* pagesLayout = new QVBoxLayout(pagesBox);
  auto* indoor = new QLabel(QStringLiteral("Indoor:"), pagesBox);
  indoor->setObjectName(QStringLiteral("Label2"));
  auto* outdoor = new QLabel(QStringLiteral("Outdoor:"), pagesBox);
  outdoor->setObjectName(QStringLiteral("Label3"));
  pagesLayout->addWidget(indoor);
  for (int i = 0; i < kReportPageCount; ++i) {
    const ReportPageBox& page = kReportPageBoxes[static_cast<size_t>(i)];
    if (page.kind == CalcKind::Tennis) {
      pagesLayout->addSpacing(6);
      pagesLayout->addWidget(outdoor);
    }
    QCheckBox* box = CheckBox(
        page.objectName.data(),
        QString::fromUtf8(page.caption.data(), static_cast<qsizetype>(page.caption.size())),
        pagesBox);
    pages_[static_cast<size_t>(i)] = box;
    pagesLayout->addWidget(box);
  }
  pagesLayout->addStretch();

  auto* setup = new QPushButton(QStringLiteral("Setup"), this);
  setup->setObjectName(QStringLiteral("btnSetup"));
  auto* help = new QPushButton(QStringLiteral("Help"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  auto* savePdf = new QPushButton(QStringLiteral("Save as PDF..."), this);
  savePdf->setObjectName(QStringLiteral("btnSavePdf"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  for (QPushButton* b : {setup, help, savePdf, cancel}) b->setAutoDefault(false);

  connect(prIsoLux_, &QCheckBox::clicked, this, &PrintDetailsDialog::FollowIsoLuxChoice);
  connect(iShowLum_, &QCheckBox::clicked, this, &PrintDetailsDialog::FollowShowLuminaires);
  connect(setup, &QPushButton::clicked, this, &PrintDetailsDialog::SetUpPrinter);
  OpenHelpOnClick(help);
  connect(savePdf, &QPushButton::clicked, this, &PrintDetailsDialog::SaveAsPdf);
  connect(ok, &QPushButton::clicked, this, &PrintDetailsDialog::PrintToPrinter);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addWidget(diagrams);
  left->addWidget(design);
  left->addWidget(options);
  left->addWidget(isoLuxOptions_);
  // The options scroll where a small screen or a large scale factor leaves too little height.
  auto* content = new QWidget(this);
  content->setObjectName(QStringLiteral("Options"));
  auto* columns = new QHBoxLayout(content);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->addLayout(left);
  columns->addWidget(pagesBox);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(setup);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(savePdf);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new FitScrollArea(content, this), 1);
  layout->addLayout(buttons);
  DeclareWindow(this, kHelpContext);

  LoadFromModel();
}

void PrintDetailsDialog::LoadFromModel() {
  prLuxWeb_->setChecked(model_.LuxWebPrint3D);
  prIsoLux_->setChecked(model_.IsoLuxPrint);
  prLuxGrid_->setChecked(model_.LuxGridPrint);
  prSummary_->setChecked(model_.SummaryPrint);
  prPlan_->setChecked(model_.PlanPrint);
  prCover_->setChecked(model_.CoverPrint);
  prContents_->setChecked(model_.ContentsPrint);
  prSchedule_->setChecked(model_.SchedulePrint);
  const int lumType = Code(model_.IsoLLumType);
  if (QAbstractButton* item = lumTypes_->button(lumType >= 0 && lumType < 4 ? lumType : 0))
    item->setChecked(true);
  iShowLum_->setChecked(model_.IsoLShowLum);
  chDrawSports_->setChecked(model_.IsoLDrawSports);
  chCBA_->setChecked(model_.SportsCalcCBA);
  switch (IsoLuxStyleOf(model_.IsoLShade, model_.IsoLGrey)) {
    case IsoLuxStyle::Lines:
      iLines_->setChecked(true);
      break;
    case IsoLuxStyle::Shading:
      iShade_->setChecked(true);
      break;
    case IsoLuxStyle::GreyScale:
      iGreyScale_->setChecked(true);
      break;
  }
  iLumType_->setEnabled(iShowLum_->isChecked());
  isoLuxOptions_->setEnabled(prIsoLux_->isChecked());
  ShowEnabledState();
  for (int i = 0; i < kReportPageCount; ++i) {
    // The calculations that can be printed are the ones usually wanted.
    QCheckBox* box = pages_[static_cast<size_t>(i)];
    const bool printable = PageHasLuminaires(model_, kReportOrder[static_cast<size_t>(i)]);
    box->setChecked(printable);
    box->setEnabled(printable);
  }
}

void PrintDetailsDialog::ShowEnabledState() {
  const QColor black(Qt::black);
  const QColor grey(Qt::gray);
  if (isoLuxOptions_->isEnabled()) {
    SetTextColour(isoLuxOptions_, black);
    SetTextColour(iLumType_, iLumType_->isEnabled() ? black : grey);
  } else {
    SetTextColour(isoLuxOptions_, grey);
    SetTextColour(iLumType_, grey);
  }
}

void PrintDetailsDialog::FollowIsoLuxChoice() {
  isoLuxOptions_->setEnabled(prIsoLux_->isChecked());
  ShowEnabledState();
}

void PrintDetailsDialog::FollowShowLuminaires() {
  iLumType_->setEnabled(iShowLum_->isChecked());
  ShowEnabledState();
}

bool PrintDetailsDialog::eventFilter(QObject* watched, QEvent* event) {
  // The note beside "Show Luminaire Positions" answers a click as the box's own caption would.
  if (watched == showLumNote_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && iShowLum_->isEnabled()) {
    iShowLum_->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PrintDetailsDialog::StoreOptions() {
  model_.LuxWebPrint3D = prLuxWeb_->isChecked();
  model_.IsoLuxPrint = prIsoLux_->isChecked();
  model_.LuxGridPrint = prLuxGrid_->isChecked();
  model_.SummaryPrint = prSummary_->isChecked();
  model_.PlanPrint = prPlan_->isChecked();
  model_.CoverPrint = prCover_->isChecked();
  model_.ContentsPrint = prContents_->isChecked();
  model_.SchedulePrint = prSchedule_->isChecked();
  model_.IsoLLumType = FromCode<LuminaireMarker>(std::max(0, lumTypes_->checkedId()));
  model_.IsoLShowLum = iShowLum_->isChecked();
  model_.IsoLDrawSports = chDrawSports_->isChecked();
  model_.SportsCalcCBA = chCBA_->isChecked();
  model_.IsoLShade = iShade_->isChecked();
  model_.IsoLGrey = iGreyScale_->isChecked();
}

ReportSelection PrintDetailsDialog::Selection() const {
  ReportSelection selection;
  selection.LuxWeb = prLuxWeb_->isChecked();
  selection.IsoLux = prIsoLux_->isChecked();
  selection.Tabulation = prLuxGrid_->isChecked();
  selection.Summary = prSummary_->isChecked();
  selection.Plan = prPlan_->isChecked();
  selection.Cover = prCover_->isChecked();
  selection.Contents = prContents_->isChecked();
  selection.Schedule = prSchedule_->isChecked();
  selection.DrawBorder = !chDraft_->isChecked();
  selection.LuminaireData = chLuminaireData_->isChecked();
  for (int i = 0; i < kReportPageCount; ++i)
    if (pages_[static_cast<size_t>(i)]->isChecked() && pages_[static_cast<size_t>(i)]->isEnabled())
      selection.Pages.push_back(kReportOrder[static_cast<size_t>(i)]);
  return selection;
}

bool PrintDetailsDialog::ReadyToPrint() {
  StoreOptions();
  if (const Status checked = CheckReportSelection(Selection()); !checked) {
    ShowMessage(this, checked.message);
    return false;
  }
  return true;
}

bool PrintDetailsDialog::ConfirmDescription() {
  QWidget* mainWindow = mainWindow_;
  ProjectDescriptionDialog description(
      model_,
      [mainWindow](const QString& caption) {
        // The program's own window keeps its mark of unsaved changes in its caption.
        if (auto* main = qobject_cast<MainWindow*>(mainWindow))
          main->UpdateCaption();
        else if (mainWindow)
          mainWindow->setWindowTitle(caption);
      },
      this);
  description.RelabelCancelForPrint();
  return description.exec() == QDialog::Accepted;
}

void PrintDetailsDialog::PrintToPrinter() {
  if (!ReadyToPrint()) return;
  // Where no queue exists Qt's printer becomes a PDF printer without a file.
  const bool noQueue = printer_.outputFormat() == QPrinter::NativeFormat
                           ? printer_.printerName().isEmpty()
                           : printer_.outputFileName().isEmpty();
  if (noQueue) {
    ShowMessage(this, Message::Error(std::string(kNoPrinter)));
    return;
  }
  if (!ConfirmDescription()) {
    reject();
    return;
  }
  PrintReportWithProgress(mainWindow_, this, model_, Selection(), {&printer_, {}, {}});
  accept();
}

QString PrintDetailsDialog::ProposedPdfPath() const {
  const QString name = QString::fromStdString(model_.Name).trimmed();
  if (!model_.ProjectFileName.empty()) {
    const QFileInfo project(QString::fromStdString(model_.ProjectFileName));
    return project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
  }
  const QString base = name.isEmpty() ? QStringLiteral("Report") : name;
  return QDir(QString::fromStdString(model_.PathToIESFiles))
      .filePath(base + QStringLiteral(".pdf"));
}

void PrintDetailsDialog::SaveAsPdf() {
  if (!ReadyToPrint()) return;
  if (!ConfirmDescription()) {
    reject();
    return;
  }
  QString path = dialogs_.choosePdfFile(this, ProposedPdfPath());
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  PrintReportWithProgress(mainWindow_, this, model_, Selection(), {nullptr, path, {}});
  accept();
}

void PrintDetailsDialog::SetUpPrinter() {
  dialogs_.setUpPrinter(this, printer_);
}

void PrintDetailsDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Greyed with the rest while pages print, and back afterwards.
  if (event->type() == QEvent::EnabledChange) ShowEnabledState();
}

void PrintDetailsDialog::closeEvent(QCloseEvent* event) {
  // Only its buttons end it.
  event->ignore();
}

void PrintDetailsDialog::showEvent(QShowEvent* event) {
  // It keeps its size: the size of all its options, or of the screen when that is smaller, and
  // then with room for the scroll bar.
  QSize size = FittedToScreen(this, sizeHint());
  if (size.height() < sizeHint().height())
    size = FittedToScreen(
        this, size + QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), 0));
  setFixedSize(size);
  QDialog::showEvent(event);
  // Each time it comes up again, where the conventions put it the first time.
  FitAndCentreOnScreen(this);
}

}  // namespace veltaro::app
