#include "app/outdoor/SportsFieldDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/widgets/AccessKeys.h"
#include "app/widgets/DialogButtons.h"
#include "app/widgets/FieldConversion.h"
#include "app/widgets/MessageBoxes.h"
#include "app/widgets/WindowConventions.h"
#include "engine/outdoor/OutdoorRunSteps.h"

namespace veltaro::app {

namespace {

QString Name(std::string_view text) {
  return EngineText(text);
}

}  // namespace

SportsFieldDialog::SportsFieldDialog(ProjectModel& model, QWidget* parent)
    : QDialog(parent),
      model_(model),
      sports_(new QButtonGroup(this)),
      pages_(new QStackedWidget(this)) {
  setObjectName(QStringLiteral("frmSports"));
  setWindowTitle(QStringLiteral("Sports Field"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);

  auto* sportBox = new QGroupBox(QStringLiteral("Sports Field Type:"), this);
  sportBox->setObjectName(QStringLiteral("rSportsType"));
  auto* sportGrid = new QGridLayout(sportBox);
  // Two columns filled downwards: three sports in the first, two in the second.
  constexpr int kRows = (kSportsTypeCount + 1) / 2;
  for (int i = 0; i < kSportsTypeCount; ++i) {
    auto* radio = new QRadioButton(Name(kSportsTypeNames[static_cast<size_t>(i)]), sportBox);
    radio->setObjectName(QStringLiteral("rSportsType%1").arg(i));
    sports_->addButton(radio, i);
    sportGrid->addWidget(radio, i % kRows, i / kRows);
  }
  layout->addWidget(sportBox);

  pages_->setObjectName(QStringLiteral("PageControl"));
  const char* pageNames[kSportsTypeCount] = {"tTennis", "tVolleyball", "tFootballRunning",
                                             "tBasketball", "tFootball"};
  for (const char* name : pageNames) {
    auto* page = new QWidget(pages_);
    page->setObjectName(QString::fromLatin1(name));
    pages_->addWidget(page);
  }
  tennisCourts_ = CourtGroup(pages_->widget(0), "tCourts", 4, model.TennisNumCourts);
  volleyballCourts_ = CourtGroup(pages_->widget(1), "vCourts", 3, model.VolleyBallNumCourts);
  basketballCourts_ = CourtGroup(pages_->widget(3), "bCourts", 3, model.BasketBallNumCourts);
  layout->addWidget(pages_);

  const DialogButtons buttons(this, DialogButtons::Order::OkAbortHelp,
                              DialogButtons::Enter::ConfirmsOk);
  layout->addLayout(buttons.row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(buttons.ok, &QPushButton::clicked, this, &SportsFieldDialog::AcceptIfValid);
  connect(buttons.abort, &QPushButton::clicked, this, &QDialog::reject);
  DeclareWindow(this, 8);
  connect(sports_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) pages_->setCurrentIndex(id);
  });

  QAbstractButton* current = sports_->button(Code(model.SportsType));
  if (!current) current = sports_->button(0);
  current->setChecked(true);
  pages_->setCurrentIndex(sports_->checkedId());
  current->setFocus();
}

QButtonGroup* SportsFieldDialog::CourtGroup(QWidget* page, const char* name, int courts,
                                            int chosen) {
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  // Each sport's page has its own counts, one page at a time: the box's title takes the key.
  auto* box = new QGroupBox(QStringLiteral("&Number of Courts"), page);
  box->setObjectName(QString::fromLatin1(name));
  LeaveWithoutAccessKeys(box);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(this);
  for (int n = 1; n <= courts; ++n) {
    auto* radio = new QRadioButton(QString::number(n), box);
    radio->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(n));
    group->addButton(radio, n - 1);
    row->addWidget(radio);
  }
  pageLayout->addWidget(box);
  pageLayout->addStretch();
  // A count the project does not give (0) leaves the group without a choice.
  if (QAbstractButton* b = group->button(chosen - 1)) b->setChecked(true);
  return group;
}

void SportsFieldDialog::AcceptIfValid() {
  const Status applied = ApplySportsFieldChoice(
      model_, FromCode<SportsType>(sports_->checkedId()), tennisCourts_->checkedId() + 1,
      volleyballCourts_->checkedId() + 1, basketballCourts_->checkedId() + 1);
  if (!applied) {
    ShowMessage(this, applied.message);
    return;
  }
  accept();
}

}  // namespace veltaro::app
