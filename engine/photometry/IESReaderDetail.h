#pragma once

// Internal to the IES reader and its tests: which of the two readers produced a result.

#include <string>

#include "engine/core/Message.h"
#include "engine/core/SlotPhotometry.h"

namespace veltaro::ies {

enum class ReaderPath {
  None,  // nothing was read (the read failed before or in the slow reader)
  Fast,  // the fast line-layout reader
  Slow,  // the fast reader gave up and the character-by-character reader read the file
};

// ReadIESText, also telling which reader's result is in the slot.
Status ReadIESTextTraced(SlotPhotometry& slot, const std::string& text, const std::string& name,
                         ReaderPath& path);

}  // namespace veltaro::ies
