#!/bin/sh
# A private MariaDB server for the tests: `mariadb.sh start` creates a fresh data directory (in memory,
# under /dev/shm, where the machine has room for it; else build/services/mariadb), starts the server on a unix socket there and on a free loopback TCP port,
# creates a test database and a test user with a password made for this run, and writes the
# connection facts to build/services/mariadb.env (shell syntax, mode 0600), which the tests read.
# `mariadb.sh stop` shuts the server down and waits until it has gone.
#
# It runs as root (as CI does: the server then runs with --user=root) and as a normal user. When the
# server cannot be started outside CI it warns and exits 0, so that the other tests still run and the
# server's tests skip with a message; under CI=true it fails.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
services="$root/build/services"
datadir="$services/mariadb"
envfile="$services/mariadb.env"
pidfile="$services/mariadb.pid"
errorlog="$services/mariadb.err"
# The data directory in memory, when there is one.
memfile="$services/mariadb.memdir"

database=juxtest
user=juxtest

say() {
    echo "mariadb.sh: $*" >&2
}

# The data directory in memory goes with the server.
remove_memdir() {
    if [ -f "$memfile" ]; then
        memdir=$(cat "$memfile")
        case "$memdir" in
        /dev/shm/juxgas-mariadb.*) rm -rf "$memdir" ;;
        esac
        rm -f "$memfile"
    fi
}

# Outside CI a server that cannot start must not stop the other tests from running.
give_up() {
    say "$*"
    rm -f "$envfile"
    remove_memdir
    if [ "${CI:-}" = "true" ]; then
        exit 1
    fi
    say "the tests that need the server will be skipped"
    exit 0
}

# Ports in LISTEN state (0A) on this machine, as decimal numbers.
listening_ports() {
    cat /proc/net/tcp /proc/net/tcp6 2>/dev/null |
        awk '$4 == "0A" { split($2, a, ":"); print a[2] }' |
        while read -r hex; do printf '%d\n' "0x$hex"; done
}

server_pid() {
    [ -f "$pidfile" ] || return 1
    pid=$(cat "$pidfile")
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
    echo "$pid"
}

stop() {
    if pid=$(server_pid); then
        kill -TERM "$pid" 2>/dev/null || true
        # A clean shutdown flushes InnoDB; give it a minute before forcing it.
        tries=0
        while kill -0 "$pid" 2>/dev/null; do
            tries=$((tries + 1))
            if [ "$tries" -gt 600 ]; then
                say "server $pid did not stop; killing it"
                kill -KILL "$pid" 2>/dev/null || true
                break
            fi
            sleep 0.1
        done
    fi
    # A socket moved to /tmp for a deep checkout goes with the server.
    if [ -f "$envfile" ]; then
        socket=$(sed -n 's/^JUX_MARIADB_SOCKET=//p' "$envfile")
        case "$socket" in
        /tmp/juxgas-mariadb.*/mysqld.sock) rm -rf "$(dirname "$socket")" ;;
        esac
    fi
    remove_memdir
    rm -f "$pidfile" "$envfile"
}

# A test server keeps nothing past its run: its data may live in memory when /dev/shm has room for
# the databases of a parallel run (2 GiB free).
memory_has_room() {
    [ -d /dev/shm ] && [ -w /dev/shm ] || return 1
    free_kib=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')
    [ -n "$free_kib" ] && [ "$free_kib" -ge 2097152 ]
}

