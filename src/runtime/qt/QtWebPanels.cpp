#include "runtime/qt/QtWebPanels.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStackedLayout>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <dlfcn.h>

namespace rtqt {

namespace {
// The status of a load given up after the time limit (INET_E_CONNECTION_TIMEOUT).
constexpr int kWebTimedOut = static_cast<int>(0x800C000Bu - 0x100000000ull);

// What the engine says as it loads and starts that is no news to this program: it is loaded
// after the application on purpose (so that a run without pages maps nothing of it), and runs
// without its sandbox as root. Every other message passes on.
QtMessageHandler passOn = nullptr;
void quietStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  for (const char* known : {"initialized from a plugin", "QtWebEngineQuick::initialize() called",
                            "AA_ShareOpenGLContexts must be set", "Sandboxing disabled"})
    if (message.contains(QLatin1String(known))) return;
  if (passOn) passOn(type, context, message);
}

struct QuietStart {
  QuietStart() { passOn = qInstallMessageHandler(quietStart); }
  ~QuietStart() { qInstallMessageHandler(passOn); }
};

// A view goes at once, unless a dialog of its own still runs its modal loop: that dialog lives
// on the loop's stack, under the view. Such a view is hidden and goes once control is back in
// the loop that called this (Qt does not delete it inside the nested one).
void discard(QWidget* view) {
  if (!view) return;
  const QList<QDialog*> dialogs = view->findChildren<QDialog*>();
  if (std::any_of(dialogs.begin(), dialogs.end(), [](QDialog* d) { return d->isVisible(); })) {
    view->hide();
    view->deleteLater();
    return;
  }
  delete view;
}
}  // namespace

QtWebPanels::QtWebPanels(QtLoop& loop, std::string modulePath, int timeLimitMs)
    : loop_(loop), modulePath_(std::move(modulePath)), timeLimitMs_(timeLimitMs), failing_(loop) {}

QtWebPanels::~QtWebPanels() { close(); }

void QtWebPanels::close() {
  for (auto& [panel, e] : panels_) discard(e.view.data());
  panels_.clear();
}

void QtWebPanels::unavailable(const std::string& why) {
  module_ = Module::Failed;
  std::fprintf(stderr, "dwrx: web panels stay hidden: %s\n", why.c_str());
}

bool QtWebPanels::moduleReady() {
  if (module_ == Module::NotLoaded) {
    std::string path = modulePath_;
    if (path.empty()) path = QCoreApplication::applicationDirPath().toStdString() + "/" + kWebModuleFile;
    QuietStart quiet;
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = lib ? dlsym(lib, kWebViewFactory) : nullptr;
    if (!entry) {
      const char* err = dlerror();
      unavailable("cannot load the browser module: " + std::string(err ? err : path));
    } else {
      factory_ = reinterpret_cast<WebViewFactory>(entry);
      module_ = Module::Ready;
    }
  }
  return module_ == Module::Ready;
}

QtWebPanels::PanelView& QtWebPanels::entryOf(rt::WebPanel& panel) {
  PanelView& e = panels_[&panel];
  // A panel of an unloaded form may have left its entry at the same address.
  std::shared_ptr<bool> now = panel.lifetime().lock();
  if (e.alive.lock() != now) {
    discard(e.view.data());
    e = PanelView{};
    e.alive = now;
  }
  return e;
}

void QtWebPanels::navigate(rt::WebPanel& panel, const std::string& url) {
  // Any other address is a page that cannot be loaded, as an unreachable one.
  if (!IsWebAddress(QUrl(QString::fromStdString(url))) || !moduleReady()) {
    failing_.navigate(panel, url);
    return;
  }
  PanelView& e = entryOf(panel);
  e.url = url;
  e.waiting = true;
  if (e.host) load(panel, e);
}

void QtWebPanels::hostMade(rt::WebPanel& panel, QWidget* host) {
  PanelView& e = entryOf(panel);
  e.host = host;
  auto* layout = new QStackedLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  if (e.waiting) load(panel, e);
}

// The page is loaded in the panel's view, made at its first page.
void QtWebPanels::load(rt::WebPanel& panel, PanelView& e) {
  e.waiting = false;
  if (!moduleReady()) {
    failing_.navigate(panel, e.url);
    return;
  }
  if (!e.view || e.view->parentWidget() != e.host) {
    discard(e.view.data());
    WebViewEvents events;
    rt::WebPanel* p = &panel;
    std::weak_ptr<bool> alive = e.alive;
    events.loadEnded = [this, p, alive](const WebLoadEnd& end) { loadEnded(p, alive, end); };
    events.contextMenu = [p, alive] { return !alive.expired() && p->contextMenu(); };
    events.openLink = [this](const std::string& url) { followLink(url); };
    std::string error;
    QuietStart quiet;
    WebView* view = factory_(e.host, events, timeLimitMs_, &error);
    if (!view) {
      unavailable(error);
      failing_.navigate(panel, e.url);
      return;
    }
    e.view = view;
    e.host->layout()->addWidget(view);
  }
  e.view->navigate(e.url);
}

// Only web addresses leave the page for the player's browser: a page cannot make the client
// open a file or start a program by another scheme.
void QtWebPanels::followLink(const std::string& url) {
  if (!IsWebAddress(QUrl(QString::fromStdString(url)))) return;
  loop_.post([this, url] {
    if (openLink) openLink(url);
  });
}

// The panel hears of the end of its load as a later event of its own.
void QtWebPanels::loadEnded(rt::WebPanel* panel, const std::weak_ptr<bool>& alive, const WebLoadEnd& end) {
  loop_.post([panel, alive, end] {
    if (alive.expired()) return;
    if (end.ok) panel->finishNavigation();
    else panel->failNavigation(end.httpStatus > 0 ? end.httpStatus : end.timedOut ? kWebTimedOut : rt::kWebResourceNotFound);
  });
}

}  // namespace rtqt
