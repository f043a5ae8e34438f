// An arbitrary proxy answering the SOCKS5 exchange, in arbitrary pieces: the client must take
// its failure path or go on to the game stream, never crash, hang or overrun a buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "state/Client.h"
#include "wire/Connection.h"
#include "runtime/Runtime.h"
#include "table/PictureTables.h"
#include "table/TableLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  rt::VirtualRuntime v;
  Client c(v.rt);
  c.StartOnLoad = false;
  InitPictureTables(c);
  LayoutTable(c);
  v.hall.open("Pelmora");
  c.win.HallTitle = "Pelmora";
  LinkState& l = c.link;
  l.ServerHost = "10.1.2.3";
  l.ServerPort = 6000;
  l.ConnectMode = 5;
  l.ProxyHost = "10.9.9.9";
  l.ProxyPort = 1080;
  bool withUser = data[0] & 1;
  l.ProxyUser = withUser ? "us" : "";
  l.ProxyPassword = withUser ? "pwd" : "";
  l.ProxyUserLen = withUser ? 2 : 0;
  l.ProxyPasswordLen = withUser ? 3 : 0;
  l.LoginPacket[3] = 18;
  v.network.autoAccept = true;
  try {
    ConnectViaProxy(c);
    rt::VirtualSocket& sock = v.network.last();
    // The rest of the input is the proxy's answer: each byte below 8 after a piece ends it.
    std::size_t at = 1;
    while (at < size && !v.loop.ended) {
      std::size_t len = 1 + data[at] % 16;
      ++at;
      std::string piece(reinterpret_cast<const char*>(data + at), std::min(len, size - at));
      at += piece.size();
      sock.deliver(piece);
      v.loop.runForMs(1);
    }
    v.loop.runForMs(200);
  } catch (const rt::ProgramEnd&) {
  } catch (const rt::RuntimeFault&) {
  }
  return 0;
}
