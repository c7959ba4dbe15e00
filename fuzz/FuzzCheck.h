// A fuzz target's assertion: a broken rule stops the run at once, in every build type.
#pragma once

namespace tavlox::fuzzing {

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace tavlox::fuzzing
