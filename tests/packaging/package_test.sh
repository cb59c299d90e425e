#!/usr/bin/env bash
# cpack -G DEB: a package holding the installed files under /usr, depending on the
# libraries the programs link and on the dialog program; its programs start from the
# unpacked tree, and apt would install it with what it depends on.
# Usage: package_test.sh <build dir>
set -euo pipefail
build=$1
out=$(mktemp -d /tmp/zlpackage-XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() { echo "package: FAIL: $*" >&2; exit 1; }
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1) ||
  fail "cpack: $(tail -20 "$out/cpack.log")"
deb=$(ls "$out"/zavolirrum_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb in $out: $(ls "$out")"
contents=$(dpkg-deb -c "$deb")
for f in usr/bin/zavolirrum usr/bin/zavolirrum-cli usr/share/applications/zavolirrum.desktop \
  usr/share/icons/hicolor/256x256/apps/zavolirrum.png usr/share/metainfo/example.zavolirrum.ZavoLirrum.metainfo.xml \
  usr/share/man/man1/zavolirrum.1 usr/share/man/man1/zavolirrum-cli.1 usr/share/doc/zavolirrum/copyright \
  usr/share/bash-completion/completions/zavolirrum-cli usr/share/mime/packages/zavolirrum-song.xml; do
  grep -q " \./$f\$" <<<"$contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libsdl2 libc6 libstdc++6 zenity; do
  grep -q "$d" <<<"$depends" || fail "no dependency on $d: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = zavolirrum ] || fail "package name"
dpkg-deb -x "$deb" "$out/root"
"$out/root/usr/bin/zavolirrum" --version | grep -q "^zavolirrum $(dpkg-deb -f "$deb" Version)" ||
  fail "the packaged program does not start"
"$out/root/usr/bin/zavolirrum-cli" --version >/dev/null || fail "the packaged tool does not start"
# What apt would do with it here: install it and what it needs, nothing broken.
if command -v apt-get >/dev/null; then
  apt-get install -s -q "$deb" >"$out/apt.log" 2>&1 || fail "apt-get would not install it: $(tail -5 "$out/apt.log")"
  grep -q '^Inst zavolirrum ' "$out/apt.log" || fail "apt-get would not install it: $(tail -5 "$out/apt.log")"
fi
echo "package: ok ($(basename "$deb"): $depends)"
