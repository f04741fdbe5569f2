#include "platform/help.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// The topics are compiled into the library as a resource; a static library
// has to ask for its resource to be linked in and registered.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace quill {

namespace {

constexpr const char* kTopicFolder = "qrc:/help/";
constexpr const char* kContentsTopic = "contents.html";
constexpr const char* kWindowTitle = "Quillmere Help";

// Context number -> topic file in help/.
struct Topic {
  int context;
  const char* file;
};
constexpr Topic kTopics[] = {
    {kHelpConfigure, "configure.html"},
    {ConfigurePageHelpContext(0), "config_new_games.html"},
    {ConfigurePageHelpContext(1), "config_sound.html"},
    {ConfigurePageHelpContext(2), "config_print.html"},
    {ConfigurePageHelpContext(3), "config_logic.html"},
    {ConfigurePageHelpContext(4), "config_preset_grids.html"},
    {ConfigurePageHelpContext(5), "config_grid.html"},
    {ConfigurePageHelpContext(6), "config_colors.html"},
    {ConfigurePageHelpContext(7), "config_coordinates.html"},
    {kHelpFileDialog, "file_dialog.html"},
};

// The one help window of the program: created by the first ShowHelp,
// deleted with the application (or with a modal dialog that held it).
QPointer<HelpWindow> help_window;
bool cleanup_added = false;  // the post routine is added once per process

void DeleteHelpWindow() { delete help_window.data(); }

// A help address is one of the help's own topics: a qrc address in the
// topic folder, possibly with an anchor.
bool IsHelpTopic(const QUrl& url) {
  return url.scheme() == "qrc" && url.path().startsWith("/help/") && url.path().endsWith(".html");
}

// Gives the help window to another holder (null: none), where it keeps its
// place and stays shown or hidden as it was.
void MoveHelpWindowTo(QWidget* holder) {
  const bool was_visible = help_window->isVisible();
  const QRect place = help_window->geometry();
  help_window->setParent(holder, Qt::Window);
  help_window->setGeometry(place);
  if (was_visible) help_window->show();
}

// While a modal dialog holds the help window, its hiding lets the window go,
// so the window outlives the dialog and stays where it is.
class ReleaseOnHide : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && help_window && help_window->parentWidget() == watched) {
      MoveHelpWindowTo(nullptr);
      watched->removeEventFilter(this);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }
};

// A place for the new window: beside the asking window when there is one,
// kept on its screen.
void PlaceFirstTime(QWidget& window, const QWidget* owner) {
  window.resize(560, 600);
  const QWidget* anchor = owner ? owner->window() : nullptr;
  const QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  QPoint top_left = anchor ? anchor->frameGeometry().center() - QPoint(window.width() / 2, window.height() / 2)
                           : area.center() - QPoint(window.width() / 2, window.height() / 2);
  top_left.setX(std::clamp(top_left.x(), area.left(), std::max(area.left(), area.right() - window.width())));
  top_left.setY(std::clamp(top_left.y(), area.top(), std::max(area.top(), area.bottom() - window.height())));
  window.move(top_left);
}

}  // namespace

QUrl HelpTopicUrl(int context) {
  const char* file = kContentsTopic;
  for (const Topic& topic : kTopics)
    if (topic.context == context) file = topic.file;
  return QUrl(QString(kTopicFolder) + file);
}

HelpWindow* CurrentHelpWindow() { return help_window.data(); }

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResource();
  setObjectName("frmHelp");
  setWindowTitle(kWindowTitle);

  auto make_button = [this](const char* name, const QString& caption, const QString& tip) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
  };
  back_ = make_button("cmdBack", "< &Back", "Back to the topic shown before (Alt+Left)");
  forward_ = make_button("cmdForward", "&Forward >", "Forward again (Alt+Right)");
  contents_ = make_button("cmdContents", "&Contents", "The list of all topics");

  browser_ = new QTextBrowser(this);
  browser_->setObjectName("txtTopic");
  // Links are followed here, and only to the help's own topics.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& link) { OpenTopic(browser_->source().resolved(link)); });
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { ShowTitle(); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents_, &QToolButton::clicked, this, [this] { OpenTopic(HelpTopicUrl(kHelpContents)); });
  back_->setEnabled(false);
  forward_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(contents_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
}

void HelpWindow::OpenTopic(const QUrl& url) {
  if (!IsHelpTopic(url)) return;
  browser_->setSource(url);
}

void HelpWindow::ShowTitle() {
  const QString topic = browser_->documentTitle();
  setWindowTitle(topic.isEmpty() ? QString(kWindowTitle) : QString(kWindowTitle) + " - " + topic);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ShowHelp(int context, QWidget* owner) {
  const bool first = !help_window;
  if (first) {
    help_window = new HelpWindow;
    if (!cleanup_added) qAddPostRoutine(DeleteHelpWindow);
    cleanup_added = true;
  }
  // Beside a modal dialog the window must belong to it, or the dialog's
  // modality would leave it visible but out of reach.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != help_window && help_window->parentWidget() != modal) {
    MoveHelpWindowTo(modal);
    modal->installEventFilter(new ReleaseOnHide(modal));
  }
  if (first) PlaceFirstTime(*help_window, owner ? owner : modal);
  help_window->OpenTopic(HelpTopicUrl(context));
  help_window->show();
  help_window->raise();
  help_window->activateWindow();
}

}  // namespace quill
