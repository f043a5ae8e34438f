#pragma once
// The table window: the table surface Pic1 with every table control on it, the controls of the
// window outside it, the socket and the link timers. Member 0 of each control array belongs to
// the design; the layout passes load the others.
#include <functional>
#include <memory>
#include <vector>

#include "runtime/Runtime.h"

class MainForm : public rt::Form {
 public:
  explicit MainForm(rt::Runtime& rt);

  // The load and unload steps (the start and the stop of the table), set by the client.
  std::function<void()> LoadStep, UnloadStep;
  void Form_Load() override {
    if (LoadStep) LoadStep();
  }
  void Form_Unload() override {
    if (UnloadStep) UnloadStep();
  }

  // Outside the table surface (twips).
  rt::Image Skin{*this, "Skin"};
  rt::Image ImgIcon{*this, "ImgIcon"};
  rt::Label lcaption{*this, "lcaption"};
  rt::Label LbMove{*this, "LbMove"};
  rt::ControlArray<rt::Image> ImgClose{*this, "ImgClose"};
  rt::ControlArray<rt::Image> ImgMin{*this, "ImgMin"};
  rt::ControlArray<rt::Image> SZ_Image{*this, "SZ_Image"};
  rt::PictureBox Pic2{*this, "Pic2"};
  rt::PictureBox Pic1{*this, "Pic1"};

  // On the table surface (pixels), back to front as designed.
  rt::Image imgLocation{Pic1, "imgLocation"};
  rt::Label Location{Pic1, "Location"};
  rt::Image imgword1{Pic1, "imgword1"};
  rt::Image imgword2{Pic1, "imgword2"};
  rt::Image Hexel{Pic1, "Hexel"};
  rt::Image HX_Image{Pic1, "HX_Image"};
  rt::Image HXP_Image{Pic1, "HXP_Image"};
  rt::Image ZhiNan{Pic1, "ZhiNan"};
  rt::Image Host{Pic1, "Host"};
  rt::Label Zhuang{Pic1, "Zhuang"};
  rt::Image Bird{Pic1, "Bird"};
  rt::Image imgBeishu{Pic1, "imgBeishu"};
  rt::Label lblDifen{Pic1, "lblDifen"};
  rt::Image Imgwealth{Pic1, "Imgwealth"};
  rt::Label lbwealth{Pic1, "lbwealth"};
  rt::ControlArray<rt::Label> lbfont{Pic1, "lbfont"};
  rt::ControlArray<rt::Image> imgsezi{Pic1, "imgsezi"};
  rt::ControlArray<rt::Image> Tou{Pic1, "Tou"};
  rt::ControlArray<rt::Label> Nid{Pic1, "Nid"};
  rt::ControlArray<rt::Label> Cash{Pic1, "Cash"};
  rt::ControlArray<rt::Label> Level{Pic1, "Level"};
  rt::ControlArray<rt::Image> OK{Pic1, "OK"};
  rt::ControlArray<rt::Image> imgTing{Pic1, "imgTing"};
  rt::ControlArray<rt::Image> MJ_Image{Pic1, "MJ_Image"};
  rt::ControlArray<rt::Image> img_ShangTai{Pic1, "img_ShangTai"};
  rt::ControlArray<rt::Image> Sai_Image{Pic1, "Sai_Image"};
  rt::Image Time_Img{Pic1, "Time_Img"};
  rt::Label Number{Pic1, "Number"};
  rt::ControlArray<rt::Image> Operation{Pic1, "Operation"};
  rt::ControlArray<rt::Image> Chi{Pic1, "Chi"};
  rt::ControlArray<rt::Image> Gang{Pic1, "Gang"};
  rt::ControlArray<rt::Image> operZ{Pic1, "operZ"};
  rt::Image imgShowHuangGang{Pic1, "imgShowHuangGang"};
  rt::Image imgHuangGang{Pic1, "imgHuangGang"};
  rt::Image imgBuHuangGang{Pic1, "imgBuHuangGang"};
  rt::ControlArray<rt::Image> Speak{Pic1, "Speak"};
  rt::Image Words{Pic1, "Words"};
  rt::Image Bank{Pic1, "Bank"};
  rt::ControlArray<rt::Image> AnNiu{Pic1, "AnNiu"};
  rt::Label Lbchat{Pic1, "Lbchat"};
  rt::Image ImgShuffle{Pic1, "ImgShuffle"};
  rt::Label LblShuffle{Pic1, "LblShuffle"};
  rt::ControlArray<rt::Image> ImgProp{Pic1, "ImgProp"};
  rt::Label LbProp{Pic1, "LbProp"};
  // The title bar's icon, caption and buttons on the table's top edge: shown when the window is
  // framed but its screen is too low for the title band, which the table then covers.
  rt::Image TitleIcon{Pic1, "TitleIcon"};
  rt::Label TitleCaption{Pic1, "TitleCaption"};
  rt::Image TitleMin{Pic1, "TitleMin"};
  rt::Image TitleClose{Pic1, "TitleClose"};
  // Windowed controls of the table surface.
  rt::ControlArray<rt::ListBox> Sysmsg{Pic1, "Sysmsg"};
  rt::TextBox Chat{Pic1, "Chat"};
  rt::WebPanel WebBrowser1{Pic1, "WebBrowser1"};  // the advert panel on Bird
  rt::WebPanel WebBrowser2{Pic1, "WebBrowser2"};  // the seat-shuffle page

  // The link timers.
  rt::Timer TimerBong;
  rt::Timer TimerKeepAlive;
  rt::Timer TimerChat;
  rt::Timer TimerShuffle;
  rt::Timer TimerProp;

  // The server socket (absent when the runtime has no network).
  std::unique_ptr<rt::Socket> Winsock1;

  // Width and height of the table surface in pixels (Pic1 is placed in the form's twips).
  double tableWidth() const { return Pic1.Width * Pic1.container().pixelsPerUnit(); }
  double tableHeight() const { return Pic1.Height * Pic1.container().pixelsPerUnit(); }

 private:
  void design(rt::Runtime& rt);
};
