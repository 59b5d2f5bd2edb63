#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that each file lands
# where desktops and man look for it, and that the files name each other
# correctly: the menu entry's Exec and Icon, and the metainfo's launchable,
# must all resolve to installed files.
# Usage: check-install.sh CMAKE BUILD_DIR BUILT_BINARY PREFIX
set -euo pipefail
cmake=$1 build=$2 built=$3 prefix=$4
app_id=io.github.tollmark.Tollmark

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$built" ] || fail "$built is not built yet: run cmake --build first"
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

bin=$prefix/games/tollmark
desktop=$prefix/share/applications/$app_id.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
manual=$prefix/share/man/man6/tollmark.6.gz
docs=$prefix/share/doc/tollmark
for file in "$bin" "$desktop" "$icon" "$metainfo" "$manual" "$docs/copyright" "$docs/changelog.gz"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ -x "$bin" ] || fail "games/tollmark is not executable"
cmp -s "$bin" "$built" || fail "games/tollmark differs from the binary just built"

key() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(key Exec)
[ -x "$prefix/games/${exec_line%% *}" ] || fail "Exec=$exec_line names no installed program"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$(key Icon).svg" ] ||
  fail "Icon=$(key Icon) names no installed icon"
grep -q '<svg' "$icon" || fail "the icon is not an SVG image"

launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$prefix/share/applications/$launchable" ] ||
  fail "metainfo launchable '$launchable' names no installed desktop entry"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id does not match its file name"

echo "install layout OK"
