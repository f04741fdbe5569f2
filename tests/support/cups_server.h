// A CUPS scheduler of the test's own: `cupsd -f` with its configuration in a
// temporary folder, listening on a socket there, with the PDF printer of
// cups-pdf added as the default printer "QuillPDF". The CUPS client of this
// process (and of the tools it starts) is pointed at it through CUPS_SERVER,
// which the client reads once, at its first call: start the server before
// anything in the process asks for a printer.
//
// Where cupsd cannot start (not installed, not root, no PDF printer driver)
// Running() is false and Why() says why, for the test to skip with.
#pragma once

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QDateTime>
#include <QHash>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <QTextStream>

#include "support/temp_folder.h"

namespace quill::testing {

class CupsServer {
 public:
  static constexpr const char* kPrinter = "QuillPDF";

  CupsServer() {
    root_ = QString::fromStdString(folder_.Path());
    root_.chop(1);
    socket_ = root_ + "/cups.sock";
    Start();
  }

  ~CupsServer() {
    Stop();
    if (had_server_)
      qputenv("CUPS_SERVER", old_server_);
    else
      qunsetenv("CUPS_SERVER");
  }

  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  bool Running() const { return why_.isEmpty(); }
  const QString& Why() const { return why_; }
  const QString& Folder() const { return root_; }
  // What the scheduler logged, for a failure message.
  QString Log() const {
    QFile log(root_ + "/cupsd.log");
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).right(3000) : QString();
  }

