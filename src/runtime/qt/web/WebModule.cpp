// The browser of the web panels, on Qt WebEngine (Chromium). Loaded by the Qt backend at the
// first navigation; it is never unloaded, and its views are deleted before the application.
#include <QAuthenticator>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QOpenGLWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineClientCertificateSelection>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

#include "runtime/qt/WebView.h"

namespace {

// Where Qt WebEngine looks for its helper process (the engine ends the whole program when it
// is missing, so it is looked for first).
QString helperProcess() {
  QByteArray given = qgetenv("QTWEBENGINE_PROCESS_PATH");
  if (!given.isEmpty()) return QString::fromLocal8Bit(given);
  return QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/QtWebEngineProcess";
}

// Once per run, before the first view. Returns the reason when the engine cannot start.
std::string startEngine() {
  static bool started = false;
  static std::string failure;
  if (started) return failure;
  started = true;
  if (!QFileInfo(helperProcess()).isExecutable()) {
    failure = "the browser engine's helper " + helperProcess().toStdString() + " is missing";
    return failure;
  }
  // Chromium will not run as root with its sandbox on: it ends the whole process instead.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The engine's report of its set-up is for its own debugging.
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false\nqt.webenginecontext.debug=false");
  // The engine shares its GL context with the widgets; loaded after the application exists,
  // it must set that up itself before the first view.
  QtWebEngineQuick::initialize();
  return failure;
}

// X11, where a window is re-created to change its surface (elsewhere, as offscreen, no window
// of the page's own can be embedded).
bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The question the engine asks before it leaves a page with a leave handler.
QString leaveQuestion() {
  return QCoreApplication::translate("QWebEnginePage",
                                     "Are you sure you want to leave this page? Changes that you made may not be saved.");
}

// The player's own clicks and keys on a page. What a page does by itself (a script that
// follows a link or opens a window) reaches the player's browser only just after one of them,
// and each of them lets one address through.
class PlayerGestures {
 public:
  void seen() { last_.start(); }
  bool take() {
    if (!last_.isValid() || last_.elapsed() > kWindowMs) return false;
    last_.invalidate();
    return true;
  }

 private:
  static constexpr int kWindowMs = 1000;
  QElapsedTimer last_;
};

// The panel's page. It is the server's advert and nothing more: it loads web addresses only,
// shows no dialog of any kind (the page's alerts, questions and prompts, file choosers, log-ins,
// permissions, full screen: all refused without a word), and what the player follows on it (a
// link, a window it opens on the player's click) opens in the player's browser instead, while
// the panel keeps its page. A window the page opens by itself goes nowhere.
class PanelPage : public QWebEnginePage {
 public:
  PanelPage(QObject* parent, std::function<void(const std::string&)> openLink, PlayerGestures& gestures)
      : QWebEnginePage(parent), openLink_(std::move(openLink)), gestures_(gestures) {
    // The engine's popup blocker: a window opened by a script without the player's click is
    // never made.
    settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
      if (request.isUserInitiated()) offer(request.requestedUrl());
    });
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
      setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* auth) { *auth = QAuthenticator(); });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl&, QAuthenticator* auth, const QString&) { *auth = QAuthenticator(); });
    connect(this, &QWebEnginePage::fullScreenRequested, this, [](QWebEngineFullScreenRequest r) { r.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this, [](QWebEngineFileSystemAccessRequest r) { r.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest r) { r.reject(); });
    connect(this, &QWebEnginePage::selectClientCertificate, this,
            [](QWebEngineClientCertificateSelection s) { s.selectNone(); });
  }

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (!isMainFrame) return true;
    if (type == NavigationTypeLinkClicked) {
      offer(url);
      return false;
    }
    // Neither a redirect nor the page itself takes the panel to another scheme.
    return rtqt::IsWebAddress(url);
  }
  // The engine drops the window it would have opened (its address went to offer() already).
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
  void javaScriptAlert(const QUrl&, const QString&) override {}
  // The engine asks whether to leave a page that has a leave handler as one more question of
  // the page: the panel leaves, since the page is not to hold it.
  bool javaScriptConfirm(const QUrl&, const QString& question) override { return question == leaveQuestion(); }
  bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
  QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
  // The page's console is its own business, not the client's error output.
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

 private:
  void offer(const QUrl& url) {
    if (openLink_ && rtqt::IsWebAddress(url) && gestures_.take()) openLink_(url.toString().toStdString());
  }

  std::function<void(const std::string&)> openLink_;
  PlayerGestures& gestures_;
};

// The page's widget: a right click that the page did not take opens the menu only when the
// client allows it. It notes the player's presses and keys on the page, and any dialog the
// engine would still open over it (the question before a page with a leave handler goes, a
// colour chooser) is closed unseen as it opens, so no modal loop runs inside the view.
class PageView : public QWebEngineView {
 public:
  PageView(QWidget* parent, std::function<bool()> allowMenu, PlayerGestures& gestures)
      : QWebEngineView(parent), allowMenu_(std::move(allowMenu)), gestures_(gestures) {}

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (allowMenu_ && allowMenu_()) {
      QWebEngineView::contextMenuEvent(e);
      return;
    }
    e->accept();  // taken here, so no menu of a parent opens either
  }

  bool event(QEvent* e) override {
    // The engine's widget that takes the page's input is a child of the view.
    if (e->type() == QEvent::ChildAdded) static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
    return QWebEngineView::event(e);
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Show:
        if (auto* dialog = qobject_cast<QDialog*>(watched)) refuse(dialog);
        break;
      case QEvent::MouseButtonRelease:
        gestures_.seen();
        break;
      case QEvent::KeyPress: {
        int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) gestures_.seen();
        break;
      }
      default:
        break;
    }
    return QWebEngineView::eventFilter(watched, e);
  }

 private:
  // Called as it shows: it is not mapped, and closes as soon as its loop (if any) runs.
  static void refuse(QDialog* dialog) {
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
  }

  std::function<bool()> allowMenu_;
  PlayerGestures& gestures_;
};

