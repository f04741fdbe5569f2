// The help window on the offscreen platform: the topic of each context
// number, the links between the topics, the buttons and the window's life
// beside a modal dialog.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "platform/help.h"

namespace quill {
namespace {

// The link targets of a document, each once, in the order they stand.
QList<QUrl> Links(const QTextDocument& document) {
  // Gathers what everyLinkResolves tests. A target named twice in a topic, or split over several
  // fragments by a change of format, still comes out as one entry.
  QList<QUrl> links;
  for (QTextBlock block = document.begin(); block != document.end(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      // Plain text between the links also comes as fragments. Without this test it would add an
      // empty URL to the list.
      if (!format.isAnchor()) continue;
      const QUrl link(format.anchorHref());
      if (!links.contains(link)) links << link;
    }
  return links;
}

// The place of the first character of the link to `href`; -1 when absent.
int LinkPosition(const QTextDocument& document, const QString& href) {
  // The position counts from the start of the whole document, not of the block, so a QTextCursor
  // on the same document can take it as it is.
  for (QTextBlock block = document.begin(); block != document.end(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorHref() == href) return it.fragment().position();
  return -1;
}

// The window is looked up afresh on each call and dereferenced without a test for null, so Title,
// File and Follow too need a ShowHelp before them.
HelpWindow& Window() { return *CurrentHelpWindow(); }
QString Title() { return Window().browser().documentTitle(); }
QString File() { return Window().browser().source().fileName(); }

// Follows a link as a click on it does.
void Follow(const QUrl& link) { emit Window().browser().anchorClicked(link); }

}  // namespace

// No case deletes the help window, so the next one may find it as the last one left it. For that
// reason each case calls ShowHelp with a context of its own before it looks at the window.
class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this slot first and then runs the slot of the same name without _data once for
  // each row.
  void contextsOpenTheirTopic_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("title");
    QTest::newRow("0, the contents") << 0 << "Contents";
    QTest::newRow("200 Configure dialog") << 200 << "The Configure dialog";
    const char* pages[8] = {"New Games", "Sound", "Print", "Logic", "Preset Grids", "Grid", "Colors", "Coordinates"};
    // The dialog's pages take the even numbers 202 to 216. Page 5, Grid, gets 202 + 2 * 5 = 212,
    // the number that backForwardAndContents opens.
    for (int page = 0; page < 8; ++page)
      QTest::addRow("%d page %d", 202 + 2 * page, page) << 202 + 2 * page << QString("Configure: ") + pages[page];
    QTest::newRow("600 file dialog") << 600 << "Opening and saving files";
    // Most of these lie right beside a known number, so matching by range or rounding to the
    // nearest page would be caught. 203 must not open page 0 or page 1 but the contents.
    for (int unknown : {1, 201, 203, 217, 599, 601, -1, 100000})
      QTest::addRow("%d unknown", unknown) << unknown << "Contents";
  }

  void contextsOpenTheirTopic() {
    QFETCH(int, context);
    QFETCH(QString, title);
    ShowHelp(context);
    QVERIFY(CurrentHelpWindow());
    QVERIFY(Window().isVisible());
    QCOMPARE(Title(), title);
    QCOMPARE(Window().windowTitle(), "Quillmere Help - " + title);
    QCOMPARE(Window().browser().source(), HelpTopicUrl(context));
    QVERIFY(!Window().browser().toPlainText().trimmed().isEmpty());
  }

  void oneWindowIsReused() {
    ShowHelp(206);
    // A QPointer turns null when its object is deleted, so a window destroyed and built anew fails
    // the comparison even if it lands at the old address.
    QPointer<HelpWindow> first = CurrentHelpWindow();
    ShowHelp(600);
    QCOMPARE(CurrentHelpWindow(), first.data());
    QCOMPARE(Title(), QString("Opening and saving files"));
    // The list holds hidden top-level widgets too, so a second help window is counted even when it
    // was never shown.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](const QWidget* w) { return qobject_cast<const HelpWindow*>(w) != nullptr; }),
             1);
  }

  // The contents lists every topic, every link of every topic opens a
  // topic that exists, and each topic leads back to the contents.
  void everyLinkResolves() {
    const QStringList topics = QDir(":/help").entryList({"*.html"}, QDir::Files);
    // A resource folder that is absent gives an empty list, and both loops below would then pass
    // without having tested anything.
    QVERIFY(topics.size() >= 20);
    ShowHelp(kHelpContents);
    QStringList listed;
    // The file name drops the folder and any fragment, which makes the links comparable with the
    // plain names from entryList.
    for (const QUrl& link : Links(*Window().browser().document())) listed << link.fileName();
    for (const QString& topic : topics)
      if (topic != "contents.html") QVERIFY2(listed.contains(topic), qPrintable(topic + " is not in the contents"));

    for (const QString& topic : topics) {
      const QUrl url("qrc:/help/" + topic);
      Window().OpenTopic(url);
      QCOMPARE(Window().browser().source(), url);
      QVERIFY2(!Title().isEmpty(), qPrintable(topic + " has no title"));
      const QList<QUrl> links = Links(*Window().browser().document());
      if (topic != "contents.html")
        QVERIFY2(links.contains(QUrl("contents.html")), qPrintable(topic + " has no way back"));
      for (const QUrl& link : links) {
        // The link followed before has moved the window elsewhere, so every link starts again from
        // the topic it stands in.
        Window().OpenTopic(url);
        // The expected address is worked out apart from the window. From qrc:/help/mouse.html the
        // link contents.html gives the path /help/contents.html, and with a colon before it that
        // is the name QFile knows the resource by.
        const QUrl target = url.resolved(link);
        QVERIFY2(QFile::exists(":" + target.path()), qPrintable(topic + ": " + link.toString()));
        Follow(link);
        QVERIFY2(Window().browser().source() == target, qPrintable(topic + ": " + link.toString()));
        QVERIFY2(!Title().isEmpty(), qPrintable(topic + ": " + link.toString()));
      }
    }
  }

