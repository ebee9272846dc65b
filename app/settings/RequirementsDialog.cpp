#include "app/settings/RequirementsDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/widgets/DialogButtons.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"
#include "engine/editors/RequirementEntry.h"

namespace veltaro::app {

namespace {

// Reached from the configuration dialog: its topic.
constexpr int kHelpContext = 15;

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

RequirementsDialog::RequirementsDialog(CalcKind kind, const CalculationRequirements& current,
                                       QWidget* parent)
    : QDialog(parent), kind_(kind), table_(RequirementTableOf(kind)), kept_(current) {
  setObjectName(QStringLiteral("frmRequirements"));
  setWindowTitle(QStringLiteral("Requirements - ") + Text(Info(kind).label));

  QString trouble;
  if (table_) {
    Result<CsvTable> rows = ReadRequirementTable(*table_);
    if (rows)
      rows_ = std::move(rows.value());
    else
      trouble = QString::fromStdString(rows.message().FullText());
  }

  auto* source = new QGroupBox(QStringLiteral("Required values"), this);
  rNone_ = new QRadioButton(QStringLiteral("&None"), source);
  rNone_->setObjectName(QStringLiteral("rNone"));
  rTable_ = new QRadioButton(
      table_ ? QStringLiteral("From the &table ") + Text(RequirementTableFile(*table_))
             : QStringLiteral("From a &table (none for this calculation)"),
      source);
  rTable_->setObjectName(QStringLiteral("rTable"));
  choice_ = new QComboBox(source);
  choice_->setObjectName(QStringLiteral("cbChoice"));
  if (rows_)
    for (const std::string& name : RequirementChoices(*table_, *rows_, kind))
      choice_->addItem(QString::fromStdString(name));
  rTable_->setEnabled(rows_.has_value() && choice_->count() > 0);
  rTyped_ = new QRadioButton(QStringLiteral("T&yped values"), source);
  rTyped_->setObjectName(QStringLiteral("rTyped"));
  auto* sourceLayout = new QVBoxLayout(source);
  sourceLayout->addWidget(rNone_);
  sourceLayout->addWidget(rTable_);
  sourceLayout->addWidget(choice_);
  if (!trouble.isEmpty()) {
    auto* why = new QLabel(trouble, source);
    why->setObjectName(QStringLiteral("lTableTrouble"));
    why->setWordWrap(true);
    sourceLayout->addWidget(why);
  }
  sourceLayout->addWidget(rTyped_);

  auto* values = new QGroupBox(QStringLiteral("Kept with the project"), this);
  auto* form = new QFormLayout(values);
  for (const RequiredValueInfo& info : kRequiredValues) {
    auto* edit = new QLineEdit(values);
    edit->setObjectName(QStringLiteral("e") + Text(info.criterion));
    edit->setMaximumWidth(90);
    const QString unit = info.unit.empty()
                             ? QString()
                             : QStringLiteral(" (") + Text(info.unit) + QStringLiteral(")");
    form->addRow(Text(info.label) + unit, edit);
    values_[static_cast<size_t>(info.value)] = edit;
  }
  classValues_ = new QLabel(values);
  classValues_->setObjectName(QStringLiteral("lClassValues"));
  form->addRow(classValues_);
  source_ = new QLabel(values);
  source_->setObjectName(QStringLiteral("lSource"));
  // A table's row names its task, file and line, which is longer than the fields beside it; the
  // room for three lines is kept from the start, as the dialog does not grow once shown.
  source_->setWordWrap(true);
  source_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  source_->setMinimumHeight(3 * source_->fontMetrics().lineSpacing());
  form->addRow(QStringLiteral("From:"), source_);

  const DialogButtons buttons(this, DialogButtons::Order::OkAbortHelp,
                              DialogButtons::Enter::ConfirmsOk);
  buttons.abort->setText(QStringLiteral("Cancel"));
  buttons.abort->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons.ok, &QPushButton::clicked, this, &RequirementsDialog::AcceptIfValid);
  connect(buttons.abort, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(source);
  layout->addWidget(values);
  layout->addLayout(buttons.row);

  // What the project keeps shows as it was kept, whatever the table says now.
  const bool fromTable = !current.Table.empty();
  (current.Empty() ? rNone_ : fromTable ? rTable_ : rTyped_)->setChecked(true);
  if (fromTable) {
    const int at = choice_->findText(QString::fromStdString(current.Choice));
    if (at >= 0) choice_->setCurrentIndex(at);
  }
  ShowValues(current);
  EnableFields();
  connect(rNone_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ShowValues({});
    EnableFields();
  });
  connect(rTable_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ShowChoice();
    EnableFields();
  });
  connect(rTyped_, &QRadioButton::toggled, this, [this](bool) { EnableFields(); });
  connect(choice_, &QComboBox::currentIndexChanged, this, [this](int) {
    if (rTable_->isChecked()) ShowChoice();
  });

  DeclareWindow(this, kHelpContext);
}

void RequirementsDialog::ShowChoice() {
  if (!rows_ || choice_->currentIndex() < 0) return;
  Result<CalculationRequirements> chosen =
      RequirementsFromTable(*table_, *rows_, choice_->currentText().toStdString());
  if (!chosen) {
    ShowMessage(this, chosen.message());
    return;
  }
  ShowValues(chosen.value());
  kept_ = std::move(chosen.value());
}

void RequirementsDialog::ShowValues(const CalculationRequirements& shown) {
  const std::array<std::string, kRequiredValueCount> texts = RequirementTexts(shown);
  for (size_t i = 0; i < texts.size(); ++i) values_[i]->setText(QString::fromStdString(texts[i]));
  QStringList lines;
  for (const std::string& line : RoadClassLines(shown)) lines << QString::fromStdString(line);
  classValues_->setText(lines.join(QLatin1Char('\n')));
  classValues_->setVisible(!lines.isEmpty());
  source_->setText(shown.Empty() ? QString() : QString::fromStdString(shown.SourceText()));
}

void RequirementsDialog::EnableFields() {
  const bool typed = rTyped_->isChecked();
  for (QLineEdit* edit : values_) edit->setReadOnly(!typed);
  choice_->setEnabled(rTable_->isChecked());
  if (typed) source_->setText(QString::fromStdString(CalculationRequirements{}.SourceText()));
}

void RequirementsDialog::AcceptIfValid() {
  if (rNone_->isChecked()) {
    kept_ = {};
  } else if (rTyped_->isChecked()) {
    std::array<std::string, kRequiredValueCount> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = values_[i]->text().toStdString();
    RequiredValue failed = RequiredValue::Em;
    Result<CalculationRequirements> typed = CheckTypedRequirements(texts, &failed);
    if (!typed) {
      ShowMessage(this, typed.message());
      QLineEdit* field = values_[static_cast<size_t>(failed)];
      field->setFocus();
      field->selectAll();
      return;
    }
    kept_ = std::move(typed.value());
  }
  // From the table, kept_ holds the row last shown.
  accept();
}

}  // namespace veltaro::app