class EngineView : public rtqt::WebView {
 public:
  EngineView(QWidget* parent, const rtqt::WebViewEvents& events, int timeLimitMs)
      : rtqt::WebView(parent), events_(events),
        frame_(onX11() ? new QWidget(this, Qt::Window | Qt::FramelessWindowHint) : nullptr),
        page_(new PageView(frame_ ? frame_ : this, events.contextMenu, gestures_)) {
    // The page belongs to this widget and goes after the view (a view does not own a page set).
    page_->setPage(new PanelPage(this, events.openLink, gestures_));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (frame_) {
      // The engine draws the page with OpenGL, and Qt gives the window that holds such a
      // widget an OpenGL surface, destroying and creating it again if it was made without one.
      // On X11 the page therefore lives in a window of its own, made for OpenGL from the start
      // (a hidden OpenGL widget in it says so) and embedded here: the table's own window stays
      // the one X window it was made as.
      auto* inner = new QVBoxLayout(frame_);
      inner->setContentsMargins(0, 0, 0, 0);
      inner->addWidget(page_);
      (new QOpenGLWidget(frame_))->hide();
      frame_->winId();
      QWidget* container = QWidget::createWindowContainer(frame_->windowHandle(), this);
      container->setAttribute(Qt::WA_DontCreateNativeAncestors);
      layout->addWidget(container);
    } else {
      layout->addWidget(page_);
    }
    // A page that does not load is a failure that the client handles; no error page is shown.
    page_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    limit_.setSingleShot(true);
    limit_.setInterval(timeLimitMs);
    QObject::connect(&limit_, &QTimer::timeout, this, [this] {
      if (!waiting_) return;
      rtqt::WebLoadEnd end;
      end.timedOut = true;
      end.reason = "no answer within the time limit";
      settle(end);
      page_->stop();
    });
    QObject::connect(page_->page(), &QWebEnginePage::loadingChanged, this,
                     [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
    QObject::connect(page_->page(), &QWebEnginePage::renderProcessTerminated, this,
                     [this](QWebEnginePage::RenderProcessTerminationStatus, int code) {
                       rtqt::WebLoadEnd end;
                       end.reason = "the page's process ended with " + std::to_string(code);
                       settle(end);
                     });
  }

  ~EngineView() override {
    // A load still under way is given up with the view.
    waiting_ = false;
    page_->stop();
    delete page_;
  }

  void navigate(const std::string& url) override {
    waiting_ = true;
    started_ = false;
    limit_.start();
    page_->load(QUrl(QString::fromStdString(url)));
  }

 protected:
  // The page's window fills this widget, whatever size the panel is given and when.
  void resizeEvent(QResizeEvent* e) override {
    if (frame_) frame_->setGeometry(QRect(QPoint(0, 0), e->size()));
    rtqt::WebView::resizeEvent(e);
  }

 private:
  // The end of the load that navigate() started; the ends of loads it replaced come before
  // its start and are passed over.
  void loadingChanged(const QWebEngineLoadingInfo& info) {
    if (!waiting_ || info.isErrorPage()) return;
    switch (info.status()) {
      case QWebEngineLoadingInfo::LoadStartedStatus:
        started_ = true;
        return;
      case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (started_) settle({true, 0, false, {}});
        return;
      case QWebEngineLoadingInfo::LoadStoppedStatus:
      case QWebEngineLoadingInfo::LoadFailedStatus: {
        if (!started_) return;
        rtqt::WebLoadEnd end;
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) end.httpStatus = info.errorCode();
        end.reason = info.errorString().toStdString();
        if (end.reason.empty()) end.reason = "the load was stopped";
        settle(end);
        return;
      }
    }
  }

  void settle(const rtqt::WebLoadEnd& end) {
    if (!waiting_) return;
    waiting_ = false;
    limit_.stop();
    if (events_.loadEnded) events_.loadEnded(end);
  }

  rtqt::WebViewEvents events_;
  PlayerGestures gestures_;
  QWidget* frame_;  // the page's own window, embedded in this widget (X11 only)
  PageView* page_;
  QTimer limit_;
  bool waiting_ = false;
  bool started_ = false;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) rtqt::WebView* dwrx_web_view(QWidget* parent,
                                                                              const rtqt::WebViewEvents& events,
                                                                              int timeLimitMs, std::string* error) {
  std::string failure = startEngine();
  rtqt::WebView* view = nullptr;
  if (failure.empty()) view = new EngineView(parent, events, timeLimitMs);
  else if (error) *error = failure;
  // The engine starts with the first view's page.
  return view;
}
