/*
 * Lays out the window and ties its events to the setup steps; after a failed write FinishSetup
 * returns early, leaving the window open for the button.
 */
#include "Form1.h"

#include "Setup.h"

Form1::Form1(Setup& setup) : rt::Form(setup.rt.forms, "Form1"), setup_(setup) {
  Caption = "Register";
  BorderStyle = 1;
  // The client area; the program places the window.
  Width = 4530;
  Height = 1245;

  lMessage.Move(240, 120, 4095, 375);
  lMessage.Alignment = 2;
  lMessage.Font.Name = "宋体";
  lMessage.Font.Size = 12;
  lMessage.Font.Bold = false;
  lMessage.Font.Charset = 134;

  cmdReg.Move(1080, 720, 2295, 375);
  cmdReg.Caption = "导入注册表";
  // Reaches down to 1200 + 480 = 1680, past the normal height of 1245, so the form must grow to
  // show it.
  lReason.Move(240, 1200, 4095, 480);
  lReason.Alignment = 2;
  lReason.WordWrap = true;
  lReason.Visible = false;

  Activate = [this](int) { FinishSetup(setup_); };
  cmdReg.Click = [this](int) {
    RegisterPath(setup_);
    FinishSetup(setup_);
  };
}

void Form1::Form_Load() {
  lMessage.Caption = std::string(kProductName) + "注册表导入程序";
  RegisterPath(setup_);
}
