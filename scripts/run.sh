#!/usr/bin/env bash
# Installs what running and building need (deps/runtime.txt, deps/build.txt), builds the
# release flavour without tests and benchmarks and starts the program.
# Arguments (a song file to open) are handed to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" runtime build
"$here/scripts/build.sh" release -DZL_BUILD_TESTS=OFF -DZL_BUILD_BENCH=OFF
exec "$here/build/bin/zavolirrum" "$@"
