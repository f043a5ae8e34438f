// An arbitrary command line from the hall: the client starts from it (parsing, the login
// packet, the connection attempt) and runs for a moment. It must refuse it with its message or
// go on, never crash or overrun a buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/TestClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TestClient t;
  t.c.StartOnLoad = true;
  t.v.services.command.assign(reinterpret_cast<const char*>(data), size);
  t.v.hall.open("Pelmora");
  try {
    t.c.main();
    t.v.loop.runForMs(500);
  } catch (const rt::ProgramEnd&) {
  }
  return 0;
}
