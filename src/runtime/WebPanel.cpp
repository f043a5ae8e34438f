/*
 * Tracks one navigation at a time: Navigate marks it pending and asks the engine, and the engine's
 * answer settles it and raises the events. The pending mark is a flag, not a count, so after two
 * quick calls the first answer settles the newer address and the second does nothing.
 */
#include "runtime/WebPanel.h"

#include "runtime/Loop.h"

namespace rt {

void UnavailableWeb::navigate(WebPanel& panel, const std::string& url) {
  (void)url;
  std::weak_ptr<bool> alive = panel.lifetime();
  WebPanel* p = &panel;
  loop_.post([alive, p] {
    // The panel may be gone by the time the loop runs this, so the pointer is used only after the
    // check.
    if (alive.expired()) return;
    p->failNavigation(kWebResourceNotFound);
  });
}

void VirtualWeb::navigate(WebPanel& panel, const std::string& url) {
  (void)panel;
  requested_.push_back(url);
}

WebPanel::WebPanel(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {}

WebPanel::~WebPanel() = default;

// The address, pending mark and page are not copied, and the copy gets its own lifetime token.
WebPanel::WebPanel(const WebPanel& d)
    : Control(d), DocumentComplete(d.DocumentComplete), NavigateError(d.NavigateError),
      DownloadComplete(d.DownloadComplete), engine_(d.engine_) {}

std::unique_ptr<Control> WebPanel::copyAs(int index) const {
  auto* fresh = new WebPanel(*this);
  fresh->Index = index;
  return std::unique_ptr<Control>(fresh);
}

void WebPanel::Navigate(const std::string& url) {
  location_ = url;
  // Set before the engine is called, so an engine may answer at once.
  pending_ = true;
  if (engine_) engine_->navigate(*this, url);
}

void WebPanel::complete(const std::string& url) {
  // A new document for each page, so a context menu handler must be set again after every load.
  document_ = std::make_shared<WebDocument>();
  document_->URL = url;
  if (DownloadComplete) DownloadComplete();
  if (DocumentComplete) DocumentComplete(url);
}

void WebPanel::finishNavigation() {
  if (!pending_) return;
  // Cleared before the events, so that a handler can start the next navigation.
  pending_ = false;
  complete(location_);
}

void WebPanel::failNavigation(int status) {
  if (!pending_) return;
  pending_ = false;
  // A copy, because the handler may call Navigate and change location_.
  std::string url = location_;
  if (NavigateError) NavigateError(url, status);
  complete("about:neterror");
}

bool WebPanel::contextMenu() const {
  if (!document_ || !document_->oncontextmenu) return true;
  return document_->oncontextmenu();
}

}  // namespace rt
