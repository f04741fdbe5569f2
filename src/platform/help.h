// The program's own help: one window over the HTML topics compiled into the
// program (help/ in the sources), opened at the help context numbers that
// the windows pass. It stands in for the system help viewer, so it knows
// nothing of the game; the topics are the only text it ever shows.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace quill {

// Help context numbers. 0, and any number without a topic, is the contents.
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpConfigure = 200;  // the Configure dialog in general
// The Configure dialog's page p (0 New Games .. 7 Coordinates) is 202 + 2 p.
inline constexpr int ConfigurePageHelpContext(int page) { return 202 + 2 * page; }
inline constexpr int kHelpFileDialog = 600;

// Opens the help window at the topic of `context` and brings it to the
// front. The window is created on first use and then reused; it is
// modeless. `owner` is the window asking: when a modal dialog is running,
// the help window is held by that dialog for as long as it is shown, so that
// it can be read and used beside it, and let go again when the dialog hides.
void ShowHelp(int context, QWidget* owner = nullptr);

// The topic a context number opens, as a "qrc:/help/..." address.
QUrl HelpTopicUrl(int context);

class HelpWindow;
// The help window, or null before the first ShowHelp (and after it closed
// with a dialog that was destroyed while holding it).
HelpWindow* CurrentHelpWindow();

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows a topic of the help; addresses outside the help's own topics are
  // ignored, so no text from anywhere else is ever shown.
  void OpenTopic(const QUrl& url);

  QTextBrowser& browser() { return *browser_; }
  QToolButton& cmdBack() { return *back_; }
  QToolButton& cmdForward() { return *forward_; }
  QToolButton& cmdContents() { return *contents_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowTitle();

  QTextBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* contents_ = nullptr;
};

}  // namespace quill
