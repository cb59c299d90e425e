#!/usr/bin/env bash
# The install target: both programs, the desktop entry with its icon, the icons at every
# size, the song MIME type, the AppStream metainfo, the man pages, the shell completion
# and the licences land where a desktop looks for them, and the desktop's own checkers
# accept the files.
# Usage: install_test.sh <build dir>
set -euo pipefail
dest=$(mktemp -d /tmp/zlinstall-XXXXXX)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$1" --prefix /usr >/dev/null
root=$dest/usr
fail() { echo "install: FAIL: $*" >&2; exit 1; }
want=(
  bin/zavolirrum
  bin/zavolirrum-cli
  share/applications/zavolirrum.desktop
  share/mime/packages/zavolirrum-song.xml
  share/metainfo/example.zavolirrum.ZavoLirrum.metainfo.xml
  share/man/man1/zavolirrum.1
  share/man/man1/zavolirrum-cli.1
  share/bash-completion/completions/zavolirrum
  share/bash-completion/completions/zavolirrum-cli
  share/doc/zavolirrum/copyright
  share/doc/zavolirrum/FONT-LICENSE.txt
)
for size in 16 22 24 32 48 64 128 256; do want+=("share/icons/hicolor/${size}x${size}/apps/zavolirrum.png"); done
for f in "${want[@]}"; do [ -f "$root/$f" ] || fail "no $f"; done
[ -x "$root/bin/zavolirrum" ] && [ -x "$root/bin/zavolirrum-cli" ] || fail "the programs are not executable"
extra=$(cd "$dest" && find . -type f | sed 's|^\./usr/||' | sort | comm -23 - <(printf '%s\n' "${want[@]}" | sort))
[ -z "$extra" ] || fail "installed but not listed: $extra"

# Each icon is a PNG of its own size, with transparency.
for size in 16 48 256; do
  got=$(identify -format '%w %h %[channels]' "$root/share/icons/hicolor/${size}x${size}/apps/zavolirrum.png")
  [[ $got == "$size $size srgba"* ]] || fail "icon ${size}: $got"
done

entry=$root/share/applications/zavolirrum.desktop
mime=$root/share/mime/packages/zavolirrum-song.xml
grep -qx 'Exec=zavolirrum %f' "$entry" || fail "the entry does not hand over a file path"
grep -qx 'Icon=zavolirrum' "$entry" || fail "the entry names no icon"
type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$entry")
grep -q "<mime-type type=\"$type\">" "$mime" || fail "the entry's type $type is not the one installed"
grep -q '<glob pattern="\*.vebo"/>' "$mime" || fail "the type does not match .vebo files"
if command -v xmllint >/dev/null; then xmllint --noout "$mime" || fail "the MIME file is not well-formed"; fi
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/example.zavolirrum.ZavoLirrum.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate: $(appstreamcli validate --no-net "$root/share/metainfo/"*.xml)"
for page in zavolirrum zavolirrum-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man page $page: $warnings"
done
"$root/bin/zavolirrum" --version | grep -q '^zavolirrum ' || fail "the installed program does not start"
"$root/bin/zavolirrum-cli" --version | grep -q '^zavolirrum-cli ' || fail "the installed tool does not start"
echo "install: ok"