  // Takes the real way through a mouse event on the text, which Follow leaves out by emitting the
  // signal itself.
  void clickingALinkFollowsIt() {
    ShowHelp(kHelpContents);
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    QTextBrowser& browser = Window().browser();
    const int position = LinkPosition(*browser.document(), "config_grid.html");
    QVERIFY(position >= 0);
    QTextCursor cursor(browser.document());
    // One character further puts the cursor inside the link. At its very start the click could
    // fall on the edge and miss it.
    cursor.setPosition(position + 1);
    browser.setTextCursor(cursor);
    browser.ensureCursorVisible();
    // The cursor's rectangle is in viewport coordinates and depends on the scrolling just done, so
    // it is read last and the click goes to the viewport.
    const QPoint point = browser.cursorRect().center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(Title(), QString("Configure: Grid"));
  }

  void backForwardAndContents() {
    ShowHelp(212);
    Follow(QUrl("mouse.html"));
    QCOMPARE(Title(), QString("The mouse on the board"));
    // A click on a disabled button does nothing, so this check tells a missing history entry from
    // a button that fails to act.
    QVERIFY(Window().cmdBack().isEnabled());
    QTest::mouseClick(&Window().cmdBack(), Qt::LeftButton);
    QCOMPARE(Title(), QString("Configure: Grid"));
    QVERIFY(Window().cmdForward().isEnabled());
    QTest::mouseClick(&Window().cmdForward(), Qt::LeftButton);
    QCOMPARE(Title(), QString("The mouse on the board"));
    // The keyboard must walk the same history as the buttons. The step forward above made the
    // mouse topic current again, so there is a page to go back from.
    QTest::keyClick(&Window().browser(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(Title(), QString("Configure: Grid"));
    QTest::mouseClick(&Window().cmdContents(), Qt::LeftButton);
    QCOMPARE(Title(), QString("Contents"));
  }

  // Nothing but the help's own topics is ever loaded into the window.
  void addressesOutsideTheHelpAreIgnored_data() {
    QTest::addColumn<QUrl>("link");
    QTest::newRow("web") << QUrl("http://example.com/page.html");
    QTest::newRow("local file") << QUrl("file:///etc/passwd");
    QTest::newRow("other resource") << QUrl("qrc:/other/page.html");
    // Right scheme and right folder, but no .html page: a check of the address's beginning alone
    // would let it through.
    QTest::newRow("not a topic") << QUrl("qrc:/help/help.qrc");
    QTest::newRow("mail") << QUrl("mailto:someone@example.com");
  }

  void addressesOutsideTheHelpAreIgnored() {
    QFETCH(QUrl, link);
    ShowHelp(208);
    Follow(link);
    // The direct call has to refuse the address as the click does. Neither may move the window, so
    // one look after both is enough.
    Window().OpenTopic(link);
    QCOMPARE(File(), QString("config_logic.html"));
    QCOMPARE(Title(), QString("Configure: Logic"));
  }

  void escClosesAndTheNextCallShowsItAgain() {
    ShowHelp(0);
    QPointer<HelpWindow> window = CurrentHelpWindow();
    QTest::keyClick(&Window().browser(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    ShowHelp(204);
    QCOMPARE(CurrentHelpWindow(), window.data());
    QVERIFY(window->isVisible());
    QCOMPARE(Title(), QString("Configure: Sound"));
  }

  // Opened from a modal dialog the window belongs to that dialog, which
  // would otherwise block it; the dialog's end lets it go, open as it was.
  void besideAModalDialogAndAfterIt() {
    auto* dialog = new QDialog;
    QWidget* held_by = nullptr;
    bool shown = false;
    // exec() does not return until the dialog ends, so the timer does the work inside the dialog's
    // own event loop. The results are only noted here: a failing QVERIFY would leave the lambda
    // before reject(), and exec() would go on waiting.
    QTimer::singleShot(0, dialog, [&] {
      ShowHelp(600, dialog);
      held_by = Window().parentWidget();
      shown = Window().isVisible();
      dialog->reject();
    });
    dialog->exec();
    // A QWidget deletes its children with it, so the window survives this line only if it was
    // released from the dialog before.
    delete dialog;
    QCOMPARE(held_by, static_cast<QWidget*>(dialog));
    QVERIFY(shown);
    QVERIFY(CurrentHelpWindow());
    // QWidget::setParent hides the widget it moves, so a window that changes its parent stays open
    // only if it is shown again.
    QVERIFY(Window().isVisible());
    QVERIFY(Window().isWindow());
    QCOMPARE(Window().parentWidget(), nullptr);
    QCOMPARE(Title(), QString("Opening and saving files"));
  }
};

}  // namespace quill

// A class with Q_OBJECT that is defined in a .cpp file needs its moc output included after it,
// hence the line below.
QTEST_MAIN(quill::HelpTest)
#include "help_test.moc"
