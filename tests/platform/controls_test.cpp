// The controls' event rules: an assignment in code raises the handler a
// user's change would, once and only on a real change (a combo box's index
// always), and a value outside the range changes nothing.
#include <QtTest>

#include "platform/controls.h"

namespace quill {

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void checkBoxRaisesClickOnARealChange() {
    QWidget parent;
    CheckBox box("a check box", &parent);
    box.setGeometry(0, 0, 120, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    QVERIFY(box.SetValue(0));
    QCOMPARE(clicks, 0);
    QVERIFY(box.SetValue(1));
    QVERIFY(box.SetValue(1));
    QCOMPARE(clicks, 1);
    QVERIFY(!box.SetValue(2));
    QCOMPARE(box.Value(), 1);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    QCOMPARE(clicks, 2);
    QCOMPARE(box.Value(), 0);
  }

  void optionButtonsOfOneParentAreOneGroup() {
    QWidget parent;
    OptionButton a("a", &parent), b("b", &parent);
    int a_clicks = 0, b_clicks = 0;
    a.Click = [&] { ++a_clicks; };
    b.Click = [&] { ++b_clicks; };
    a.SetValue(true);
    b.SetValue(true);
    QVERIFY(!a.Value());
    QCOMPARE(a_clicks, 1);
    QCOMPARE(b_clicks, 1);
    b.SetValue(false);  // the group is left without a choice, as a failed load leaves it
    QVERIFY(!a.Value() && !b.Value());
    QCOMPARE(a_clicks + b_clicks, 2);
  }

  void scrollBarRefusesValuesOutsideItsRange() {
    QWidget parent;
    ScrollBar bar(Qt::Horizontal, 0, 50, 1, 10, &parent);
    int changes = 0;
    bar.Change = [&] { ++changes; };
    QVERIFY(bar.SetValue(20));
    QVERIFY(bar.SetValue(20));
    QVERIFY(!bar.SetValue(51));
    QVERIFY(!bar.SetValue(-1));
    QCOMPARE(bar.value(), 20);
    QCOMPARE(changes, 1);
  }

  void comboBoxIndexAlwaysRaisesClick() {
    QWidget parent;
    ComboBox box(&parent);
    box.AddItem("none");
    box.AddItem("ring 2");
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    QVERIFY(box.SetListIndex(1));
    QVERIFY(box.SetListIndex(1));
    QCOMPARE(clicks, 2);
    QVERIFY(!box.SetListIndex(2));
    QCOMPARE(clicks, 2);
    QCOMPARE(box.ListIndex(), 1);
  }

  void textBoxRaisesChangeOnlyWhenTheTextDiffers() {
    QWidget parent;
    TextBox box("81", &parent, 2);
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.SetText("81");
    QCOMPARE(changes, 0);
    box.SetText("9");
    QCOMPARE(changes, 1);
  }

  // The length limit holds for the user's edits, typed or pasted; a text set
  // in code is kept whole, and the user may shorten it but not lengthen it.
  void textBoxLimitsOnlyTheUsersEdits() {
    QWidget parent;
    TextBox box("", &parent, 6);
    QTest::keyClicks(&box, "1234567");
    QCOMPARE(box.text(), QString("123456"));
    box.SetText("12");
    box.end(false);
    box.insert("34567");  // a paste that does not fit is refused whole
    QCOMPARE(box.text(), QString("12"));
    box.insert("3456");
    QCOMPARE(box.text(), QString("123456"));
    box.SetText("-499995.5");
    QCOMPARE(box.text(), QString("-499995.5"));
    box.end(false);
    QTest::keyClicks(&box, "1");
    QCOMPARE(box.text(), QString("-499995.5"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, "1");
    QCOMPARE(box.text(), QString("-499995."));
    box.SetText("");
    QTest::keyClicks(&box, "1234567");
    QCOMPARE(box.text(), QString("123456"));
  }

  void numericValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "17" << 17.0;
    QTest::newRow("decimal with unit") << "4.5in" << 4.5;
    QTest::newRow("spaces") << " 1 2" << 12.0;
    QTest::newRow("negative") << "-2.25" << -2.25;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
  }
  void numericValues() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(NumericValue(text), value);
  }

  void labelCaptions_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("doubled ampersand") << " Alerts && links" << " Alerts & links";
    QTest::newRow("access key") << "&Print" << "Print";
    QTest::newRow("plain") << "Volume" << "Volume";
  }
  void labelCaptions() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QCOMPARE(LabelText(caption), shown);
  }
};

}  // namespace quill

QTEST_MAIN(quill::ControlsTest)
#include "controls_test.moc"
