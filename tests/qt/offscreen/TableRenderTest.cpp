// A dealt table drawn by the real backend at both scales: the client starts as from the hall
// (on recorded services, offscreen), then a hand is set up through its own operations.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>

#include "state/Client.h"
#include "runtime/Input.h"
#include "moves/DealDraw.h"
#include "moves/DiscardDisplay.h"
#include "runtime/qt/QtForms.h"
#include "runtime/qt/QtLoop.h"
#include "support/QtTestApp.h"
#include "moves/MoveHelpers.h"
#include "table/HandResets.h"
#include "table/HandSort.h"
#include "table/PictureTables.h"
#include "table/SeatDraw.h"
#include "table/TableClear.h"
#include "table/TileModel.h"
#include "table/WallBuild.h"

namespace {

// The application exists before the loop's timers.
struct AppFirst {
  AppFirst() { qttest::app(); }
};

struct TableScreen : AppFirst {
  TableScreen(int width, int height) {
    services.screenW = width;
    services.screenH = height;
    services.command = "tester$secret$127.0.0.1$5000$北京 朝阳$7$$0$$$0$$$0$0$";  // mode 7: no connection
    hall.open("Pelmora");
    sound.hasDevice = false;
  }

  rtqt::QtLoop loop;
  rt::VirtualServices services;
  rt::VirtualSound sound;
  rt::VirtualHall hall;
  rt::PictureStore pictures;
  rt::Runtime rt{loop, services, sound, hall, nullptr, pictures};
  rtqt::QtForms forms{rt, loop};
  Client c{rt};

  PlayerRecord& seat(int p) { return c.table.Players[p]; }
  void draw(int p, std::int16_t tile) {
    std::array<std::int16_t, 4> v{0, 0, 0, tile};
    DealTiles(c, seat(p).SeatBit, 1, v);
  }

  // Own seat index 2; the right-hand player deals; three rounds of four, the single draws, then
  // a few discards around the table until the own seat has drawn its fourteenth tile.
  void playDeal() {
    MainForm& m = c.main();
    for (int p = 0; p < 4; ++p) seat(p).SeatBit = IndexToFlag(static_cast<std::uint8_t>((2 - p) & 3));
    const char* names[] = {"我自己", "西门吹雪", "南山老翁", "东方不败"};
    for (int p = 0; p < 4; ++p) {
      m.Nid(p).Caption = names[p];
      m.Cash(p).Caption = std::to_string(1200 + 350 * p) + "金币";
      LoadGifPicture(c, std::stoi(c.table.pics.AvatarPictureIds[static_cast<std::size_t>(p * 3)]), "GIF", m.Tou(p));
    }
    ShowCompass(c);
    ResetTableGeometry(c);
    ClearTable(c);
    ResetPlayers(c);
    ClearTable(c);
    BuildWall(c);
    const int dealer = 3;
    seat(dealer).IsDealer = -1;
    c.table.WallFront = 20;
    c.table.WallBack = (20 + 134) % 136;
    const std::vector<std::int16_t> own = {"1m"_t, "2m"_t, "3m"_t, "5s"_t, "5s"_t, "6s"_t, "7p"_t,
                                           "8p"_t, "9p"_t, "E"_t, "E"_t, "Rd"_t, "Gd"_t, "4m"_t};
    int ownIndex = FlagToIndex(seat(0).SeatBit);
    for (int r = 0; r < 3; ++r)
      for (int j = 0; j < 4; ++j) {
        std::array<std::int16_t, 4> v{};
        for (int n = 0; n < 4; ++n) v[static_cast<std::size_t>(n)] = own[static_cast<std::size_t>(4 * r + n)];
        DealTiles(c, IndexToFlag(static_cast<std::uint8_t>((ownIndex + j) % 4)), 4, v);
      }
    for (int n = 0; n < 4; ++n) {
      int p = (dealer - n + 4) % 4;
      draw(p, p == 0 ? own[12] : "1p"_t);
    }
    draw(dealer, "1p"_t);
    // Discards: each player in turn, the next one draws; the own seat throws what it drew.
    const std::int16_t discards[] = {"Wd"_t, "9s"_t, "3p"_t, "S"_t, "7m"_t, "1s"_t, "N"_t, "6p"_t, "9m"_t, "W"_t, "8s"_t};
    const std::int16_t ownDraws[] = {"4m"_t, 0x19, "5m"_t, "4p"_t};
    int p = dealer, ownTurn = 0;
    for (std::int16_t tile : discards) {
      if (p == 0) discardOwn(ownDraws[ownTurn - 1]);
      else ShowDiscard(c, seat(p).SeatBit, tile);
      p = (p + 3) % 4;
      draw(p, p == 0 ? ownDraws[ownTurn++] : "1p"_t);
    }
    m.setWindowState(0);
  }

