#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what apt would get: its name, version and
# dependencies, and the same files in the same places as cmake --install puts them.
#   check_package.sh BUILD_DIR VERSION
set -uo pipefail
build=$1 version=$2

for tool in cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "SKIP: ${tool%%:*} is missing (Debian package ${tool#*:}; ./build.sh test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
deb=$work/out/veltaro_${version}_$(dpkg --print-architecture).deb
if [[ ! -f $deb ]]; then
  echo "FAIL: no $deb; cpack made: $(ls "$work/out")"
  exit 1
fi

info=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[[ $(field Package) == veltaro ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == science ]] || fail "Section: $(field Section)"
depends=$(field Depends)
declare -A declared=()
IFS=',' read -ra entries <<<"$depends"
for entry in "${entries[@]}"; do
  read -r name _ <<<"$entry"
  declared[$name]=1
done
# The packages of every library the packaged programs link (the Qt 6 runtime among them), and the
# fonts that the diagrams' text is measured in.
dpkg-deb -x "$deb" "$work/unpacked"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
needed=(fonts-liberation2 libqt6core6 libqt6gui6 libqt6widgets6)
for program in "$work"/unpacked/usr/bin/*; do
  for library in $(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    owner=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | head -1 | cut -d: -f1)
    [[ -n $owner ]] || fail "no package holds $library, which ${program##*/} links"
    needed+=("$owner")
  done
done
for package in $(printf '%s\n' "${needed[@]}" | sort -u); do
  [[ -n ${declared[$package]:-} ]] || fail "Depends lacks $package: $depends"
done

# The package's files are exactly those of an install under /usr, with the programs executable.
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null 2>&1 || fail "cmake --install"
installed=$(cd "$work/root" && find . -type f | LC_ALL=C sort)
listing=$(dpkg-deb -c "$deb")
packaged=$(awk '$1 ~ /^-/ {print $6}' <<<"$listing" | LC_ALL=C sort)
[[ $packaged == "$installed" ]] ||
  fail "files differ from the install: $(diff <(echo "$installed") <(echo "$packaged") | grep '^[<>]')"
for program in veltaro veltaro-cli; do
  grep -Eq "^-rwxr-xr-x root/root .* \./usr/bin/$program$" <<<"$listing" ||
    fail "./usr/bin/$program is not an executable of root's"
done

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed: $(basename "$deb"), Depends: $depends"
