#pragma once
// The setup program's one window: the program's message and the button that writes the key
// again after a failed try.
#include <cstdint>
#include <functional>

#include "runtime/Runtime.h"

struct Setup;

class Form1 : public rt::Form {
 public:
  explicit Form1(Setup& setup);

  // Sets the message and writes the key; each activation finishes the setup when that worked.
  void Form_Load() override;
  void Form_Unload() override {
    if (UnloadStep) UnloadStep();
  }
  // Set by the program: what the window system does when the window closes.
  std::function<void()> UnloadStep;

  rt::Label lMessage{*this, "lMessage"};
  rt::CommandButton cmdReg{*this, "cmdReg"};
  // Below the button after a failed write: which store could not be written, and why.
  rt::Label lReason{*this, "lReason"};

  // Failed steps of the last write of the key.
  std::int16_t RegisterErrors = 0;

 private:
  Setup& setup_;
};
