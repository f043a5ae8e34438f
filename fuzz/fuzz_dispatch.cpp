// Arbitrary packets from the server, decoded and dispatched one after another on a client at a
// laid-out table: nothing may crash, hang or read out of bounds. A run-time fault skips the
// step, as the loop does.
#include <cstddef>
#include <cstdint>

#include "app/Client.h"
#include "link/Codec.h"
#include "link/Dispatcher.h"
#include "runtime/Runtime.h"
#include "table/PictureTables.h"
#include "table/TableLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::VirtualRuntime v;
  Client c(v.rt);
  c.StartOnLoad = false;  // the table alone, without the start-up and its connection
  InitPictureTables(c);
  LayoutTable(c);
  c.table.Players[0].SeatBit = 1;
  for (std::size_t at = 0; at < size && at < kPacketSize * 64; at += kPacketSize) {
    for (int i = 0; i < kPacketSize; ++i) {
      std::size_t k = at + static_cast<std::size_t>(i);
      c.link.RecvRing[static_cast<std::size_t>(c.link.RecvWritePos)] = k < size ? data[k] : 0;
      c.link.RecvWritePos = (c.link.RecvWritePos + 1) % kRingSize;
    }
    try {
      DecodePacket(c);
      DispatchCommand(c, c.link.RecvCommand);
    } catch (const rt::RuntimeFault&) {
    } catch (const rt::ProgramEnd&) {
      return 0;
    }
    // What a handler left for the loop (posted events, timers) runs too, for a moment.
    v.loop.runForMs(100);
    if (v.loop.ended) return 0;
  }
  return 0;
}
