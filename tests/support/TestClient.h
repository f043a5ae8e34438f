#pragma once
// A fresh client on the headless runtime, for tests.
#include <memory>

#include "state/Client.h"
#include "window/VosSetForm.h"
#include "window/InformationForm.h"
#include "window/SpeechBubble.h"
#include "settlement/HeroForm.h"
#include "window/HuifuForm.h"
#include "window/TalkForm.h"
#include "settlement/ScoreForm.h"
#include "window/frmExit.h"
#include "window/frmOtherExit.h"
#include "window/frmReconnect.h"
#include "runtime/Runtime.h"

struct TestClient {
  // scale 1.0 for the 1024 x 768 table, 0.78125 for the small screen.
  explicit TestClient(float scale = 1.0f);

  rt::VirtualRuntime v;
  Client c{v.rt};

  MainForm& main() { return c.main(); }
  rt::VirtualLoop& loop() { return v.loop; }
};
