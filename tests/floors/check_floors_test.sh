#!/usr/bin/env bash
# The floors check on a small tree of its own: an include down passes, one up, one beside and one
# into a folder on no floor each fail with the file, the line and both folders; an exception lets
# exactly its file through.
set -uo pipefail
check=$(dirname "$0")/check_floors.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/engine/{core,indoor,outdoor,diagrams}
cat >"$tree/engine/Floors.txt" <<'FLOORS'
# ground
core
indoor outdoor
diagrams
except engine/core/Flow.cpp indoor
FLOORS
printf '#pragma once\n' >"$tree/engine/core/Model.h"
printf '#include "engine/core/Model.h"\n' >"$tree/engine/indoor/Grid.h"
printf '#include "engine/indoor/Grid.h"\n' >"$tree/engine/core/Flow.cpp"
printf '#include "engine/core/Model.h"\n#include "engine/diagrams/Plan.h"\n' \
  >"$tree/engine/core/Model.cpp"
printf '#include <vector>\n\n#include "engine/indoor/Grid.h"\n' >"$tree/engine/outdoor/Road.h"
printf '#include "engine/render/Thing.h"\n' >"$tree/engine/diagrams/Plan.h"

fail=0
expect() {  # expect STATUS OUTPUT
  local out status
  out=$("$check" "$tree")
  status=$?
  if [ "$status" != "$1" ] || [ "$out" != "$2" ]; then
    printf 'expected status %s and:\n%s\ngot status %s and:\n%s\n' "$1" "$2" "$status" "$out"
    fail=1
  fi
}

expect 1 "engine/core/Model.cpp:2: core includes diagrams, a floor above it
engine/diagrams/Plan.h:1: diagrams includes render, a folder on no floor
engine/outdoor/Road.h:3: outdoor includes indoor, beside it on its floor"

# The same tree with its faults mended passes.
printf '#include "engine/core/Model.h"\n' >"$tree/engine/core/Model.cpp"
printf '#include "engine/core/Model.h"\n' >"$tree/engine/outdoor/Road.h"
printf '#include "engine/core/Model.h"\n' >"$tree/engine/diagrams/Plan.h"
expect 0 ""

# A folder the floors do not name is itself a fault.
mkdir -p "$tree/engine/extra"
expect 1 "engine/extra: the folder stands on no floor of engine/Floors.txt"
rmdir "$tree/engine/extra"

# An exception names its file only.
printf '#include "engine/indoor/Grid.h"\n' >"$tree/engine/core/Other.cpp"
expect 1 "engine/core/Other.cpp:1: core includes indoor, a floor above it"

exit $fail
