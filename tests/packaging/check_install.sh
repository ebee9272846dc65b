#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks it as a desktop, a shell and a user would
# find it: the files and nothing else, the programs answering, the menu entry, the file types, the
# icons, the manual pages and the completion.
#   check_install.sh BUILD_DIR SOURCE_DIR VERSION
set -uo pipefail
build=$1 source=$2 version=$3

for tool in desktop-file-validate:desktop-file-utils update-mime-database:shared-mime-info \
            xdg-mime:xdg-utils mimetype:libfile-mimeinfo-perl groff:groff-base; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "SKIP: ${tool%%:*} is missing (Debian package ${tool#*:}; ./build.sh test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
usr=$root/usr
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect_equal() {  # what, expected, actual
  [[ $2 == "$3" ]] || fail "$1: expected '$2', got '$3'"
}

if ! DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# Exactly these files: a stray one (a test program, a static library) is a fault too.
expected=(bin/veltaro bin/veltaro-cli lib/veltaro/veltaro-drawing.so
          share/applications/veltaro.desktop
          share/bash-completion/completions/veltaro-cli
          share/doc/veltaro/README.md
          share/icons/hicolor/scalable/apps/veltaro.svg
          share/man/man1/veltaro.1.gz share/man/man1/veltaro-cli.1.gz
          share/mime/packages/veltaro.xml)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/veltaro.png"); done
for file in "$source"/examples/*; do expected+=("share/veltaro/examples/${file##*/}"); done
while IFS= read -r file; do expected+=("share/veltaro/data/$file"); done \
  < <(cd "$source/data" && find . -type f | sed 's|^\./||')
expect_equal "installed files" "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" \
  "$(cd "$usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
for file in "$source"/examples/* "$source"/README.md; do
  installed=$usr/share/veltaro/examples/${file##*/}
  [[ $file == */README.md ]] && installed=$usr/share/doc/veltaro/README.md
  cmp -s "$file" "$installed" || fail "$installed differs from $file"
done

# The programs answer on the terminal, without a display.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
expect_equal "veltaro --version" "veltaro $version" "$("${headless[@]}" "$usr/bin/veltaro" --version)"
expect_equal "veltaro-cli --version" "veltaro-cli $version" "$("$usr/bin/veltaro-cli" --version)"
help=$("${headless[@]}" "$usr/bin/veltaro" --help) || fail "veltaro --help exits with $?"
[[ $help == "Usage: veltaro "* ]] || fail "veltaro --help: $help"
# The installed example is complete: its IES files are found beside it.
"$usr/bin/veltaro-cli" calc "$usr/share/veltaro/examples/Example.KRV" --kind point-by-point \
  >"$work/calc.txt" 2>&1 || fail "calc on the installed example: $(cat "$work/calc.txt")"
grep -q '^Max: ' "$work/calc.txt" || fail "calc on the installed example printed no statistics"
# A PNG is drawn by the drawing module installed for the command line.
"$usr/bin/veltaro-cli" calc "$usr/share/veltaro/examples/Example.KRV" --kind point-by-point \
  --png "$work/calc.png" --diagram isolux >"$work/png.txt" 2>&1 ||
  fail "calc --png on the installed example: $(cat "$work/png.txt")"
