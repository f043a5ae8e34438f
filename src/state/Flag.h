#pragma once
// The yes/no fields of the state are 16-bit numbers: -1 when set, 0 when clear. Every read of
// one goes through IsSet, every write of a truth value through FlagOf, so they read one way.
#include <cstdint>

constexpr std::int16_t kFlagSet = -1, kFlagClear = 0;

// Whether the flag is set: any value but 0 (the state only ever stores -1 or 0).
constexpr bool IsSet(std::int16_t flag) { return flag != kFlagClear; }
// The flag for a truth value: -1 or 0.
constexpr std::int16_t FlagOf(bool on) { return on ? kFlagSet : kFlagClear; }
