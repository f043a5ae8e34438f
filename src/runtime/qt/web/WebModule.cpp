// The browser of the web panels, on Qt WebEngine (Chromium). Loaded by the Qt backend at the
// first navigation; it is never unloaded, and its views are deleted before the application.
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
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

// The panel's page: what the player follows on it (a link, a new window of its own) opens in
// the player's browser instead, and the panel keeps showing its page.
class PanelPage : public QWebEnginePage {
 public:
  PanelPage(QObject* parent, std::function<void(const std::string&)> openLink, bool isPopup = false)
      : QWebEnginePage(parent), openLink_(std::move(openLink)), isPopup_(isPopup) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
    if (isPopup_) {
      // A window the page opened: only its first address matters.
      if (openLink_ && !url.isEmpty()) openLink_(url.toString().toStdString());
      deleteLater();
      return false;
    }
    if (type == NavigationTypeLinkClicked && isMainFrame) {
      if (openLink_) openLink_(url.toString().toStdString());
      return false;
    }
    return true;
  }
  QWebEnginePage* createWindow(WebWindowType) override { return new PanelPage(this, openLink_, true); }

 private:
  std::function<void(const std::string&)> openLink_;
  bool isPopup_;
};

// The page's widget: a right click that the page did not take opens the menu only when the
// client allows it.
class PageView : public QWebEngineView {
 public:
  PageView(QWidget* parent, std::function<bool()> allowMenu) : QWebEngineView(parent), allowMenu_(std::move(allowMenu)) {}

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (allowMenu_ && allowMenu_()) {
      QWebEngineView::contextMenuEvent(e);
      return;
    }
    e->accept();  // taken here, so no menu of a parent opens either
  }

 private:
  std::function<bool()> allowMenu_;
};

class EngineView : public rtqt::WebView {
 public:
  EngineView(QWidget* parent, const rtqt::WebViewEvents& events, int timeLimitMs)
      : rtqt::WebView(parent), events_(events), page_(new PageView(this, events.contextMenu)) {
    // The page belongs to this widget and goes after the view (a view does not own a page set).
    page_->setPage(new PanelPage(this, events.openLink));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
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
