#pragma once
// The client: every program-wide state of the table client, the forms and the runtime
// services, owned by one object. The code of every layer takes it by reference.
#include <array>
#include <functional>
#include <memory>

#include "state/ItemsState.h"
#include "state/LinkState.h"
#include "state/MainForm.h"
#include "state/MovesState.h"
#include "state/SettlementState.h"
#include "state/TableState.h"
#include "state/WindowState.h"
#include "runtime/Runtime.h"

// The dialogs and boards belong to the layers that show them; the Client holds them by
// declaration, and app/Client.cpp, which builds them, knows them whole.
class frmReconnect;
class frmOtherExit;
class frmExit;
class ScoreForm;
class TalkForm;
class HuifuForm;
class HeroForm;
class SpeakBubbleForm;
class InformationForm;
class VosSetForm;

// The few calls a lower layer makes to a higher one, as narrow hooks that app/Client.cpp sets
// when it builds the Client: the lower layer says what happened, the layer that owns the
// display decides what it shows.
struct UpwardCalls {
  // wire -> dispatch: a chat packet was decoded (an item message or a chat line).
  std::function<void(const Packet272&)> ChatPacketArrived;
  // moves -> settlement: the first win of the hand colours the scoreboard's names.
  std::function<void(int winner)> ColourScoreboardNames;
  // settlement -> window: the scoreboard's boss key unloads the chat windows and the card.
  std::function<void()> UnloadChatWindows;
  // wire -> window: a SOCKS5 exchange failed (the reconnection or the hall takes it up).
  std::function<void(const char* message)> ProxyExchangeFailed;
};

struct Client {
  explicit Client(rt::Runtime& runtime);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  rt::Runtime& rt;
  TableState table;
  MovesState moves;
  LinkState link;
  WindowState win;
  SettlementState settle;
  ItemsState items;
  UpwardCalls hooks;

  rt::FormRef<::MainForm> MainForm;
  rt::FormRef<::frmReconnect> frmReconnect;
  rt::FormRef<::frmOtherExit> frmOtherExit;
  rt::FormRef<::frmExit> frmExit;
  rt::FormRef<ScoreForm> Score;
  rt::FormRef<TalkForm> Talk;
  rt::FormRef<HuifuForm> huifu;
  rt::FormRef<HeroForm> Hero;
  // The speech-bubble windows by relative seat, created on first use.
  std::array<std::unique_ptr<SpeakBubbleForm>, 4> SpeakBoxes;
  rt::FormRef<InformationForm> Information;
  rt::FormRef<VosSetForm> VosSet;

  // The table window, loaded on first touch.
  ::MainForm& main() { return MainForm(); }

  // Whether loading the table window runs the start-up; tests that drive one piece of the table
  // without a connection switch it off.
  bool StartOnLoad = true;

 private:
  std::unique_ptr<::MainForm> makeMainForm();
};
