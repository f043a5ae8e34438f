/*
 * Checks the web panel control by itself, then the two panels the main window builds on it: the
 * advert on Bird and the page under the shuffle picture. With the ordinary test engine a
 * navigation stays open until the test settles it with finishNavigation or failNavigation; the
 * unavailable engine answers with an error once the loop runs. Server packets supply the advert
 * address and the table states, and the panels' visibility, place and stacking order are read
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DispatchFixture.h"
#include "window/LeaveTable.h"
#include "table/WebPanels.h"

using namespace linktest;
using dispatchtest::Desk;

namespace {

// A panel on a bare surface, its events written down in order.
struct Panel {
  // Each member is built on the one before it, so the declaration order must stay: runtime, form,
  // box, panel.
  rt::VirtualRuntime v;
  rt::Form form{v.rt.forms, "F"};
  rt::PictureBox box{form, "box"};
  rt::WebPanel panel{box, "web"};
  std::vector<std::string> events;
  // The engine comes from a host outside the struct, so the host and its loop outlive the panel.
  // The handlers capture this, so a Panel must not be copied or moved.
  explicit Panel(rt::WebEngine* engine) {
    panel.setEngine(engine);
    panel.DocumentComplete = [this](const std::string& url) { events.push_back("document " + url); };
    panel.NavigateError = [this](const std::string& url, int status) {
      events.push_back("error " + url + " " + std::to_string(status));
    };
    panel.DownloadComplete = [this] { events.push_back("download"); };
  }
};

Packet272 LoginWithAdvert(const std::string& ad) {
  Packet272 p = ServerPacket(18, 0, {3, 4, 0, 1});
  // The address starts at byte 16, behind the header. The packet has 272 bytes, so at most 256
  // fit.
  for (std::size_t i = 0; i < ad.size(); ++i) p[16 + i] = static_cast<std::uint8_t>(ad[i]);
  return p;
}

}  // namespace

TEST(WebPanel, ANavigationWaitsForTheEngineAndSettlesOnce) {
  rt::VirtualRuntime host;
  Panel p(&host.web);
  EXPECT_TRUE(p.panel.windowed());
  EXPECT_TRUE(p.panel.contextMenu());  // no page yet: nothing refuses the menu
  p.panel.Navigate("http://a.example/x");
  EXPECT_EQ(host.web.requested(), (std::vector<std::string>{"http://a.example/x"}));
  EXPECT_TRUE(p.panel.busy());
  EXPECT_TRUE(p.events.empty());
  p.panel.finishNavigation();
  // The first outcome settles the navigation: neither a second finish nor a late failure may raise
  // another event.
  p.panel.finishNavigation();
  p.panel.failNavigation(404);
  EXPECT_EQ(p.events, (std::vector<std::string>{"download", "document http://a.example/x"}));
  ASSERT_TRUE(p.panel.Document());
  EXPECT_EQ(p.panel.Document()->URL, "http://a.example/x");

  // A failure reports the address asked for, then the browser's own error page completes.
  p.events.clear();
  p.panel.Navigate("http://down.example/");
  p.panel.failNavigation(rt::kWebResourceNotFound);
  EXPECT_EQ(p.events, (std::vector<std::string>{"error http://down.example/ " + std::to_string(rt::kWebResourceNotFound),
                                                "download", "document about:neterror"}));
  // The error page becomes the document, but the location stays the address that was asked for.
  EXPECT_EQ(p.panel.LocationURL(), "http://down.example/");
}

TEST(WebPanel, WithoutABrowserEveryNavigationFailsThroughTheLoop) {
  rt::VirtualRuntime host;
  {
    Panel p(&host.rt.unavailableWeb);
    p.panel.Navigate("http://a.example/");
    EXPECT_TRUE(p.events.empty());  // not inside Navigate
    host.loop.runForMs(20);
    ASSERT_FALSE(p.events.empty());
    // Compares only the start of the entry, so the status number is left open.
    EXPECT_EQ(p.events[0].rfind("error http://a.example/ ", 0), 0u);
    // Left unanswered on purpose: the answer is still due when p is destroyed, and the handlers
    // would then write into a dead events list.
    p.panel.Navigate("http://b.example/");
  }
  // The panel went away before its answer: the answer is dropped.
  host.loop.runForMs(20);
}

TEST(AdvertPanel, TheLayoutPlacesItOnBirdHidden) {
  for (float scale : {1.0f, 0.78125f}) {
    Desk d(scale);
    rt::WebPanel& w = d.m.WebBrowser1;
    EXPECT_FALSE(w.Visible) << scale;
    // The inset of 2 is the same at both scales; only the width and height are scaled.
    EXPECT_DOUBLE_EQ(w.Left, d.m.Bird.Left + 2) << scale;
    EXPECT_DOUBLE_EQ(w.Top, d.m.Bird.Top + 2) << scale;
    EXPECT_DOUBLE_EQ(w.Width, 82 * d.c.win.ScaleX) << scale;
    EXPECT_DOUBLE_EQ(w.Height, 80 * d.c.win.ScaleY) << scale;
  }
}

TEST(AdvertPanel, TheLoginAnswerShowsItAndTheLoadedPageComesToTheFrontOnBird) {
  Desk d;
  rt::WebPanel& w = d.m.WebBrowser1;
  d.send(LoginWithAdvert("http://ads.example/p"));
  EXPECT_EQ(w.LocationURL(), "http://ads.example/p");
  EXPECT_TRUE(w.Visible);
  // Something moved it and another windowed control went in front meanwhile.
  w.Move(0, 0);
  // Puts Chat in front, so that the check below proves the loaded page raises the panel again. The
  // last windowed child is the front one.
  d.m.Chat.ZOrder(0);
  w.finishNavigation();
  EXPECT_TRUE(w.Visible);
  EXPECT_DOUBLE_EQ(w.Left, d.m.Bird.Left + 2);
  EXPECT_DOUBLE_EQ(w.Top, d.m.Bird.Top + 2);
  EXPECT_EQ(d.m.Pic1.windowedChildren().back(), &w);
  EXPECT_FALSE(w.contextMenu());
  EXPECT_EQ(d.c.win.AdPanelFailed, 0);
}

TEST(AdvertPanel, AnUnreachableAddressHidesItForTheRestOfTheRun) {
  Desk d;
  rt::WebPanel& w = d.m.WebBrowser1;
  d.send(LoginWithAdvert("http://nowhere.example/"));
  w.failNavigation(rt::kWebResourceNotFound);  // the error page completes too
  // The completion of the error page follows the failure and must not bring the panel back.
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(d.c.win.AdPanelFailed, -1);
  // A later login answer with a page that loads.
  d.send(LoginWithAdvert("http://ads.example/p"));
  // The new address is still navigated to; it is only the showing that AdPanelFailed prevents.
  EXPECT_EQ(w.LocationURL(), "http://ads.example/p");
  EXPECT_FALSE(w.Visible);
  w.finishNavigation();
  EXPECT_FALSE(w.Visible);
}

TEST(AdvertPanel, WithoutABrowserItNeverShowsOnceTheLoopRuns) {
  TestClient t;
  // Set up without Desk so that the engine can be replaced before the layout and the advert
  // functions run.
  t.v.rt.web = &t.v.rt.unavailableWeb;
  Client& c = t.c;
  c.main();
  LayoutTable(c);
  LayoutTablePanels(c);
  ShowAdvertPanel(c, "http://ads.example/p");
  // The failure arrives through the loop, so the panel's state is settled only after this run.
  t.loop().runForMs(20);
  EXPECT_FALSE(c.main().WebBrowser1.Visible);
  EXPECT_EQ(c.win.AdPanelFailed, -1);
}

TEST(ShufflePanel, TheRandomSeatStateShowsThePageUnderTheShufflePicture) {
  Desk d;
  d.seated(1);
  d.send(LoginWithAdvert("http://ads.example/p"));
  rt::WebPanel& w = d.m.WebBrowser2;
  EXPECT_FALSE(w.Visible);
  d.send(ServerPacket(16, 2, {0, 2, 0, 2}));  // the dealer message arms the next state
  d.send(ServerPacket(16, 0, {0, 1, 1, 0}));
  ASSERT_TRUE(d.m.ImgShuffle.Visible);
  EXPECT_TRUE(w.Visible);
  // The shuffle page uses the address from the login answer with .gamead appended.
  EXPECT_EQ(w.LocationURL(), "http://ads.example/p.gamead");
  EXPECT_DOUBLE_EQ(w.Left, d.m.ImgShuffle.Left);
  EXPECT_DOUBLE_EQ(w.Top, d.m.ImgShuffle.Top + d.m.ImgShuffle.Height);
  EXPECT_DOUBLE_EQ(w.Width, d.m.ImgShuffle.Width);
  EXPECT_DOUBLE_EQ(w.Height, 2 * d.m.ImgShuffle.Height);
  EXPECT_EQ(d.m.Pic1.windowedChildren().back(), &w);

  // The page loaded: a right click opens no menu.
  w.finishNavigation();
  EXPECT_EQ(d.c.win.M_Dom2, w.Document());
  EXPECT_FALSE(w.contextMenu());
  // A page that cannot be loaded hides the panel.
  w.Navigate("http://ads.example/p.gamead");
  w.failNavigation(404);
  EXPECT_FALSE(w.Visible);
  EXPECT_FALSE(w.contextMenu());  // the error page is bound as well
}

TEST(ShufflePanel, LeavingTheSeatShuffleHidesIt) {
  Desk d;
  d.seated(1);
  ShowShufflePanel(d.c);
  // Makes sure the panel was showing, or the check after LeaveTable would prove nothing.
  ASSERT_TRUE(d.m.WebBrowser2.Visible);
  LeaveTable(d.c);
  EXPECT_FALSE(d.m.WebBrowser2.Visible);
}
