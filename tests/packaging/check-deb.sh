#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tollmark developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package from the build tree into a scratch folder, then
# reads it back as dpkg would: its name, version and section, the files it
# installs, and the libraries dpkg-shlibdeps found. A sanitizer build also
# pulls in the sanitizer runtimes, so Depends is checked for what the game
# needs, not for an exact list. Last, Debian's own package checker must find
# nothing to warn about, the translated manual pages included.
# Usage: check-deb.sh CPACK BUILD_DIR VERSION OUT_DIR LINTIAN LANGUAGE...
set -euo pipefail
cpack=$1 build=$2 version=$3 out=$4 lintian=$5
shift 5
languages=("$@")
app_id=io.github.tollmark.Tollmark

fail() { echo "FAIL: $*" >&2; exit 1; }

[ ${#languages[@]} -gt 0 ] || fail "no languages given to check"

rm -rf "$out"
mkdir -p "$out"
# Like `make package`, cpack first brings the whole build tree up to date;
# after a full `cmake --build` that finds nothing to do.
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log" >&2
  find "$out" -name PreinstallOutput.log -exec tail -n 20 {} + >&2
  fail "cpack -G DEB failed"
fi

deb=$out/tollmark_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$out" >&2; fail "no package named ${deb##*/}"; }

field() { dpkg-deb -f "$deb" "$1"; }
while read -r name want; do
  got=$(field "$name")
  [ "$got" = "$want" ] || fail "$name is '$got', expected '$want'"
done <<FIELDS
Package tollmark
Version $version
Section games
FIELDS
[ -n "$(field Description | sed -n 2p)" ] || fail "Description has no long text"

listing=$(dpkg-deb -c "$deb")
contents=$(awk '{print $NF}' <<<"$listing")
translated_pages=()
for language in "${languages[@]}"; do
  translated_pages+=("./usr/share/man/$language/man6/tollmark.6.gz")
done
for path in \
    ./usr/games/tollmark \
    ./usr/share/man/man6/tollmark.6.gz \
    "${translated_pages[@]}" \
    ./usr/share/doc/tollmark/copyright \
    ./usr/share/doc/tollmark/changelog.gz \
    ./usr/share/applications/$app_id.desktop \
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    ./usr/share/metainfo/$app_id.metainfo.xml; do
  grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done
grep -q '^-rwxr-xr-x .* ./usr/games/tollmark$' <<<"$listing" ||
  fail "./usr/games/tollmark is not installed executable"

# Each version the package is built at needs its changelog entry.
latest=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tollmark/changelog.gz |
  gzip -dc | sed -n 1p)
[[ $latest == "tollmark ($version) "* ]] ||
  fail "the changelog's latest entry is '$latest', not version $version"

depends=$(field Depends)
echo "Depends: $depends"
# One package name per line, versions and alternatives split off.
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package"
done

# Without these the game still runs, but on a Wayland session only through
# XWayland, without its icon, and with Qt's own texts in English.
recommends=$(field Recommends)
echo "Recommends: $recommends"
for package in qt6-wayland libqt6svg6 qt6-translations-l10n; do
  tr ',|' '\n\n' <<<"$recommends" | awk '{print $1}' | grep -qxF "$package" ||
    fail "Recommends lacks $package"
done

# The default profile, as a package archive would run it; an error or a
# warning fails, and the whole report is shown either way.
echo "lintian ${deb##*/}:"
"$lintian" --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
echo "(end of lintian's report)"

echo "package OK: ${deb##*/}"