  // The own tile click as the tile picking does it: the tile to the table centre, the gap
  // closed and the hand sorted, then the discard shown.
  void discardOwn(std::int16_t tile) {
    MainForm& m = c.main();
    TableState& tb = c.table;
    PlayerRecord& r = seat(0);
    int k = -1;
    for (int i = r.HandStart; i < r.HandStart + r.HandCount && k < 0; ++i)
      if (r.Slots[i].Tile == tile) k = i;
    ASSERT_GE(k, 0);
    tb.SideTileWidth[0] = ScaledX(c, 36);
    tb.SideTileHeight[0] = ScaledY(c, 50);
    std::int16_t image = r.Slots[k].Image;
    rt::Image& img = m.MJ_Image(image);
    img.Move((m.tableWidth() - img.Width) / 2, (m.tableHeight() - img.Height) / 2, tb.SideTileWidth[0],
             tb.SideTileHeight[0]);
    ShowTile(c, image, static_cast<std::int16_t>(PictureIndexOf(0, tile)));
    img.ZOrder(1);
    tb.LastDiscardImage = image;
    tb.LastDiscardSeat = 0;
    double w = ScaledX(c, 48);
    for (int i = k; i < r.HandStart + r.HandCount - 1; ++i) {
      r.Slots[i] = r.Slots[i + 1];
      m.MJ_Image(r.Slots[i].Image).Move(r.HandX + w * i, r.HandY);
    }
    SortHand(c, 0, static_cast<std::int16_t>(r.HandCount - 1));
    --r.HandCount;
    ShowDiscard(c, seat(0).SeatBit, tile);
  }

  // Every tile of the own hand shows its own picture where the model puts it: the rendered
  // pixels at a few points of its rectangle match the picture scaled to that rectangle.
  void expectOwnHandDrawn(const QImage& img) {
    MainForm& m = c.main();
    const PlayerRecord& r = seat(0);
    ASSERT_EQ(r.HandCount, 14);
    for (int i = r.HandStart; i < r.HandStart + r.HandCount; ++i) {
      const rt::Image& tile = m.MJ_Image(r.Slots[i].Image);
      ASSERT_TRUE(tile.Visible);
      double x, y, w, h;
      rt::Input::formRect(tile, x, y, w, h);
      QImage expect = forms.image(tile.picture()).scaled(static_cast<int>(w), static_cast<int>(h), Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation);
      for (auto [fx, fy] : {std::pair{0.5, 0.5}, std::pair{0.3, 0.7}, std::pair{0.7, 0.3}}) {
        QColor want = expect.pixelColor(static_cast<int>(w * fx), static_cast<int>(h * fy));
        QColor got = img.pixelColor(static_cast<int>(x + w * fx), static_cast<int>(y + h * fy));
        EXPECT_NEAR(got.red(), want.red(), 60) << "tile " << i;
        EXPECT_NEAR(got.green(), want.green(), 60) << "tile " << i;
        EXPECT_NEAR(got.blue(), want.blue(), 60) << "tile " << i;
      }
    }
  }

  QImage shot(const std::string& name) {
    QImage img = forms.render(c.main());
    const char* dir = std::getenv("DWRX_SCREENSHOTS");
    QString path = QDir(dir ? dir : QDir::tempPath()).filePath(QString::fromStdString(name));
    img.save(path);
    return img;
  }
};

TEST(TableRenderTest, ADealtTableAtTheFullScale) {
  TableScreen s(1024, 768);
  s.c.main();
  ASSERT_EQ(s.c.win.ScaleX, 1.0f);
  s.playDeal();
  QImage img = s.shot("dwrx-table-1024x768.png");
  EXPECT_EQ(img.size(), QSize(1024, 768));
  s.expectOwnHandDrawn(img);
}

TEST(TableRenderTest, ADealtTableAtTheSmallScale) {
  TableScreen s(800, 600);
  s.c.main();
  ASSERT_EQ(s.c.win.ScaleX, 0.78125f);
  s.playDeal();
  QImage img = s.shot("dwrx-table-800x600.png");
  EXPECT_EQ(img.size(), QSize(800, 600));
  s.expectOwnHandDrawn(img);
}

TEST(TableRenderTest, OnALargeScreenTheTableSitsInItsSkinnedFrame) {
  TableScreen s(1280, 1024);
  s.c.main();
  ASSERT_EQ(s.c.win.ScaleX, 1.0f);
  s.playDeal();
  QImage img = s.shot("dwrx-table-1280x1024.png");
  EXPECT_EQ(img.size(), QSize(1040, 796));
  MainForm& m = s.c.main();
  EXPECT_DOUBLE_EQ(m.Pic1.Left, 120);  // the table at (8, 20) pixels inside the window
  EXPECT_DOUBLE_EQ(m.Pic1.Top, 300);
  // Around the table the window's own surface shows (the skin is painted on it).
  EXPECT_NE(img.pixel(3, 3), img.pixel(8 + 3, 20 + 3));
  s.expectOwnHandDrawn(img);  // places include the table's offset in the window
}

}  // namespace
