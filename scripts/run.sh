#!/usr/bin/env bash
# Sets up the machine, builds the program alone (not the tests), and starts it
# on the current display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" kelvor
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
exec "${KELVOR_BUILD_DIR:-$here/build}/kelvor"
