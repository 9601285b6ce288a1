#!/usr/bin/env bash
# Starts (or stops) a Firebird server on 127.0.0.1:3050 for the server-mode tests,
# with a test user whose password is kept in <build>/fbserver.env.
set -euo pipefail
action=$1
build=${2:-build-test}
envfile="$build/fbserver.env"
case "$action" in
start)
  mkdir -p "$build"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  if ! (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
    $sudo /usr/sbin/fbguard -daemon -forever -pidfile /tmp/tervana-fbguard.pid || true
    for _ in $(seq 1 50); do
      (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
      sleep 0.2
    done
  fi
  pass=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
  # The security database is reached in-process, so no server password is needed here.
  $sudo isql-fb -q -user SYSDBA security.db >/dev/null 2>&1 <<SQL || true
create or alter user TVTEST password '$pass';
grant admin role to TVTEST;
commit;
SQL
  mkdir -p /srv/tervana-test && chmod 0777 /srv/tervana-test || true
  $sudo chown firebird:firebird /srv/tervana-test 2>/dev/null || true
  printf 'TERVANA_FB_SERVER=127.0.0.1\nTERVANA_FB_USER=TVTEST\nTERVANA_FB_PASSWORD=%s\nTERVANA_FB_DIR=/srv/tervana-test/\n' "$pass" > "$envfile"
  chmod 0600 "$envfile"
  ;;
stop)
  if [ -f /tmp/tervana-fbguard.pid ]; then
    kill "$(cat /tmp/tervana-fbguard.pid)" 2>/dev/null || true
    rm -f /tmp/tervana-fbguard.pid
  fi
  ;;
esac
