#!/usr/bin/env bash
# run_e2e.sh DRIVER PROGRAM SHOT_FOLDER
# Runs an end-to-end driver against the real program on fresh local databases,
# under a virtual X server with a private session bus and accessibility bus,
# which the driver uses to find and press the program's controls.
set -euo pipefail

if [[ ${1:-} != --inner ]]; then
    for tool in xvfb-run dbus-run-session xdotool xprop import isql-fb /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || { echo "missing $tool: cannot run" >&2; exit 77; }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi: cannot run" >&2; exit 77; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/data" "$work/lock" "$work/config" "$3"
    chmod 700 "$work/lock" "$work/config"
    export TERVANA_DATA_DIR=$work/data FIREBIRD_LOCK=$work/lock XDG_CONFIG_HOME=$work/config E2E_WORK=$work
    # Always a fresh server number: a test left behind must not take our display.
    xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" --inner "$@"
    exit $?
fi
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No bytecode cache in the source tree.
/usr/bin/python3 -B "$@"
