#pragma once

#include <cassert>

// An internal invariant: what a caller has checked already or what the types promise, never
// input (input is refused with a message). Checked in Debug builds and in the sanitizer run,
// where a broken invariant stops the program at once; a release build goes on with the code that
// follows, as it did before the check was written.
#define VELTARO_ASSERT(condition) assert(condition)
