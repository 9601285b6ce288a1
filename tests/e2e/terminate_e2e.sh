#!/usr/bin/env bash
# terminate_e2e.sh PROGRAM
# The real program ends cleanly on SIGTERM and SIGINT: during the first
# start's modal password notice, and later with the databases attached.
set -euo pipefail

program=$1
work=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill -9 "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/data" "$work/lock" "$work/config"
chmod 700 "$work/lock" "$work/config"
export TERVANA_DATA_DIR=$work/data FIREBIRD_LOCK=$work/lock XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen

fail() {
    echo "FAIL: $*" >&2
    cat "$work/out.txt" >&2 || true
    exit 1
}

# Waits until the condition holds, at most 60 s.
until_true() {
    for _ in $(seq 1 240); do
        if eval "$1"; then return 0; fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended early"
        sleep 0.25
    done
    fail "timed out: $1"
}

# Sends the signal and expects the program to end by itself with status 0.
ends_on() {
    kill "-$1" "$pid"
    local rc=
    for _ in $(seq 1 120); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && rc=0 || rc=$?
            break
        fi
        sleep 0.25
    done
    [[ -n $rc ]] || fail "still running 30 s after SIG$1"
    [[ $rc == 0 ]] || fail "ended with status $rc after SIG$1"
    pid=
}

"$program" >"$work/out.txt" 2>&1 &
pid=$!
until_true "grep -q '^Hasło: ' '$work/out.txt'"
ends_on TERM

"$program" >"$work/out.txt" 2>&1 &
pid=$!
until_true "ls -l /proc/$pid/fd 2>/dev/null | grep -q tvk5.fdb"
ends_on INT
echo "e2e termination: ok"
