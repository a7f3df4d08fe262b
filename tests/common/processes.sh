# Sourced by the scripts that start scratch servers for the tests
# (tests/shares/shares.sh, tests/sync/syncthing.sh): every process they
# start is recorded in $D/pids (id, start time, label) and stopped by its
# id, never looked up by name. The caller sets PROGRAM to its name (for its
# messages) and calls take_command with its arguments first.

# The exit status that tells a test to skip: what it needs cannot start
# here.
SKIP=77

die() { echo "$PROGRAM: $*" >&2; exit 2; }

# Says why the servers cannot start, stops what was started (the script's
# do_stop) and exits with SKIP.
skip() {
    echo "$PROGRAM: $*" >&2
    do_stop
    exit $SKIP
}

usage() { die "usage: $PROGRAM.sh start DIR | stop DIR"; }

# The two words every such script takes, "start DIR" or "stop DIR": sets
# cmd, and D to the folder (made when missing, with links resolved).
take_command() {
    [ $# -eq 2 ] || usage
    cmd=$1
    mkdir -p -- "$2" 2>/dev/null || die "cannot make the folder $2"
    D=$(cd -- "$2" && pwd -P) || die "cannot enter the folder $2"
}

# The start time of a process (field 22 of /proc/PID/stat), so that a
# recorded id that was reused by another program is never signalled.
start_time_of() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }          # past "pid (name) "
    set -- $stat
    echo "${20}"
}

record_pid() {  # PID LABEL
    local t
    t=$(start_time_of "$1") || t=0
    echo "$1 $t $2" >>"$D/pids"
}

still_ours() {  # PID STARTTIME
    local t
    t=$(start_time_of "$1") || return 1
    [ "$2" = 0 ] || [ "$t" = "$2" ]
}

children_of() {  # PARENT: the ids of its live child processes
    local parent=$1 p stat
    for p in /proc/[0-9]*; do
        read -r stat 2>/dev/null <"$p/stat" || continue
        stat=${stat##*) }
        set -- $stat
        [ "${2:-}" = "$parent" ] && echo "${p#/proc/}"
    done
}

descendants_of() {  # PID: its children, grandchildren... (deepest last)
    local kid
    for kid in $(children_of "$1"); do
        echo "$kid"
        descendants_of "$kid"
    done
}

# Stops every recorded process, newest first, with its own children (a
# server's per-client processes go with it): TERM, five seconds, then KILL.
# Empties the record.
stop_recorded() {
    [ -f "$D/pids" ] || return 0
    local pid t label left=() p i
    while read -r pid t label; do
        [ -n "$pid" ] || continue
        [ "$pid" = "$$" ] && continue
        still_ours "$pid" "$t" || continue
        for p in $(descendants_of "$pid") "$pid"; do
            [ "$p" = "$$" ] && continue
            kill -TERM "$p" 2>/dev/null && left+=("$p")
        done
    done < <(tac "$D/pids")
    for i in $(seq 50); do
        local alive=()
        for p in "${left[@]}"; do
            kill -0 "$p" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$p/stat" 2>/dev/null)" != Z ] && alive+=("$p")
        done
        left=("${alive[@]}")
        [ ${#left[@]} -eq 0 ] && break
        sleep 0.1
    done
    for p in "${left[@]}"; do
        kill -KILL "$p" 2>/dev/null
    done
    : >"$D/pids"
}

# Leaves a watcher that runs "SCRIPT stop $D" once process OWNER is gone,
# however it ended, so a test that crashes leaves no server behind.
watch_owner() {  # OWNER SCRIPT
    setsid bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done; exec "$2" stop "$3"' \
        owner-watch "$1" "$(readlink -f "$2")" "$D" </dev/null >/dev/null 2>&1 &
    record_pid "$!" watcher
}

# True when something answers on 127.0.0.1:PORT.
port_answers() {
    timeout 2 bash -c "exec 3<>/dev/tcp/127.0.0.1/$1" 2>/dev/null
}

# A loopback port that nothing answers on now.
free_port() {
    local port try
    for try in $(seq 20); do
        port=$((20000 + RANDOM % 40000))
        port_answers "$port" || { echo "$port"; return 0; }
    done
    return 1
}

# Runs a server in a session of its own, in this process (so that $! is
# its id): a server that signals its whole process group when it ends
# would otherwise take the caller (a test) with it, and a Ctrl-C meant for
# the caller leaves the servers to stop.
daemon() {
    exec setsid "$@"
}

last_log_line() {  # FILE
    [ -f "$1" ] && grep -v '^\s*$' "$1" | tail -n 1
}
