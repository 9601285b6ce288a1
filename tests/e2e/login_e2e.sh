#!/usr/bin/env bash
# login_e2e.sh PROGRAM SHOT_FOLDER
# Starts the program on fresh local databases under Xvfb, reads the first
# administrator's password from its output, fails one login, logs in, waits
# for the main window and checks the login in the event log. Screenshots go
# to SHOT_FOLDER.
set -euo pipefail

program=$1
shots=$2

if [[ ${1:-} != --inner ]]; then
    for tool in xvfb-run xdotool import isql-fb; do
        command -v "$tool" >/dev/null || { echo "missing $tool: cannot run" >&2; exit 77; }
    done
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/data" "$work/lock" "$shots"
    chmod 700 "$work/lock"
    export TERVANA_DATA_DIR=$work/data FIREBIRD_LOCK=$work/lock E2E_WORK=$work
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inner "$program" "$shots"
fi
program=$2
shots=$3
work=$E2E_WORK

fail() {
    echo "FAIL: $*" >&2
    echo "--- program output" >&2
    cat "$work/out.txt" "$work/err.txt" >&2 || true
    kill "$pid" 2>/dev/null || true
    exit 1
}

# Waits up to 60 s for a visible window whose title matches; prints its id.
window() {
    local id
    for _ in $(seq 1 120); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.5
    done
    return 1
}

key() { xdotool windowfocus --sync "$1" && xdotool key --clearmodifiers "$2"; }

"$program" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!

for _ in $(seq 1 120); do
    grep -q '^Hasło: ' "$work/out.txt" && break
    kill -0 "$pid" 2>/dev/null || fail "program ended before creating the databases"
    sleep 0.5
done
password=$(sed -n 's/^Hasło: //p' "$work/out.txt")
[[ -n $password ]] || fail "no administrator password printed"
[[ -f $TERVANA_DATA_DIR/quorixsoft/tvk51s/bazy/tvk5.fdb ]] || fail "main database not created"

# The dialog library's buttons take Space, not Enter.
notice=$(window '^ ') || fail "password notice not shown"
key "$notice" space

login=$(window '^Tervana') || fail "login window not shown"
sleep 1
import -window "$login" "$shots/login-window.png"

xdotool windowfocus --sync "$login"
xdotool type --delay 30 "wrong"
sleep 0.5
import -window "$login" "$shots/login-window-typed.png"
xdotool key Return
sleep 1
xdotool type --delay 30 "$password"
xdotool key Return

# The login hands over to the main window, shown modally over the login window.
main=$(window '^Tervana 5$') || fail "main window not shown after the login"
sleep 2
import -window "$main" "$shots/main-window.png"

# Nothing of the run is left to the program's end: the login is in the log already.
kill "$pid"
for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

rows=$(echo "select count(*) from LOG1 where TE = 1 and EV = 'Logowanie';" |
    isql-fb -q -user SYSDBA "$TERVANA_DATA_DIR/quorixsoft/tvk51s/bazy/tvk5.fdb" | awk 'NF==1 && $1 ~ /^[0-9]+$/ {print $1}')
[[ $rows == 1 ]] || fail "expected one login in the log, found '$rows'"
echo "e2e login: ok"
