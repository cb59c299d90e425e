#!/usr/bin/env bash
# Installs what is missing, builds the release flavour and starts the program.
# Arguments (a song file to open) are handed to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" release
exec "$here/build/bin/zavolirrum" "$@"