start() {
    stop
    for tool in mariadbd mariadb-install-db mariadb-admin; do
        command -v "$tool" >/dev/null 2>&1 || [ -x "/usr/sbin/$tool" ] ||
            give_up "$tool is missing (install the packages of scripts/packages/mariadb.list)"
    done
    mariadbd=$(command -v mariadbd || echo /usr/sbin/mariadbd)

    rm -rf "$datadir"
    mkdir -p "$services"
    if memory_has_room && memdir=$(mktemp -d /dev/shm/juxgas-mariadb.XXXXXX); then
        echo "$memdir" >"$memfile"
        datadir="$memdir"
    fi
    mkdir -p "$datadir"
    chmod 0700 "$datadir"

    # A unix socket path is limited to 108 bytes; a deep checkout gets a private folder in /tmp.
    socket="$datadir/mysqld.sock"
    if [ "${#socket}" -gt 100 ]; then
        socketdir=$(mktemp -d /tmp/juxgas-mariadb.XXXXXX)
        socket="$socketdir/mysqld.sock"
    fi

    # A password made for this run: nothing built in, and it lives only in the 0600 env file.
    password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')

    as_user=""
    if [ "$(id -u)" -eq 0 ]; then
        as_user="--user=root"
    fi

    # The server's settings come from a file of its own, never from the packaged ones: the schema tests
    # rely on utf8mb4, InnoDB's strict mode, a strict SQL mode and table names compared with case, and
    # assert them before anything else. The rest is for speed: a test server needs no durability (no
    # sync per commit or per file write, no doublewrite buffer, no persistent statistics written at each
    # table made) and room for the many small databases of a parallel run.
    config="$services/mariadb.cnf"
    cat >"$config" <<EOF
[mariadbd]
character-set-server = utf8mb4
collation-server = utf8mb4_general_ci
innodb-strict-mode = ON
sql-mode = STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_AUTO_CREATE_USER,NO_ENGINE_SUBSTITUTION
lower-case-table-names = 0
innodb-buffer-pool-size = 256M
innodb-log-file-size = 64M
innodb-flush-log-at-trx-commit = 0
innodb-flush-method = nosync
innodb-doublewrite = OFF
innodb-use-native-aio = OFF
innodb-stats-persistent = OFF
innodb-adaptive-hash-index = OFF
table-definition-cache = 4096
table-open-cache = 4096
skip-log-bin
max-connections = 200
EOF

    # shellcheck disable=SC2086
    if ! mariadb-install-db --defaults-file="$config" $as_user --datadir="$datadir" --skip-test-db \
            --auth-root-authentication-method=socket >"$services/mariadb-install.log" 2>&1; then
        give_up "mariadb-install-db failed; see $services/mariadb-install.log"
    fi

    # The test database and user come from the server's init file: the install step runs without
    # grant tables and cannot create users. The file holds the password; it goes once the server
    # has answered.
    setup="$services/mariadb-setup.sql"
    umask 077
    cat >"$setup" <<EOF
CREATE DATABASE IF NOT EXISTS $database CHARACTER SET utf8mb4;
CREATE USER IF NOT EXISTS '$user'@'localhost' IDENTIFIED BY '$password';
CREATE USER IF NOT EXISTS '$user'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON *.* TO '$user'@'localhost';
GRANT ALL PRIVILEGES ON *.* TO '$user'@'127.0.0.1';
EOF

    # Take the first port from 33061 up that nobody listens on; another process may still take it
    # between the look and the bind, so a server that dies of that at start tries the next port.
    port=33061
    while [ "$port" -lt 33161 ]; do
        if listening_ports | grep -qx "$port"; then
            port=$((port + 1))
            continue
        fi
        rm -f "$errorlog"
        # shellcheck disable=SC2086
        "$mariadbd" --defaults-file="$config" $as_user --datadir="$datadir" --socket="$socket" \
            --port="$port" --bind-address=127.0.0.1 --skip-name-resolve \
            --pid-file="$datadir/mariadbd.pid" --log-error="$errorlog" --init-file="$setup" \
            </dev/null >/dev/null 2>&1 &
        echo $! >"$pidfile"
        tries=0
        while server_pid >/dev/null; do
            # The password goes through the environment, never on a command line.
            if MYSQL_PWD="$password" mariadb-admin --no-defaults --socket="$socket" \
                    --user="$user" --connect-timeout=2 status >/dev/null 2>&1; then
                rm -f "$setup"
                cat >"$envfile" <<EOF
JUX_MARIADB_SOCKET=$socket
JUX_MARIADB_HOST=127.0.0.1
JUX_MARIADB_PORT=$port
JUX_MARIADB_USER=$user
JUX_MARIADB_PASSWORD=$password
JUX_MARIADB_DATABASE=$database
EOF
                say "server $(cat "$pidfile") on port $port and $socket"
                return 0
            fi
            tries=$((tries + 1))
            if [ "$tries" -gt 600 ]; then
                rm -f "$setup"
                stop
                give_up "server did not answer within a minute; see $errorlog"
            fi
            sleep 0.1
        done
        if grep -q "Address already in use" "$errorlog" 2>/dev/null; then
            port=$((port + 1))
            continue
        fi
        rm -f "$setup"
        give_up "server stopped at start; see $errorlog"
    done
    rm -f "$setup"
    give_up "no free port between 33061 and 33160"
}

case "${1:-}" in
start) start ;;
stop) stop ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