  // Stops the scheduler, as when the print service goes away during a run.
  void Stop() {
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) {
      cupsd_.kill();
      cupsd_.waitForFinished(5000);
    }
  }

  // Adds the PDF printer as the default, or removes it, leaving a scheduler
  // without any printer.
  bool AddPrinter() {
    return Run(lpadmin_, {"-p", kPrinter, "-v", "cups-pdf:/", "-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-E"}) &&
           Run(lpadmin_, {"-d", kPrinter});
  }
  bool RemovePrinter() { return Run(lpadmin_, {"-x", kPrinter}); }

  // Makes the printer refuse new jobs, or take them again.
  bool RefuseJobs(bool refuse) {
    const QString tool = QStandardPaths::findExecutable(refuse ? "cupsreject" : "cupsaccept", kSbin);
    return !tool.isEmpty() && Run(tool, {kPrinter});
  }

  // Waits for the PDF of the next finished job in the printer's output
  // folders, moves it into the server's folder and gives its path; empty when
  // none came within the time.
  QString TakePdf(int timeout_ms = 60000) {
    QDeadlineTimer deadline(timeout_ms);
    QString found;
    qint64 last_size = -1;
    while (!deadline.hasExpired()) {
      if (found.isEmpty()) found = NewPdf();
      if (!found.isEmpty()) {
        // cups-pdf writes the file and then hands it to its user: wait until
        // its size holds still.
        const qint64 size = QFileInfo(found).size();
        if (size > 0 && size == last_size) break;
        last_size = size;
      }
      QTest::qWait(250);
    }
    if (found.isEmpty() || last_size <= 0) return {};
    const QString target = root_ + "/" + QString("job-%1.pdf").arg(++taken_);
    if (!QFile::rename(found, target) && !(QFile::copy(found, target) && QFile::remove(found))) return {};
    seen_.remove(found);
    return target;
  }

 private:
  static inline const QStringList kSbin = {"/usr/sbin", "/sbin", "/usr/local/sbin"};

  void Start() {
    const QString cupsd = QStandardPaths::findExecutable("cupsd", kSbin);
    lpadmin_ = QStandardPaths::findExecutable("lpadmin", kSbin);
    if (cupsd.isEmpty() || lpadmin_.isEmpty()) return Refuse("cupsd or lpadmin is not installed");
    if (::geteuid() != 0) return Refuse("cupsd runs its PDF printer only for root");
    if (!QFileInfo::exists("/usr/lib/cups/backend/cups-pdf")) return Refuse("the cups-pdf printer is not installed");

    ::chmod(root_.toLocal8Bit().constData(), 0755);  // the filters run as the lp user
    QDir(root_).mkpath("tmp");
    ::chmod((root_ + "/tmp").toLocal8Bit().constData(), 01777);
    Write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                     "StateDir %1/state\nTempDir %1/tmp\nServerBin /usr/lib/cups\n"
                                     "DataDir /usr/share/cups\nAccessLog stderr\nErrorLog stderr\n"
                                     "PageLog stderr\n")
                                 .arg(root_));
    Write("cupsd.conf", QString("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                "DefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                "</Policy>\n")
                            .arg(socket_));

    had_server_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    old_server_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    NoteExistingPdfs();

    cupsd_.setStandardOutputFile(root_ + "/cupsd.log");
    cupsd_.setStandardErrorFile(root_ + "/cupsd.log", QIODevice::Append);
    cupsd_.start(cupsd, {"-f", "-c", root_ + "/cupsd.conf", "-s", root_ + "/cups-files.conf"});
    if (!cupsd_.waitForStarted(5000)) return Refuse("cupsd did not start");
    QDeadlineTimer deadline(15000);
    while (!QFileInfo::exists(socket_) && !deadline.hasExpired() && cupsd_.state() == QProcess::Running)
      QTest::qWait(50);
    if (!QFileInfo::exists(socket_)) return Refuse("cupsd did not open its socket: " + Log());

    if (!AddPrinter()) return Refuse("lpadmin could not add the PDF printer: " + admin_error_);
  }

  void Refuse(const QString& why) { why_ = why; }

  void Write(const QString& name, const QString& text) const {
    QFile file(root_ + "/" + name);
    if (file.open(QIODevice::WriteOnly)) QTextStream(&file) << text;
  }

  bool Run(const QString& tool, const QStringList& arguments) {
    QProcess admin;
    admin.start(tool, arguments);
    if (!admin.waitForFinished(30000) || admin.exitCode() != 0) {
      admin_error_ = QString::fromUtf8(admin.readAllStandardError());
      return false;
    }
    return true;
  }

  // The folders cups-pdf writes to: its "Out" folder (${HOME} is the home of
  // the job's user, here this process's) and the one of anonymous jobs,
  // from its configuration or at their usual places.
  static QStringList OutputFolders() {
    const passwd* user = ::getpwuid(::geteuid());
    const QString home = user ? QString::fromLocal8Bit(user->pw_dir) : QDir::homePath();
    QString out = "${HOME}/PDF", anonymous = "/var/spool/cups-pdf/ANONYMOUS";
    QFile conf("/etc/cups/cups-pdf.conf");
    if (conf.open(QIODevice::ReadOnly)) {
      const QRegularExpression setting(R"(^\s*(Out|AnonDirName)\s+(\S.*?)\s*$)");
      for (const QString& line : QString::fromUtf8(conf.readAll()).split('\n')) {
        const auto m = setting.match(line);
        if (m.hasMatch()) (m.captured(1) == "Out" ? out : anonymous) = m.captured(2);
      }
    }
    out.replace("${HOME}", home);
    return {out, anonymous, home + "/PDF"};
  }

  QStringList Pdfs() const {
    QStringList files;
    for (const QString& folder : OutputFolders())
      for (const QFileInfo& f : QDir(folder).entryInfoList({"*.pdf"}, QDir::Files))
        files << f.absoluteFilePath();
    return files;
  }

  // A file counts as seen with the time it was last written: cups-pdf names
  // its files after the job, so a new job may write over an old file's name.
  void NoteExistingPdfs() {
    for (const QString& f : Pdfs()) seen_.insert(f, QFileInfo(f).lastModified());
  }

  QString NewPdf() {
    for (const QString& f : Pdfs()) {
      const QDateTime written = QFileInfo(f).lastModified();
      if (!seen_.contains(f) || seen_.value(f) != written) {
        seen_.insert(f, written);
        return f;
      }
    }
    return {};
  }

  TempFolder folder_;
  QString root_, socket_, lpadmin_, admin_error_, why_;
  QByteArray old_server_;
  bool had_server_ = false;
  QProcess cupsd_;
  QHash<QString, QDateTime> seen_;
  int taken_ = 0;
};

}  // namespace quill::testing
