#!/usr/bin/env bash
# The install target: the program, its desktop entry and the song MIME type land
# where a desktop looks for them, and the entry opens .vebo files with the program.
# Usage: install_test.sh <build dir>
set -euo pipefail
prefix=$(mktemp -d /tmp/zlinstall-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
fail() { echo "install: FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/zavolirrum" ] || fail "no program"
entry=$prefix/share/applications/zavolirrum.desktop
mime=$prefix/share/mime/packages/zavolirrum-song.xml
[ -f "$entry" ] || fail "no desktop entry"
[ -f "$mime" ] || fail "no MIME type"
grep -qx 'Exec=zavolirrum %f' "$entry" || fail "the entry does not hand over a file path"
type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$entry")
grep -q "<mime-type type=\"$type\">" "$mime" || fail "the entry's type $type is not the one installed"
grep -q '<glob pattern="\*.vebo"/>' "$mime" || fail "the type does not match .vebo files"
if command -v xmllint >/dev/null; then xmllint --noout "$mime" || fail "the MIME file is not well-formed"; fi
echo "install: ok"
