#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/project/ProjectDescriptionDialog.h"
#include "engine/core/ProjectModel.h"

using veltaro::ProjectModel;
using veltaro::app::ProjectDescriptionDialog;

class ProjectDescriptionTest : public QObject {
  Q_OBJECT

 private:
  template <class T>
  static T* Child(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
  }

  static std::unique_ptr<ProjectModel> Described() {
    auto model = std::make_unique<ProjectModel>();
    model->Name = "Office 3";
    model->Model = "Open plan";
    model->Misc = {"Client: Harbour Ltd", "", "Level 2"};
    model->Designer = "R. Jones";
    return model;
  }

 private Q_SLOTS:
  void opensWithTheDescription() {
    auto model = Described();
    ProjectDescriptionDialog dialog(*model, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Project Description"));
    QCOMPARE(Child<QLineEdit>(&dialog, "ProjName")->text(), QStringLiteral("Office 3"));
    QCOMPARE(Child<QLineEdit>(&dialog, "ProjModel")->text(), QStringLiteral("Open plan"));
    QCOMPARE(Child<QPlainTextEdit>(&dialog, "Misc")->toPlainText(),
             QStringLiteral("Client: Harbour Ltd\n\nLevel 2"));
    QCOMPARE(Child<QPlainTextEdit>(&dialog, "Misc")->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(Child<QLineEdit>(&dialog, "ProjDesigner")->text(), QStringLiteral("R. Jones"));
  }

  void clearThenOkStoresAnEmptyDescription() {
    auto model = Described();
    QString caption = QStringLiteral("unchanged");
    ProjectDescriptionDialog dialog(*model, [&](const QString& c) { caption = c; });
    dialog.show();
    Child<QPushButton>(&dialog, "btnClear")->click();
    // Clearing alone touches only the boxes.
    QVERIFY(dialog.isVisible());
    QCOMPARE(model->Name, std::string("Office 3"));
    QCOMPARE(Child<QLineEdit>(&dialog, "ProjName")->text(), QString());
    QCOMPARE(Child<QPlainTextEdit>(&dialog, "Misc")->toPlainText(), QString());
    QCOMPARE(Child<QLineEdit>(&dialog, "ProjDesigner")->text(), QString());
    QCOMPARE(dialog.focusWidget(), Child<QLineEdit>(&dialog, "ProjName"));

    Child<QPushButton>(&dialog, "btnOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model->Name, std::string());
    QCOMPARE(model->Model, std::string());
    QVERIFY(model->Misc.empty());
    QCOMPARE(model->Designer, std::string());
    QCOMPARE(caption, QStringLiteral("Project: "));
  }

  void okKeepsEmptyMiscLines() {
    auto model = Described();
    QString caption;
    ProjectDescriptionDialog dialog(*model, [&](const QString& c) { caption = c; });
    dialog.show();
    Child<QLineEdit>(&dialog, "ProjName")->setText(QStringLiteral("Depot"));
    Child<QPlainTextEdit>(&dialog, "Misc")->setPlainText(QStringLiteral("a\n\n\nb\n"));
    Child<QLineEdit>(&dialog, "ProjDesigner")->setText(QStringLiteral("K. Lee"));
    Child<QPushButton>(&dialog, "btnOK")->click();
    QCOMPARE(model->Name, std::string("Depot"));
    QCOMPARE(model->Designer, std::string("K. Lee"));
    QCOMPARE(model->Misc, (std::vector<std::string>{"a", "", "", "b"}));
    QCOMPARE(caption, QStringLiteral("Project: Depot"));
  }

  void undoPutsBackTheProjectsValues() {
    auto model = Described();
    ProjectDescriptionDialog dialog(*model, nullptr);
    dialog.show();
    Child<QPushButton>(&dialog, "btnClear")->click();
    Child<QLineEdit>(&dialog, "ProjModel")->setText(QStringLiteral("typed"));
    Child<QPushButton>(&dialog, "btnUndo")->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(Child<QLineEdit>(&dialog, "ProjName")->text(), QStringLiteral("Office 3"));
    QCOMPARE(Child<QLineEdit>(&dialog, "ProjModel")->text(), QStringLiteral("Open plan"));
    QCOMPARE(Child<QPlainTextEdit>(&dialog, "Misc")->toPlainText(),
             QStringLiteral("Client: Harbour Ltd\n\nLevel 2"));
  }

  void cancelLeavesTheProjectAlone() {
    auto model = Described();
    bool renamed = false;
    ProjectDescriptionDialog dialog(*model, [&](const QString&) { renamed = true; });
    dialog.show();
    Child<QPushButton>(&dialog, "btnClear")->click();
    Child<QPushButton>(&dialog, "btnCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(model->Name, std::string("Office 3"));
    QCOMPARE(model->Misc.size(), size_t{3});
    QVERIFY(!renamed);
  }
};

QTEST_MAIN(ProjectDescriptionTest)
#include "ProjectDescriptionTest.moc"
