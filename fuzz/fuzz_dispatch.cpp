// Arbitrary packets from the server, decoded and dispatched one after another on a client
// seated at a laid-out table (the tile pool included): nothing may crash, hang, read out of
// bounds or break the tile ledger. A run-time fault skips the step, as the loop does.
#include <cstddef>
#include <cstdint>

#include "FuzzStates.h"
#include "state/Client.h"
#include "wire/Codec.h"
#include "dispatch/Dispatcher.h"
#include "runtime/Runtime.h"
#include "table/PictureTables.h"
#include "table/TableLayout.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::Initialize(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::BeginInput();
  rt::VirtualRuntime v;
  Client c(v.rt);
  c.StartOnLoad = false;  // the table alone, without the start-up and its connection
  InitPictureTables(c);
  LayoutTable(c);
  LayoutTablePanels(c);
  c.table.Players[0].SeatBit = 1;
  c.table.AtTable = -1;
  for (std::size_t at = 0; at < size && at < kPacketSize * 64; at += kPacketSize) {
    std::uint8_t packet[kPacketSize] = {};
    for (std::size_t i = 0; i < kPacketSize; ++i) {
      std::size_t k = at + i;
      packet[i] = k < size ? data[k] : 0;
      c.link.RecvRing.push(packet[i]);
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
    fuzzing::NoteReached(c, packet);
    fuzzing::CheckLedger(c, "after a packet");
    if (v.loop.ended) return 0;
  }
  return 0;
}
