/*
 * Builds the client object and joins its forms to the code that drives them. The constructor gives
 * each form reference a factory, so a form is built when it is first touched, and sets the hooks
 * that lead to chat, scoreboard and proxy functions. The main form's factory also connects the
 * table's input and, when StartOnLoad is set, the start and stop of the table.
 */
#include "state/Client.h"
#include "window/HallWindow.h"

#include "settlement/HeroForm.h"
#include "settlement/ScoreForm.h"
#include "window/HuifuForm.h"
#include "window/InformationForm.h"
#include "window/PopupWindows.h"
#include "window/SpeechBubble.h"
#include "window/TalkForm.h"
#include "window/VosSetForm.h"
#include "window/frmExit.h"
#include "window/frmOtherExit.h"
#include "window/frmReconnect.h"

#include "dispatch/ChatReceive.h"
#include "items/Chests.h"
#include "window/DialogButtons.h"
#include "window/DialogInput.h"
#include "app/StartTable.h"
#include "window/TableInput.h"
#include "table/WebPanels.h"

namespace {

// A dialog with its buttons connected to what they do.
template <class Dialog>
std::unique_ptr<Dialog> wired(Client& c, std::unique_ptr<Dialog> dialog, void (*wire)(Client&, Dialog&)) {
  // Connecting comes before the dialog is handed over, so its buttons already have their handlers
  // when the form reference receives it.
  wire(c, *dialog);
  return dialog;
}

}  // namespace

// The factories and hooks keep this pointer, so the client must stay at one address while they
// live; the deleted copy operations in Client.h hold to that.
Client::Client(rt::Runtime& runtime)
    : rt(runtime),
      MainForm([this] { return makeMainForm(); }),
      frmReconnect([this] { return wired(*this, std::make_unique<::frmReconnect>(*this), WireReconnectWindow); }),
      frmOtherExit([this] { return wired(*this, std::make_unique<::frmOtherExit>(*this), WireOtherExitDialog); }),
      frmExit([this] { return wired(*this, std::make_unique<::frmExit>(*this), WireExitDialog); }),
      Score([this] { return std::make_unique<ScoreForm>(*this); }),
      Talk([this] { return std::make_unique<TalkForm>(*this); }),
      huifu([this] { return std::make_unique<HuifuForm>(*this); }),
      Hero([this] { return std::make_unique<HeroForm>(*this); }),
      Information([this] { return std::make_unique<InformationForm>(*this); }),
      VosSet([this] { return std::make_unique<VosSetForm>(*this); }) {
  hooks.ChatPacketArrived = [this](const Packet272& p) { ReceiveChatPacket(*this, p); };
  hooks.ColourScoreboardNames = [this](int winner) { ColourWinnerNames(*this, winner); };
  hooks.UnloadChatWindows = [this] { UnloadChatWindows(*this); };
  hooks.ProxyExchangeFailed = [this](const char* message) { ProxyExchangeFailed(*this, message); };
}

Client::~Client() = default;

std::unique_ptr<::MainForm> Client::makeMainForm() {
  // The new form is passed to each wiring step directly, because the MainForm reference cannot
  // hold it before this factory returns.
  auto form = std::make_unique<::MainForm>(rt);
  WireMainForm(*this, *form);
  WireTableInput(*this, *form);
  WireItemControls(*this, *form);
  WireDialogInput(*this, *form);
  WireWebPanels(*this, *form);
  // Without StartOnLoad the form is built and wired all the same, but loading it starts no table
  // and unloading it does not run StopTable.
  if (StartOnLoad) {
    form->LoadStep = [this] { StartTable(*this); };
    form->UnloadStep = [this] { StopTable(*this); };
  }
  return form;
}
