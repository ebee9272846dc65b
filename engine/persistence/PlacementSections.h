#pragma once

#include <string_view>
#include <vector>

#include "engine/core/LuminairePlacement.h"
#include "engine/core/Message.h"
#include "engine/persistence/ProfileFile.h"

namespace veltaro {

// How many placements of the list with sections <prefix><i> a project read takes: the count
// Num<prefix> of [General], at most the list's capacity, and no more than the last section the
// file holds. A count beyond the sections would add placements at default values without a word;
// the warning says what was read instead.
int PlacementsToRead(const ProfileFile& file, std::string_view prefix,
                     std::vector<Message>& warnings);

// Leaves out the first `count` placements whose Type names no photometry slot (0 or beyond the
// last slot: no grid would ever light them), keeping the others in their order, with one warning
// for the list. Returns how many are kept.
int DropPlacementsWithoutSlot(PlacementList& list, int count, std::string_view prefix,
                              std::vector<Message>& warnings);

}  // namespace veltaro
