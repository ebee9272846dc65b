#include "app/widgets/AccessKeys.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace veltaro::app {

namespace {

constexpr const char* kWithoutKeysProperty = "veltaroWithoutAccessKeys";

// The letter after a single "&", lower case; a null character when there is none.
QChar KeyOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return QChar();
}

bool InsideWithoutKeys(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (p->property(kWithoutKeysProperty).toBool()) return true;
  return false;
}

// A control whose caption is its own text: a labelled button or the label of a field.
struct Captioned {
  QWidget* widget = nullptr;
  QString text;
  bool canTakeKey = true;  // a group box keeps what its title says
};

std::optional<Captioned> CaptionOf(QWidget* w) {
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().trimmed().isEmpty()) return std::nullopt;
    return Captioned{w, button->text()};
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (!label->buddy() || label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText)
      return std::nullopt;
    return Captioned{w, label->text()};
  }
  if (auto* group = qobject_cast<QGroupBox*>(w)) {
    if (KeyOf(group->title()).isNull()) return std::nullopt;
    return Captioned{w, group->title(), false};
  }
  return std::nullopt;
}

// The window's captioned controls in Tab order; a field's label comes just before its field.
QList<Captioned> CaptionedControls(QWidget* window) {
  QMap<QWidget*, QLabel*> labelOf;
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->buddy() && label->window() == window) labelOf.insert(label->buddy(), label);
  QList<Captioned> controls;
  QSet<QWidget*> seen;
  auto take = [&](QWidget* w) {
    if (seen.contains(w) || w->window() != window || InsideWithoutKeys(w, window)) return;
    seen.insert(w);
    if (std::optional<Captioned> c = CaptionOf(w)) controls << *c;
  };
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (QLabel* label = labelOf.value(w)) take(label);
    take(w);
  }
  return controls;
}

void SetCaption(QWidget* w, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(w))
    label->setText(text);
}

// Where the key goes: the first free letter or digit that starts a word, else any free one.
qsizetype FreePosition(const QString& text, const QSet<QChar>& used) {
  qsizetype other = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!c.isLetterOrNumber() || used.contains(c.toLower())) continue;
    const bool startsWord = i == 0 || !text[i - 1].isLetterOrNumber();
    if (startsWord) return i;
    if (other < 0) other = i;
  }
  return other;
}

}  // namespace

void LeaveWithoutAccessKeys(QWidget* container) {
  container->setProperty(kWithoutKeysProperty, true);
}

void AssignAccessKeys(QWidget* window) {
  const QList<Captioned> controls = CaptionedControls(window);
  QSet<QChar> used;
  for (const Captioned& c : controls)
    if (const QChar key = KeyOf(c.text); !key.isNull()) used.insert(key);
  // The buttons every dialog has keep their usual letters; other push buttons choose next, as
  // they are pressed most; then check boxes and radio buttons, then the labels of fields, which
  // have the Tab key as well.
  auto rank = [](const Captioned& c) {
    static const QStringList usual{QStringLiteral("OK"), QStringLiteral("Cancel"),
                                   QStringLiteral("Abort"), QStringLiteral("Help"),
                                   QStringLiteral("Close")};
    if (!qobject_cast<const QPushButton*>(c.widget))
      return qobject_cast<const QAbstractButton*>(c.widget) ? 2 : 3;
    return usual.contains(c.text) ? 0 : 1;
  };
  for (int pass = 0; pass < 4; ++pass) {
    for (const Captioned& c : controls) {
      if (rank(c) != pass || !c.canTakeKey || !KeyOf(c.text).isNull()) continue;
      const qsizetype at = FreePosition(c.text, used);
      if (at < 0) continue;
      used.insert(c.text[at].toLower());
      QString text = c.text;
      text.insert(at, QLatin1Char('&'));
      SetCaption(c.widget, text);
    }
  }
}

QStringList AccessKeyProblems(QWidget* window) {
  QStringList problems;
  QMap<QChar, QStringList> holders;
  for (const Captioned& c : CaptionedControls(window)) {
    // Keys of hidden controls (another page of a stack) are not in use.
    if (!c.widget->isVisibleTo(window)) continue;
    QString plain = c.text;
    plain.remove(QLatin1Char('&'));
    const QChar key = KeyOf(c.text);
    if (key.isNull())
      problems << QStringLiteral("\"%1\" has no access key").arg(plain);
    else
      holders[key] << plain;
  }
  for (auto it = holders.cbegin(); it != holders.cend(); ++it)
    if (it.value().size() > 1)
      problems << QStringLiteral("Alt+%1 is taken by \"%2\"")
                      .arg(it.key().toUpper(), it.value().join(QStringLiteral("\", \"")));
  return problems;
}

}  // namespace veltaro::app
