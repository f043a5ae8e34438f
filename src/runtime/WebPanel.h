#pragma once
// The web panel: a windowed control that shows one page. Navigate asks the runtime's web engine
// for the page; the engine answers later with the panel's events, as a browser does.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Controls.h"

namespace rt {

class Loop;
class WebPanel;

// The page a panel shows. A handler that returns false refuses the page's context menu.
struct WebDocument {
  std::string URL;
  std::function<bool()> oncontextmenu;
};

// What loads the pages: the backend's engine.
class WebEngine {
 public:
  virtual ~WebEngine() = default;
  virtual void navigate(WebPanel& panel, const std::string& url) = 0;
};

// A runtime without a browser: every navigation fails a moment later, through the loop, as an
// unreachable page would (the panel's own failure path).
class UnavailableWeb : public WebEngine {
 public:
  explicit UnavailableWeb(Loop& loop) : loop_(loop) {}
  void navigate(WebPanel& panel, const std::string& url) override;

 private:
  Loop& loop_;
};

// The headless engine: navigations wait until a test settles them.
class VirtualWeb : public WebEngine {
 public:
  void navigate(WebPanel& panel, const std::string& url) override;
  // The urls asked for, in order, by every panel.
  const std::vector<std::string>& requested() const { return requested_; }

 private:
  std::vector<std::string> requested_;
};

class WebPanel : public Control {
 public:
  WebPanel(Container& parent, std::string name, int index = -1);
  ~WebPanel() override;
  bool windowed() const override { return true; }
  std::unique_ptr<Control> copyAs(int index) const override;

  void setEngine(WebEngine* engine) { engine_ = engine; }
  void Navigate(const std::string& url);
  // The address of the last navigation, and the page shown (empty before the first page).
  const std::string& LocationURL() const { return location_; }
  const std::shared_ptr<WebDocument>& Document() const { return document_; }
  bool busy() const { return pending_; }

  std::function<void(const std::string& url)> DocumentComplete;
  std::function<void(const std::string& url, int status)> NavigateError;
  std::function<void()> DownloadComplete;

  // Called by the engine (and by tests on the headless one). A finished page becomes the
  // document: DownloadComplete, then DocumentComplete. A failed one raises NavigateError, then the
  // browser's own error page completes (DownloadComplete, DocumentComplete) as it does on the
  // original platform. Nothing happens without a navigation waiting.
  void finishNavigation();
  void failNavigation(int status);

  // A right click on the page: true when a context menu opens. The control itself never offers
  // one; the page's handler decides, and a page without a handler shows the browser's menu.
  bool contextMenu() const;

  // Lets a posted answer find out whether the panel still exists.
  std::weak_ptr<bool> lifetime() const { return alive_; }

 private:
  WebPanel(const WebPanel& design);
  void complete(const std::string& url);

  WebEngine* engine_ = nullptr;
  std::string location_;
  bool pending_ = false;
  std::shared_ptr<WebDocument> document_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The status a navigation ends with when the host cannot be reached (INET_E_RESOURCE_NOT_FOUND).
constexpr int kWebResourceNotFound = static_cast<int>(0x800C0005u - 0x100000000ull);

}  // namespace rt
