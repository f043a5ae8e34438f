#pragma once
// The web panels' browser as the Qt backend sees it. The browser lives in a module of its own,
// dwrx-web.so beside the program, loaded with dlopen at the first navigation, so that a run that
// never shows a page maps nothing of the browser engine. The module makes one WebView per panel:
// a child widget that fills its parent, loads pages and tells how each load ended.
#include <QUrl>
#include <QWidget>
#include <functional>
#include <string>

namespace rtqt {

// How a load ended.
struct WebLoadEnd {
  bool ok = false;
  int httpStatus = 0;     // the server's error status (404, 500, ...), 0 when none answered
  bool timedOut = false;  // no answer within the view's time limit; the load was stopped
  std::string reason;     // the engine's words, for a failed load
};

struct WebViewEvents {
  // Every navigation started by navigate() ends with exactly one call, later, from the event loop.
  std::function<void(const WebLoadEnd&)> loadEnded;
  // A right click on the page that the page itself did not take: true lets the menu open.
  std::function<bool()> contextMenu;
  // A link the player followed on the page, or a window the page opened on the player's click:
  // the address goes to the player's own browser, and the panel keeps its page.
  std::function<void(const std::string& url)> openLink;
};

// The addresses the panels load and hand to the player's browser: web addresses only. A file,
// a script, inline data or the source view of a page is no page of the server's.
inline bool IsWebAddress(const QUrl& url) {
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

class WebView : public QWidget {
 public:
  using QWidget::QWidget;
  ~WebView() override = default;
  virtual void navigate(const std::string& url) = 0;
};

// The module's entry point, exported as "dwrx_web_view": a view as a child of parent, or nullptr
// with the reason in *error when the engine cannot start.
using WebViewFactory = WebView* (*)(QWidget* parent, const WebViewEvents& events, int timeLimitMs,
                                    std::string* error);
inline constexpr const char* kWebModuleFile = "dwrx-web.so";
inline constexpr const char* kWebViewFactory = "dwrx_web_view";

}  // namespace rtqt
