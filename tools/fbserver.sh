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
  pass=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
  sql="create or alter user TVTEST password '$pass' grant admin role;
grant create database to user TVTEST;
commit;"
  if (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null; then
    # A server already holds the security database: go through it as SYSDBA.
    # shellcheck disable=SC1091
    creds=$($sudo sh -c '. /etc/firebird/3.0/SYSDBA.password && printf "%s\n%s" "$ISC_USER" "$ISC_PASSWORD"')
    # The security database takes no remote connections; any database will do.
    $sudo mkdir -p /srv/tervana-test
    $sudo chown firebird:firebird /srv/tervana-test 2>/dev/null || true
    $sudo chmod 0777 /srv/tervana-test
    admin=/srv/tervana-test/admin.fdb
    user=$(echo "$creds" | head -1)
    password=$(echo "$creds" | tail -1)
    if [ ! -f "$admin" ]; then
      echo "create database '127.0.0.1:$admin';" | isql-fb -q -user "$user" -password "$password"
    fi
    echo "$sql" | isql-fb -q -user "$user" -password "$password" "127.0.0.1:$admin"
  else
    # No server yet: the security database is reached in-process.
    echo "$sql" | $sudo isql-fb -q -user SYSDBA security.db >/dev/null
    $sudo /usr/sbin/fbguard -daemon -forever -pidfile /tmp/tervana-fbguard.pid
    for _ in $(seq 1 50); do
      (exec 3<>/dev/tcp/127.0.0.1/3050) 2>/dev/null && break
      sleep 0.2
    done
  fi
  $sudo mkdir -p /srv/tervana-test
  $sudo chown firebird:firebird /srv/tervana-test 2>/dev/null || true
  $sudo chmod 0777 /srv/tervana-test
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
