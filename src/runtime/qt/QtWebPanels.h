#pragma once
// The web panels' engine on the Qt backend. Each panel's page is a WebView of the browser
// module (WebView.h) inside the panel's widget, which QtForms places, stacks and shows like any
// windowed control. The module is loaded at the first navigation; where it or its engine cannot
// start, every navigation fails as an unreachable page does, after one line on stderr.
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "runtime/WebPanel.h"
#include "runtime/qt/QtLoop.h"
#include "runtime/qt/WebView.h"

namespace rtqt {

class QtWebPanels : public rt::WebEngine {
 public:
  // How long a page may take before its load is given up.
  static constexpr int kTimeLimitMs = 20000;

  // modulePath: the browser module (empty: dwrx-web.so beside the program).
  explicit QtWebPanels(QtLoop& loop, std::string modulePath = {}, int timeLimitMs = kTimeLimitMs);
  ~QtWebPanels() override;
  QtWebPanels(const QtWebPanels&) = delete;
  QtWebPanels& operator=(const QtWebPanels&) = delete;

  void navigate(rt::WebPanel& panel, const std::string& url) override;
  // QtForms made the widget that shows the panel (again, after its form was loaded anew).
  void hostMade(rt::WebPanel& panel, QWidget* host);
  // Opens an address in the player's browser (the links the player follows on a page).
  std::function<void(const std::string& url)> openLink;

  // Deletes every page view: the program ends. The engine must not outlive the application
  // with a view still open; the module itself stays loaded.
  void close();

 private:
  struct PanelView {
    std::weak_ptr<bool> alive;  // the panel's lifetime
    QPointer<QWidget> host;
    QPointer<WebView> view;
    std::string url;      // the navigation that waits for a host
    bool waiting = false;
  };
  PanelView& entryOf(rt::WebPanel& panel);
  bool moduleReady();
  void load(rt::WebPanel& panel, PanelView& e);
  void loadEnded(rt::WebPanel* panel, const std::weak_ptr<bool>& alive, const WebLoadEnd& end);
  void unavailable(const std::string& why);
  void followLink(const std::string& url);

  QtLoop& loop_;
  std::string modulePath_;
  int timeLimitMs_;
  rt::UnavailableWeb failing_;
  enum class Module { NotLoaded, Ready, Failed } module_ = Module::NotLoaded;
  WebViewFactory factory_ = nullptr;
  std::map<rt::WebPanel*, PanelView> panels_;
};

}  // namespace rtqt
