// Message boxes: answer codes of real boxes, plain text, the test responder.
#include "platform/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace quill {

class MessageBoxTest : public QObject {
  Q_OBJECT

  // Presses a key in the next message box that opens, once it is shown.
  void AnswerNextBoxWith(Qt::Key key, QString* seen_text = nullptr) {
    // MsgBox blocks until it is answered, so the answer is arranged beforehand: the timer fires in
    // the event loop the box runs. The lambda copies its captures, since this method has returned
    // by then.
    QTimer::singleShot(0, [key, seen_text] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      if (seen_text) *seen_text = box->text();
      QTest::keyClick(box, key);
    });
  }

 private slots:
  void codes_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK by Enter") << kMbOk << int(Qt::Key_Return) << kIdOk;
    QTest::newRow("OK by Escape") << kMbOk << int(Qt::Key_Escape) << kIdOk;
    QTest::newRow("yes is the default") << kMbYesNo << int(Qt::Key_Return) << kIdYes;
    // The same key as in the row above gives the other answer, so the difference comes from the
    // style alone.
    QTest::newRow("no as the default") << (kMbYesNo | kMbQuestion | kMbDefaultButton2)
                                       << int(Qt::Key_Return) << kIdNo;
    QTest::newRow("closing yes-no-cancel cancels") << kMbYesNoCancel << int(Qt::Key_Escape) << kIdCancel;
    QTest::newRow("closing ok-cancel cancels") << kMbOkCancel << int(Qt::Key_Escape) << kIdCancel;
  }

  void codes() {
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(int, answer);
    AnswerNextBoxWith(static_cast<Qt::Key>(key));
    QCOMPARE(MsgBox("Question?", style), answer);
  }

  void plainTextWithCarriageReturns() {
    QString seen;
    AnswerNextBoxWith(Qt::Key_Return, &seen);
    MsgBox("<b>line one</b>\rline two\r\nline three");
    // A lone \r and the pair \r\n each become one line break, not two, and the tags stay as typed.
    QCOMPARE(seen, QString("<b>line one</b>\nline two\nline three"));
  }

  void responderAnswersWithoutABox() {
    // Starts as an input request, so finding kMessage later proves that the responder was called.
    DialogRequest seen{DialogRequest::kInput, {}, {}, 0};
    SetDialogResponder([&](const DialogRequest& r) {
      seen = r;
      // One answer serves both calls: MsgBox returns the code, InputBox the text.
      return DialogAnswer{kIdNo, std::string("typed")};
    });
    QCOMPARE(MsgBox("Stop?", kMbYesNo), kIdNo);
    QCOMPARE(seen.kind, DialogRequest::kMessage);
    QCOMPARE(seen.title, std::string("Quillmere"));
    QCOMPARE(InputBox("Puzzle:").value_or(""), std::string("typed"));
    // The responder holds `seen` by reference and must not stay installed after this method
    // returns.
    SetDialogResponder(nullptr);
  }
};

}  // namespace quill

QTEST_MAIN(quill::MessageBoxTest)
#include "message_box_test.moc"
