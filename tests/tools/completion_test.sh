#!/usr/bin/env bash
# The bash completion scripts: commands, a command's options, song files for the program.
# Usage: completion_test.sh <source dir> <zavolirrum-cli>
set -euo pipefail
src=$1
cli=$2
fail() { echo "completion: FAIL: $*" >&2; exit 1; }
complete() { :; }  # the scripts register themselves; not needed here
source "$src/assets/completion/zavolirrum-cli"
source "$src/assets/completion/zavolirrum"
compopt() { :; }
ask() {  # function, words...: the completions of the last word
  local f=$1; shift
  COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
  "$f"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
[ "$(ask _zavolirrum_cli "$cli" export-m)" = "export-mid export-mml " ] || fail "commands: $(ask _zavolirrum_cli "$cli" export-m)"
[ "$(ask _zavolirrum_cli "$cli" help i)" = "import-mid info " ] || fail "help COMMAND: $(ask _zavolirrum_cli "$cli" help i)"
[ "$(ask _zavolirrum_cli "$cli" --v)" = "--version " ] || fail "top options"
[ "$(ask _zavolirrum_cli "$cli" export-wav song.vebo --)" = "--buffer --help --output --version " ] ||
  fail "command options: $(ask _zavolirrum_cli "$cli" export-wav song.vebo --)"
dir=$(mktemp -d /tmp/zlcomp-XXXXXX)
trap 'rm -rf "$dir"' EXIT
touch "$dir/a.vebo" "$dir/b.txt" "$dir/C.VEBO"
mkdir "$dir/sub"
[ "$(ask _zavolirrum zavolirrum "$dir/")" = "$dir/C.VEBO $dir/a.vebo $dir/sub " ] || fail "songs: $(ask _zavolirrum zavolirrum "$dir/")"
echo "completion: ok"
