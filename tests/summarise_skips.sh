#!/usr/bin/env bash
# Says at the end of a test run what did not run, and why: the tests GoogleTest skipped
# (GTEST_SKIP), the Qt Test functions and rows that were skipped (QSKIP) and the tests ctest
# itself marked as skipped, grouped by their reason. A skipped test passes, so without this its
# reason would stay in the log.
#   tests/summarise_skips.sh BUILD_DIR [CTEST_OUTPUT]
# reads BUILD_DIR/Testing/Temporary/LastTest.log, and from what ctest printed (CTEST_OUTPUT) the
# tests it lists as "(Skipped)": their log says "Test Passed.", their last line of output why.
set -euo pipefail
log="${1:?usage: $0 BUILD_DIR [CTEST_OUTPUT]}/Testing/Temporary/LastTest.log"
printed="${2:-/dev/null}"
if [ ! -r "$log" ]; then
  echo "summarise_skips: no test log at $log" >&2
  exit 1
fi
awk '
  function add(what, why) {
    sub(/^[ \t]+/, "", why); sub(/[ \t\r]+$/, "", why)
    if (why == "") why = "no reason given"
    if (!(why in count)) order[++reasons] = why
    count[why]++
    if (count[why] <= 3) names[why] = names[why] (count[why] > 1 ? ", " : "") what
    skipped++
  }
  # What ctest printed: "  12 - name (Skipped)".
  FILENAME == ARGV[1] {
    if ($0 ~ /\(Skipped\)[ \t\r]*$/) {
      name = $0; sub(/^[ \t]*[0-9]+ - /, "", name); sub(/ \(Skipped\)[ \t\r]*$/, "", name)
      byStatus[name] = 1
    }
    next
  }
  /^[0-9]+\/[0-9]+ Test: / { test = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", test); tests++; next }
  /^<end of output>$/ {
    if (test in byStatus) add(test, last == "" ? "skipped by its own check" : last)
    last = ""; next
  }
  { if ($0 != "" && $0 !~ /^-+$/ && $0 != "Output:") last = $0 }
  # GoogleTest: "file:line: Skipped", the reason on the lines up to "[  SKIPPED ]".
  /: Skipped$/ { inGtestSkip = 1; why = ""; next }
  inGtestSkip && /^\[  SKIPPED \]/ { add(test, why); inGtestSkip = 0; next }
  inGtestSkip { why = why (why == "" ? "" : " ") $0; next }
  # Qt Test: "SKIP   : Class::function(row) reason".
  /^SKIP   : / {
    line = $0; sub(/^SKIP   : /, "", line)
    what = line; sub(/ .*/, "", what)
    why = line; if (index(why, " ") > 0) sub(/^[^ ]* /, "", why); else why = ""
    add(what, why); next
  }
  END {
    if (skipped == 0) { printf "Skipped: none in a run of %d tests.\n", tests; exit }
    printf "Skipped: %d in a run of %d tests, because:\n", skipped, tests
    for (k = 1; k <= reasons; ++k) {
      why = order[k]
      more = count[why] > 3 ? sprintf(" and %d more", count[why] - 3) : ""
      printf "  %3d  %s\n       (%s%s)\n", count[why], why, names[why], more
    }
  }
' "$printed" "$log"
