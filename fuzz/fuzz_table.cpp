// A real table played from the scenario files up to a step the input chooses (logged in,
// seated, mid-hand, at a claim prompt, during a restore, at the settlement report), then
// arbitrary packets from the server with waits between them: nothing may crash, hang, read out
// of bounds or break the tile ledger. The input's layout is described in FuzzStates.h.
#include <cstddef>
#include <cstdint>

#include "FuzzStates.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::BeginInput();
  std::unique_ptr<fuzzing::Session> s = fuzzing::StartAt(data, size);
  if (!s) return 0;
  fuzzing::PlayRecords(*s, data, size, 2);
  return 0;
}
