// A start and a quit without any user action write the settings file back
// byte for byte, for files the program itself wrote: with every window open,
// with the Configure dialog at the Print page or at another page, keeping
// the board's aspect at a huge size, fitted to the page, centred or placed by
// hand; with the printer that wrote the file and without any printer.
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "config_fixture.h"
#include "game/settings.h"
#include "game/settings_file.h"
#include "platform/message_box.h"
#include "support/cups_server.h"

namespace quill {

using testing::OpenConfigure;
using testing::StartWithConfigure;
using testing::TempFolder;

namespace {

// What a user does in the session that writes the file.
struct Scenario {
  const char* name;
  std::function<void(frmMain&)> act;
};

// Types into a box as a user does: the box's text selected, then the keys.
void Type(TextBox& box, const char* keys) {
  box.selectAll();
  QTest::keyClicks(&box, keys);
}

frmConfigure& PrintPage(frmMain& main) {
  main.mnuPrint_Click();
  return OpenConfigure(main);
}

const std::vector<Scenario>& Scenarios() {
  static const std::vector<Scenario> scenarios = {
      {"defaults, no dialog", [](frmMain&) {}},
      {"every window open",
       [](frmMain& main) {
         main.mnuStatistics_Click();
         main.mnuShowSolution_Click();
         PrintPage(main);
       }},
      {"dialog open at the Print page", [](frmMain& main) { PrintPage(main); }},
      {"huge height keeping the aspect", [](frmMain& main) { Type(*PrintPage(main).txtPrintHeight, "10000"); }},
      {"huge width keeping the aspect", [](frmMain& main) { Type(*PrintPage(main).txtPrintWidth, "99999"); }},
      {"height keeping the aspect of a tall board",
       [](frmMain& main) {
         main.setGeometry(40, 30, 420, 560);
         QCoreApplication::processEvents();
         Type(*PrintPage(main).txtPrintHeight, "10000");
       }},
      {"typed height with the dialog at New Games",
       [](frmMain& main) {
         frmConfigure& d = PrintPage(main);
         Type(*d.txtPrintHeight, "6.37");
         d.cmdAltKeys_Click(kPageNewGames);
       }},
      {"fitted to the page, dialog at New Games",
       [](frmMain& main) {
         frmConfigure& d = PrintPage(main);
         d.chkFullPage->click();
         d.cmdAltKeys_Click(kPageNewGames);
       }},
      {"placed by hand without the aspect",
       [](frmMain& main) {
         frmConfigure& d = PrintPage(main);
         d.chkAspect->click();
         d.chkPrintCenter->click();
         Type(*d.txtPrintWidth, "3.5");
         Type(*d.txtPrintLeft, "1.25");
         Type(*d.txtPrintTop, "-2");
       }},
      {"huge size centred, dialog closed",
       [](frmMain& main) {
         frmConfigure& d = PrintPage(main);
         Type(*d.txtPrintWidth, "999");
         d.close();
       }},
  };
  return scenarios;
}

// Notes a scenario whose file came back changed, with its first difference.
void NoteChange(QByteArray& changed, const char* name, const std::string& written, const std::string& again) {
  if (written.size() == kSettingsFileBytes && again == written) return;
  changed += QByteArray("\n  ") + name + ": ";
  if (written.size() != again.size()) {
    changed += QByteArray::number(static_cast<qulonglong>(written.size())) + " bytes, then " +
               QByteArray::number(static_cast<qulonglong>(again.size()));
    return;
  }
  const LoadedSettings a = DecodeSettingsFile(written), b = DecodeSettingsFile(again);
  for (int r = 0; r < kSettingsRecords; ++r)
    for (int f = 0; f < 10; ++f)
      if (a.image[r][f] != b.image[r][f]) {
        changed += "record " + QByteArray::number(r + 1) + " field " + QByteArray::number(f) + ": " +
                   QByteArray::number(a.image[r][f]) + ", then " + QByteArray::number(b.image[r][f]);
        return;
      }
}

}  // namespace

class SettingsRoundTripTest : public QObject {
  Q_OBJECT

  // Started before anything in the process asks for a printer.
  std::unique_ptr<testing::CupsServer> cups_;
  TempFolder no_server_;
  // The files written with the printer, by scenario.
  std::vector<std::string> written_with_printer_;

  // A session in `folder`: started with the dialog's factory, `act`, quit.
  static std::string Session(const TempFolder& folder, const std::function<void(frmMain&)>& act) {
    auto main = StartWithConfigure(folder);
    act(*main);
    QCoreApplication::processEvents();
    main->close();
    main.reset();
    return folder.Read(kSettingsFileName);
  }

  // Each scenario's file, started and quit again without any action; the
  // scenarios whose file changed, with their first difference.
  static QByteArray CheckRoundTrips(std::vector<std::string>* files) {
    QByteArray changed;
    for (const Scenario& s : Scenarios()) {
      TempFolder folder;
      const std::string written = Session(folder, [&s](frmMain& main) {
        // A place and size that fit the screen, so nothing moves it at the next start.
        main.setGeometry(40, 30, 560, 500);
        QCoreApplication::processEvents();
        s.act(main);
      });
      NoteChange(changed, s.name, written, Session(folder, [](frmMain&) {}));
      if (files) files->push_back(written);
    }
    return changed;
  }

  // No printer from here on: neither the test's own nor the machine's.
  void WithholdThePrinter() {
    cups_.reset();
    qputenv("CUPS_SERVER", (no_server_.Path() + "none.sock").c_str());
  }

 private slots:
  void initTestCase() {
    SetDialogResponder([](const DialogRequest&) { return DialogAnswer{kIdNo, std::nullopt}; });
    cups_ = std::make_unique<testing::CupsServer>();
    if (!cups_->Running()) WithholdThePrinter();
  }
  void cleanupTestCase() {
    cups_.reset();
    SetDialogResponder(nullptr);
  }

  void filesWrittenWithAPrinter() {
    if (!cups_->Running()) QSKIP(qPrintable("no CUPS scheduler of the test's own: " + cups_->Why()));
    const QByteArray changed = CheckRoundTrips(&written_with_printer_);
    QVERIFY(PrintableWidth > 0 && PrintableHeight > 0);
    QVERIFY2(changed.isEmpty(), changed.constData());
  }

  void theSameFilesWithoutThePrinter() {
    if (written_with_printer_.empty()) QSKIP("no files were written with a printer");
    WithholdThePrinter();
    QByteArray changed;
    for (std::size_t i = 0; i < written_with_printer_.size(); ++i) {
      TempFolder folder;
      folder.Write(kSettingsFileName, written_with_printer_[i]);
      NoteChange(changed, Scenarios()[i].name, written_with_printer_[i], Session(folder, [](frmMain&) {}));
      QCOMPARE(PrintableWidth, 0.0);
    }
    QVERIFY2(changed.isEmpty(), changed.constData());
  }

  void filesWrittenWithoutAPrinter() {
    WithholdThePrinter();
    const QByteArray changed = CheckRoundTrips(nullptr);
    QCOMPARE(PrintableWidth, 0.0);
    QVERIFY2(changed.isEmpty(), changed.constData());
  }
};

}  // namespace quill

QTEST_MAIN(quill::SettingsRoundTripTest)
#include "settings_round_trip_test.moc"
