#!/usr/bin/env bash
# usage: check_floors.sh ROOT [FLOORS_FILE]
# Fails, naming the file, the line and both folders, when a file under ROOT/engine includes a
# header of an engine folder above its own floor or beside it, or of a folder the floors do not
# name. FLOORS_FILE defaults to ROOT/engine/Floors.txt.
set -euo pipefail
root=$1
floors=${2:-$root/engine/Floors.txt}
[ -f "$floors" ] || { echo "no floors file $floors" >&2; exit 2; }

declare -A floorOf exceptions
level=0
while read -r first rest; do
  case "$first" in
    "" | \#*) continue ;;
    except)
      read -r file folders <<<"$rest"
      exceptions[$file]=" $folders "
      ;;
    *)
      for folder in $first $rest; do floorOf[$folder]=$level; done
      level=$((level + 1))
      ;;
  esac
done <"$floors"

status=0
for dir in "$root"/engine/*/; do
  folder=$(basename "$dir")
  if [ -z "${floorOf[$folder]+x}" ]; then
    echo "engine/$folder: the folder stands on no floor of ${floors#"$root"/}"
    status=1
  fi
done

cd "$root"
while IFS=: read -r file line text; do
  from=${file#engine/}
  from=${from%%/*}
  to=$(sed -E 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/([^/"]+)/.*|\1|' <<<"$text")
  [ "$from" = "$to" ] && continue
  [ -n "${floorOf[$from]+x}" ] || continue  # reported above
  if [ -z "${floorOf[$to]+x}" ]; then
    echo "$file:$line: $from includes $to, a folder on no floor"
    status=1
    continue
  fi
  if [ "${floorOf[$to]}" -ge "${floorOf[$from]}" ]; then
    case "${exceptions[$file]-}" in *" $to "*) continue ;; esac
    if [ "${floorOf[$to]}" -eq "${floorOf[$from]}" ]; then
      where="beside it on its floor"
    else
      where="a floor above it"
    fi
    echo "$file:$line: $from includes $to, $where"
    status=1
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/[^/"]+/' engine | sort -t: -k1,1 -k2,2n)

exit $status