[[ $(od -An -tx1 -N8 "$work/calc.png" 2>/dev/null | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "calc --png on the installed example wrote no PNG"

# The menu entry: valid, and naming what was installed.
desktop=$usr/share/applications/veltaro.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
entry() { sed -n "s/^$1=//p" "$desktop"; }
expect_equal "GenericName" "Lighting Design Calculator" "$(entry GenericName)"
expect_equal "Categories" "Graphics;Engineering;" "$(entry Categories)"
exec_line=$(entry Exec)
[[ -x $usr/bin/${exec_line%% *} ]] || fail "Exec names no installed program: $exec_line"
[[ -f $usr/share/icons/hicolor/scalable/apps/$(entry Icon).svg ]] || fail "Icon $(entry Icon) not installed"

# Each PNG is as large as the folder it lies in says (width and height from its header).
for size in "${sizes[@]}"; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/veltaro.png
  header=$(od -An -tx1 -j0 -N24 "$png" | tr -d ' \n')
  [[ $header == 89504e470d0a1a0a* ]] || fail "$png is no PNG"
  expect_equal "$png size" "$size x $size" "$((16#${header:32:8})) x $((16#${header:40:8}))"
done
grep -q '<svg .*viewBox="0 0 96 96"' "$usr/share/icons/hicolor/scalable/apps/veltaro.svg" ||
  fail "the SVG icon has no 96 x 96 drawing"

# The file types, as a file manager sees them once the database is updated.
data=$work/data
mkdir -p "$data/mime/packages" "$work/files"
cp "$usr/share/mime/packages/veltaro.xml" "$data/mime/packages/"
update-mime-database "$data/mime" >/dev/null 2>"$work/mime.log" || fail "update-mime-database: $(cat "$work/mime.log")"
files=$work/files
cp "$source/examples/Example.KRV" "$files/Example.KRV"
cp "$source/examples/Example.KRV" "$files/lower.krv"
cp "$source/examples/Example.KRV" "$files/renamed-project"
printf '\xef\xbb\xbf[General]\r\nMaintainanceFactor=0.8\r\n' >"$files/bom-crlf-project"
printf '[General]\nPathToIESFiles=/home/x/\n' >"$files/settings-file"
cp "$source/examples/VX-D1.IES" "$files/VX-D1.IES"
cp "$source/examples/VX-D1.IES" "$files/lower.ies"
cp "$source/examples/VX-D1.IES" "$files/renamed-ies"
printf 'IES:LM-63-2019\n[TEST] x\n' >"$files/renamed-2019"
printf 'Maker\n1\n' >"$files/Lamp.LDT"
cp "$files/Lamp.LDT" "$files/lamp.ldt"
while read -r name type; do
  got=$(env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_HOME="$data" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$files/$name")
  if [[ $type == not:* ]]; then
    [[ $got != "${type#not:}" ]] || fail "xdg-mime query filetype $name: $got"
  else
    expect_equal "xdg-mime query filetype $name" "$type" "$got"
  fi
done <<'EOF'
Example.KRV application/x-veltaro-project
lower.krv application/x-veltaro-project
renamed-project application/x-veltaro-project
bom-crlf-project application/x-veltaro-project
settings-file not:application/x-veltaro-project
VX-D1.IES application/x-ies-photometry
lower.ies application/x-ies-photometry
renamed-ies application/x-ies-photometry
renamed-2019 application/x-ies-photometry
Lamp.LDT application/x-eulumdat
lamp.ldt application/x-eulumdat
EOF
grep -q "^MimeType=application/x-veltaro-project;$" "$desktop" || fail "the entry opens no project type"

# The manual pages: the version on their title line, and no warning from groff.
for page in veltaro veltaro-cli; do
  text=$(gzip -dc "$usr/share/man/man1/$page.1.gz")
  [[ $text == ".TH ${page^^} 1 "*"\"Veltaro $version\""* ]] || fail "$page.1 title line"
  warnings=$(groff -man -ww -z <<<"$text" 2>&1)
  [[ -z $warnings ]] || fail "$page.1: $warnings"
done

# The completion, run as bash runs it for the line typed so far, in a folder of files.
mkdir -p "$files/sub"
cp "$files/VX-D1.IES" "$files/Lamp.IES"
: >"$files/grid.csv"
: >"$files/notes.txt"
rm -f "$files"/renamed-* "$files"/bom-* "$files"/settings-file "$files"/*.LDT "$files"/*.ldt
completion=$usr/share/bash-completion/completions/veltaro-cli
complete_line() {
  (cd "$files" && bash --norc --noprofile -c '
    source "$1"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _veltaro_cli
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | tr "\n" " "' _ "$completion" "$@" 2>/dev/null)
}
while IFS='|' read -r line expected; do
  read -ra words <<<"$line"
  [[ $line == *" " ]] && words+=("")
  expect_equal "completing '$line'" "$expected" "$(complete_line "${words[@]}")"
done <<'EOF'
veltaro-cli |--help --version batch calc compare convert help ies project quick report road sitesheet 
veltaro-cli c|calc compare convert 
veltaro-cli help |batch calc compare convert ies project quick report road sitesheet 
veltaro-cli road Example.KRV --class M|M1 M2 M3 M4 M5 M6 
veltaro-cli road --cl|--class 
veltaro-cli batch --sh|--shard 
veltaro-cli calc --k|--kind 
veltaro-cli calc Example.KRV --kind te|tennis 
veltaro-cli calc Example.KRV --kind = foot|football football-track 
veltaro-cli calc Example.KRV --diagram |isolux luxweb tabulation 
veltaro-cli calc |Example.KRV lower.krv sub 
veltaro-cli calc Example.KRV --csv |grid.csv sub 
veltaro-cli ies |Lamp.IES VX-D1.IES lower.ies sub 
veltaro-cli ies --|--check --help --json --sheet --shr --ugr 
veltaro-cli ies VX-D1.IES --ugr --shr |0.25 1 
veltaro-cli convert |Lamp.IES VX-D1.IES lower.ies sub 
veltaro-cli convert VX-D1.IES --|--help 
veltaro-cli report Example.KRV --pages tennis,foo|tennis,football tennis,football-track 
veltaro-cli report Example.KRV --diagrams |isolux luxweb plan summary tabulation 
veltaro-cli report Example.KRV --front |contents cover none schedule 
veltaro-cli project Example.KRV --save |Example.KRV lower.krv sub 
veltaro-cli quick Example.KRV --|--count --file --help --json --lux --save 
veltaro-cli quick Example.KRV --lux 300 --file |Lamp.IES VX-D1.IES lower.ies sub 
EOF

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install checks passed"
