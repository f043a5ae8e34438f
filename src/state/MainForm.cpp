/*
 * Builds the table window in its designed state, before any layout pass or start-up step runs. The
 * constructor binds the timers to the runtime's loop, lets design dress the controls, then
 * attaches the web engine and creates the socket. For control arrays, design sets up member 0
 * first and loads further members after it; arrays with only member 0 here are left for the layout
 * passes to extend. Many controls start hidden and wait for later code to show them.
 */
#include "state/MainForm.h"

MainForm::MainForm(rt::Runtime& rt)
    : rt::Form(rt.forms, "MainForm"),
      TimerBong(rt.loop, 50, "TimerBong"),
      TimerKeepAlive(rt.loop, 5000, "TimerKeepAlive"),
      TimerChat(rt.loop, 800, "TimerChat"),
      TimerShuffle(rt.loop, 300, "TimerShuffle"),
      TimerProp(rt.loop, 50, "TimerProp") {
  design(rt);
  // Both web panels share the runtime's one engine.
  WebBrowser1.setEngine(rt.web);
  WebBrowser2.setEngine(rt.web);
  // Without a network Winsock1 stays null, so code using the socket must allow for that.
  if (rt.network) Winsock1 = rt.network->createSocket();
}

// The window design: places, sizes, pictures and fonts of the controls before any layout.
void MainForm::design(rt::Runtime& rt) {
  const rt::PictureStore& pics = rt.pictures;
  Caption = "dwrx";
  BorderStyle = 0;
  // Form sizes are in twips, 15 to a pixel at 96 dpi, so the window is 1040 by 796 pixels.
  Width = 15600;
  Height = 11940;
  setWindowState(1);  // designed minimised; the start shows it so

  Skin.Visible = false;
  Skin.setPicture(pics.byName("Skin"));
  ImgIcon.Stretch = true;
  ImgIcon.setPicture(pics.byName("icon"));
  lcaption.Caption = "Quorvan麻将";
  lcaption.Width = 3000;
  lcaption.Height = 270;
  // Copies the text set just above, so the two captions agree only while this comes after it.
  TitleCaption.Caption = lcaption.Caption;
  TitleIcon.Stretch = true;
  TitleIcon.Visible = TitleCaption.Visible = TitleMin.Visible = TitleClose.Visible = false;
  lcaption.ForeColor = rt::rgb(255, 255, 255);
  LbMove.BackStyle = 0;
  // Members 1 to 3 hold the normal, hover and pressed pictures of the visible member 0.
  for (auto [a, name] : {std::pair{&ImgClose, "ImgClose"}, std::pair{&ImgMin, "ImgMin"}}) {
    (*a)(0).setPicture(pics.byName(std::string(name) + "1"));
    (*a)(0).Visible = true;
    // Member 1 repeats member 0's picture, which keeps the normal look at hand once member 0 shows
    // the hover or pressed one.
    for (int i = 1; i <= 3; ++i) {
      a->Load(i);
      (*a)(i).Visible = false;
      (*a)(i).setPicture(pics.byName(name + std::to_string(i)));
    }
  }
  SZ_Image(0).Visible = false;

  Pic2.Visible = false;
  Pic2.Picture = pics.byName("Pic2");
  // The surface is 1024 by 768 pixels at 96 dpi. It leaves 120 twips free at the left, right and
  // bottom (120 + 15360 + 120 = 15600) and 300 at the top for the title band.
  Pic1.Move(120, 300, 15360, 11520);
  Pic1.Picture = pics.byName("Pic1");

  // From here on, places and sizes of controls on Pic1 are in pixels, not twips.
  imgLocation.Stretch = true;
  imgLocation.setPicture(pics.byName("imgLocation"));
  imgLocation.Move(632, 654, 394, 39);
  // The phrase buttons show their normal pictures from the start; a hover changes them.
  imgword1.setPicture(pics.byId(500));
  imgword2.setPicture(pics.byId(502));
  Location.Width = 161;
  Location.Height = 25;
  Location.Font.Size = 12;
  Hexel.setPicture(pics.byName("Hexel"));
  Hexel.Move(892, 92);
  HX_Image.Stretch = HXP_Image.Stretch = true;
  HX_Image.Visible = HXP_Image.Visible = false;
  ZhiNan.Stretch = true;
  ZhiNan.Move(16, 88, 80, 79);
  Host.Stretch = true;
  Host.setPicture(pics.byName("Host"));
  // The plaque spans x 16 to 87 and y 192 to 217. Zhuang's box, x 55 to 83 and y 193 to 217, lies
  // inside it, so the two must be moved together.
  Host.Move(16, 192, 71, 25);
  Host.Visible = false;
  // The dealer's wind sits in the light right part of the Host plaque, dark red on it.
  Zhuang.Move(55, 193, 28, 24);
  Zhuang.Alignment = 2;
  Zhuang.Visible = false;
  Zhuang.Font.Size = 12;
  Zhuang.Font.Bold = true;
  Zhuang.ForeColor = rt::rgb(150, 20, 10);
  Bird.setPicture(pics.byName("Bird"));
  Bird.Move(936, 680);
  // This picture and Imgwealth get a size but no place here; the 60 by 28 labels styled below are
  // small enough to fit within their 80 by 29.
  imgBeishu.setPicture(pics.byName("imgBeishu"));
  imgBeishu.Width = 80;
  imgBeishu.Height = 29;
  Imgwealth.setPicture(pics.byName("Imgwealth"));
  Imgwealth.Width = 80;
  Imgwealth.Height = 29;
  for (rt::Label* l : {&lblDifen, &lbwealth}) {
    l->Width = 60;
    l->Height = 28;
    l->Font.Size = 18;
    l->ForeColor = rt::rgb(255, 255, 0);
  }
  lbfont(0).Width = 179;
  lbfont(0).Height = 27;
  lbfont(0).ForeColor = rt::rgb(255, 255, 255);
  lbfont(0).Font.Size = 10.5;
  // Members 1 and 2 must be loaded before the caption loop below addresses them.
  for (int i = 1; i <= 2; ++i) lbfont.Load(i);
  // The table's options: dice doubling, the multiple fixed by the least coins, the coins capped.
  const char* optionCaptions[3] = {"骰子点数加倍", "最少金币定倍数", "个人金币数封顶"};
  for (int i = 0; i <= 2; ++i) lbfont(i).Caption = optionCaptions[i];
  // Unstretched, so the two members show their pictures at natural size.
  imgsezi(0).Stretch = false;
  imgsezi.Load(1);
  Tou(0).Stretch = true;
  Nid(0).Width = 161;
  Nid(0).Height = 25;
  Nid(0).ForeColor = rt::rgb(255, 255, 255);
  Nid(0).Font.Size = 10.5;
  Cash(0).Width = Level(0).Width = 161;
  Cash(0).Height = Level(0).Height = 17;
  Cash(0).ForeColor = Level(0).ForeColor = rt::rgb(255, 255, 128);
  OK(0).Stretch = true;
  OK(0).setPicture(pics.byName("OK"));
  OK(0).Move(0, 0, 41, 49);
  OK(0).Visible = false;
  imgTing(0).Stretch = true;
  imgTing(0).setPicture(pics.byName("imgTing"));
  imgTing(0).Move(0, 0, 30, 30);
  imgTing(0).Visible = false;
  // Together with member 0 this makes four members, 0 to 3.
  for (int i = 1; i <= 3; ++i) imgTing.Load(i);
  MJ_Image(0).Stretch = true;
  MJ_Image(0).Visible = false;
  img_ShangTai(0).Stretch = true;
  img_ShangTai(0).Visible = false;
  Sai_Image(0).Stretch = false;
  Sai_Image(0).Visible = false;
  Sai_Image.Load(1);
  // Stretched to its laid-out size, so on the small table the digits' window stays under Number.
  Time_Img.Stretch = true;
  Time_Img.setPicture(pics.byName("Time_Img"));
  Time_Img.Visible = false;
  Number.Font.Size = 18;
  Number.Font.Bold = true;
  Number.ForeColor = rt::rgb(0, 255, 0);
  Number.Alignment = 2;
  Number.Visible = false;
  Operation(0).Stretch = true;
  Operation(0).Visible = false;
  for (auto* a : {&Chi, &Gang}) {
    (*a)(0).Stretch = true;
    (*a)(0).Visible = false;
  }
  // Counting member 0, Chi ends up with six members, Gang with five and operZ with three.
  for (int i = 1; i <= 5; ++i) Chi.Load(i);
  for (int i = 1; i <= 4; ++i) Gang.Load(i);
  operZ(0).Stretch = true;
  operZ(0).Visible = false;
  for (int i = 1; i <= 2; ++i) operZ.Load(i);
  for (rt::Image* i : {&imgShowHuangGang, &imgHuangGang, &imgBuHuangGang}) i->Visible = false;
  // The picture name carries the member's index, Speak0 to Speak2, so adding a member also needs a
  // picture of that name in the store.
  Speak(0).Stretch = true;
  Speak(0).Visible = false;
  Speak(0).setPicture(pics.byName("Speak0"));
  Speak(0).Width = 120;
  Speak(0).Height = 100;
  for (int i = 1; i <= 2; ++i) {
    Speak.Load(i);
    Speak(i).setPicture(pics.byName("Speak" + std::to_string(i)));
  }
  Words.Visible = false;
  Bank.Stretch = true;
  Bank.Width = 54;
  Bank.Height = 29;
  Bank.Visible = false;
  // The tooltip tells the player that a click opens their item warehouse.
  Bank.ToolTipText = "单击打开您的道具仓库";
  AnNiu(0).Stretch = true;
  Lbchat.BackStyle = 0;
  // The seat-shuffle banner across the middle of the table and its caption centred on it.
  ImgShuffle.Stretch = true;
  ImgShuffle.setPicture(pics.byName("ImgShuffle"));
  ImgShuffle.Width = 752;
  ImgShuffle.Height = 40;
  ImgShuffle.Visible = false;
  // As wide as the banner, so centring the text in the label also centres it on the banner once
  // both share a left edge.
  LblShuffle.Width = 752;
  LblShuffle.Height = 28;
  LblShuffle.Alignment = 2;
  LblShuffle.BackStyle = 0;
  LblShuffle.Font.Size = 14;
  LblShuffle.Font.Bold = true;
  LblShuffle.ForeColor = rt::rgb(255, 230, 140);
  LblShuffle.Visible = false;
  // Sits 2 pixels in from Bird's corner at (936, 680), so moving Bird means moving this panel too.
  WebBrowser1.Move(938, 682, 82, 80);
  WebBrowser1.Visible = false;
  WebBrowser2.Visible = false;
  ImgProp(0).Visible = false;
  LbProp.Visible = false;
  LbProp.Font.Size = 15;
  LbProp.Font.Bold = true;
  Sysmsg(0).Font.Size = 9;
  Sysmsg.Load(1);
  // Member 1's visibility is set outright and does not depend on what Load gives it.
  Sysmsg(1).Visible = true;
  // Limits characters, not bytes: 100 Chinese characters take 300 bytes in UTF-8, more than a
  // whole 272-byte packet, so this limit alone does not make a line fit.
  Chat.MaxLength = 100;
}
