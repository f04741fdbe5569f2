// The ways into the help window from the program's own windows: Help >
// Contents and F1 in the main window, the file dialog's Help button and F1.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "main_window_fixture.h"
#include "platform/help.h"
#include "window/file_dialog.h"

namespace quill {
namespace {

QString HelpTitle() { return CurrentHelpWindow() ? CurrentHelpWindow()->browser().documentTitle() : QString(); }
bool HelpShown() { return CurrentHelpWindow() && CurrentHelpWindow()->isVisible(); }

// Leaves the help window closed, so that each test sees it opened anew.
void CloseHelp() {
  if (CurrentHelpWindow()) CurrentHelpWindow()->close();
}

}  // namespace

class HelpWiringTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testing::Folder> folder_;
  std::unique_ptr<frmMain> w_;

 private slots:
  void init() {
    folder_ = std::make_unique<testing::Folder>();
    w_ = testing::Start(*folder_);
    CloseHelp();
  }
  void cleanup() {
    CloseHelp();
    w_.reset();
    folder_.reset();
  }

  void helpContentsOpensTheContents() {
    QAction* contents = w_->Action("mnuHelpContents");
    QVERIFY(contents->isEnabled());
    QCOMPARE(contents->text(), QString("&Contents ..."));
    contents->trigger();
    QVERIFY(HelpShown());
    QCOMPARE(HelpTitle(), QString("Contents"));
  }

  void f1InTheMainWindowOpensTheContents() {
    // Another topic first, so the key is seen to switch it.
    ShowHelp(214);
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w_.get(), Qt::Key_F1);
    QVERIFY(HelpShown());
    QCOMPARE(HelpTitle(), QString("Contents"));
  }

  // Game > Open's file dialog: its Help button and F1 open the file dialog's
  // topic, beside the dialog, and the dialog goes on.
  void theFileDialogsHelpOpensItsTopic_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Help button") << false;
    QTest::newRow("F1") << true;
  }

  void theFileDialogsHelpOpensItsTopic() {
    QFETCH(bool, byKey);
    QString title;
    QWidget* held_by = nullptr;
    QWidget* dialog_seen = nullptr;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<frmFile*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog_seen = dialog;
      if (byKey)
        QTest::keyClick(&dialog->txtFileName(), Qt::Key_F1);
      else
        QTest::mouseClick(&dialog->cmdHelp(), Qt::LeftButton);
      title = HelpTitle();
      held_by = CurrentHelpWindow() ? CurrentHelpWindow()->parentWidget() : nullptr;
      QVERIFY(dialog->isVisible());
      dialog->reject();
    });
    w_->Action("mnuOpen")->trigger();
    QVERIFY(dialog_seen);
    QCOMPARE(title, QString("Opening and saving files"));
    QCOMPARE(held_by, dialog_seen);
    // The help stays open after the dialog has gone.
    QVERIFY(HelpShown());
    QCOMPARE(HelpTitle(), QString("Opening and saving files"));
  }
};

}  // namespace quill

QTEST_MAIN(quill::HelpWiringTest)
#include "help_wiring_test.moc"
