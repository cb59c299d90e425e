#!/usr/bin/env bash
# The package lists split by purpose: every package in exactly one list, and the run
# command's build (tests and benchmarks off) asks for nothing from the test list.
# Usage: deplists_test.sh <source dir>
set -euo pipefail
src=$1
fail() { echo "deplists: FAIL: $*" >&2; exit 1; }
names() { sed -e 's/#.*//' -e 's/[[:space:]]//g' "$src/deps/$1.txt" | grep -v '^$'; }
for l in runtime build test; do [ -s "$src/deps/$l.txt" ] || fail "no deps/$l.txt"; done
twice=$( (names runtime; names build; names test) | sort | uniq -d)
[ -z "$twice" ] || fail "in more than one list: $twice"
grep -q 'setup.sh" runtime build$' "$src/scripts/run.sh" || fail "run.sh installs more than runtime and build"
grep -q 'ZL_BUILD_TESTS=OFF -DZL_BUILD_BENCH=OFF' "$src/scripts/run.sh" || fail "run.sh builds the tests"

dir=$(mktemp -d /tmp/zldeps-XXXXXX)
trap 'rm -rf "$dir"' EXIT
cmake -S "$src" -B "$dir" -G Ninja -DZL_BUILD_TESTS=OFF -DZL_BUILD_BENCH=OFF >/dev/null
! grep -q '^GTest_DIR\|^benchmark_DIR' "$dir/CMakeCache.txt" || fail "the run build looks for GoogleTest or Benchmark"
targets=$(ninja -C "$dir" -t targets all | sed 's/:.*//')
grep -q '^bin/zavolirrum$' <<<"$targets" || fail "the run build has no program"
grep -q '^bin/zavolirrum-cli$' <<<"$targets" || fail "the run build has no command-line tool"
! grep -q '^tests/\|zavolirrum-bench' <<<"$targets" || fail "the run build builds tests or benchmarks"
echo "deplists: ok"
