#!/usr/bin/env bash
# Installs the missing Debian packages of the named lists in deps/ (runtime, build, test;
# all three when none is named). Runs apt-get update first whenever something has to be
# installed.
#   setup.sh runtime build      what running the program needs
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lists=("$@")
[ ${#lists[@]} -eq 0 ] && lists=(runtime build test)
files=()
for l in "${lists[@]}"; do
  f=$here/deps/$l.txt
  [ -f "$f" ] || { echo "setup: no package list deps/$l.txt" >&2; exit 2; }
  files+=("$f")
done
mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "${files[@]}" | grep -v '^$' | sort -u)
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
