#!/usr/bin/env bash
# Configures and builds one flavour: release (build/), asan (build-asan/), tsan (build-tsan/),
# fuzz (build-fuzz/: the libFuzzer targets alone, with clang).
# Programs land in <builddir>/bin. Tests and benchmarks are built unless an extra argument
# turns them off (-DZL_BUILD_TESTS=OFF -DZL_BUILD_BENCH=OFF, as scripts/run.sh does).
# Extra arguments go to cmake's configure step.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}; shift || true
case "$flavour" in
  release) dir=build;      extra=(-DCMAKE_BUILD_TYPE=Release -DZL_BUILD_TESTS=ON -DZL_BUILD_BENCH=ON) ;;
  asan)    dir=build-asan; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZL_SANITIZE=asan -DZL_BUILD_TESTS=ON -DZL_BUILD_BENCH=OFF) ;;
  tsan)    dir=build-tsan; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZL_SANITIZE=tsan -DZL_BUILD_TESTS=ON -DZL_BUILD_BENCH=OFF) ;;
  fuzz)    dir=build-fuzz; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZL_FUZZ=ON -DZL_BUILD_TESTS=OFF -DZL_BUILD_BENCH=OFF)
           export CC=clang CXX=clang++ ;;
  *) echo "usage: build.sh [release|asan|tsan|fuzz] [cmake options]" >&2; exit 2 ;;
esac
werror=()
if [ "${CI:-}" = "true" ]; then werror=(-DZL_WERROR=ON); fi
cmake -S "$here" -B "$here/$dir" -G Ninja "${extra[@]}" "${werror[@]}" "$@" >/dev/null
cmake --build "$here/$dir" -j "$(nproc)"
