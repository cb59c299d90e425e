#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; non-zero exit on any failure.
#   test.sh          release tests, then the ASan+UBSan run, the ThreadSanitizer run and
#                    the fuzz corpora replayed
#   test.sh release  only the release build's tests (quick)
#   test.sh asan     only the ASan+UBSan build's tests
#   test.sh tsan     only the threaded tests under ThreadSanitizer
#   test.sh fuzz     only the libFuzzer targets (clang), replaying their corpora
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
what=${1:-all}
"$here/scripts/setup.sh"
jobs=$(nproc)
passed=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() {  # flavour, ctest arguments...
  local flavour=$1; shift
  local dir=build; [ "$flavour" = release ] || dir=build-$flavour
  echo "== $flavour build"
  "$here/scripts/build.sh" "$flavour"
  echo "== $flavour tests"
  (cd "$here/$dir" && ctest --output-on-failure -j "$jobs" "$@") | tee "$log"
  local n
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  passed=$((passed + ${n:-0}))
}
case "$what" in
  all)     run release; run asan -LE 'e2e|slow'; run tsan -L tsan --no-tests=ignore; run fuzz -L fuzz ;;
  release) run release ;;
  asan)    run asan -LE 'e2e|slow' ;;
  tsan)    run tsan -L tsan --no-tests=ignore ;;
  fuzz)    run fuzz -L fuzz ;;
  *) echo "usage: test.sh [all|release|asan|tsan|fuzz]" >&2; exit 2 ;;
esac
echo "all flavours: $passed passed, 0 failed"
