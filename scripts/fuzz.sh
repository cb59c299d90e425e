#!/usr/bin/env bash
# Builds one libFuzzer target with clang in build-fuzz/ and runs it for a while.
#   fuzz.sh TARGET SECONDS      e.g. fuzz.sh mml 600
# TARGET is the <name> of tests/fuzz/<name>_fuzz.cpp. Seeds come from
# tests/fuzz/corpus/<name>/ (and the words of tests/fuzz/<name>.dict when it exists);
# inputs found on the way collect in build-fuzz/corpus/<name>/, crash inputs in
# build-fuzz/crashes/<name>/. Exits non-zero when the fuzzer found a fault.
set -euo pipefail
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz.sh TARGET SECONDS" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")/.." && pwd)
target=$1
seconds=$2
if [ ! -f "$here/tests/fuzz/${target}_fuzz.cpp" ]; then
  echo "fuzz.sh: no tests/fuzz/${target}_fuzz.cpp" >&2
  exit 2
fi
build=$here/build-fuzz
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZL_FUZZ=ON -DZL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${target}_fuzz" -j "$(nproc)"

found=$build/corpus/$target
crashes=$build/crashes/$target
mkdir -p "$found" "$crashes" "$here/tests/fuzz/corpus/$target"
args=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/")
if [ -f "$here/tests/fuzz/$target.dict" ]; then args+=(-dict="$here/tests/fuzz/$target.dict"); fi
"$build/fuzz/${target}_fuzz" "${args[@]}" "$found" "$here/tests/fuzz/corpus/$target"
