#!/usr/bin/env bash
# Two Syncthing instances on this machine's loopback that keep one folder in
# step, for the test of a document that two computers change apart:
#
#   syncthing.sh start DIR    start both, all their state under DIR
#   syncthing.sh stop DIR     stop everything start made (twice is fine)
#
# Each instance ("a" and "b") has a scratch home DIR/a, DIR/b with its own
# keys and configuration, listens on a free 127.0.0.1 port, knows the other
# by device id and address only (global and local discovery, relays, NAT
# traversal, usage reporting, crash reporting and upgrades off), and shares
# the folder DIR/a/folder resp. DIR/b/folder (id "orlimo", send and
# receive). The folder is not watched and rescanned only hourly: a test
# asks for a scan through the REST interface when it has written, so it
# knows when a change has been seen. Each side's backup and lock files
# beside a document are its own and are not synchronised.
#
# It writes DIR/sync.env (NAME=value lines):
#   FOLDER_ID                 the shared folder's id
#   A_FOLDER B_FOLDER         the two copies of the folder
#   A_ID B_ID                 the device ids
#   A_API B_API               the REST addresses (http://127.0.0.1:PORT)
#   A_KEY B_KEY               their API keys (X-API-Key)
#
# Exit status of start: 0 when both answer on their REST port; 77 (a
# test's "skip") when Syncthing is missing or cannot start: one line on
# standard error says which and why, and what was started is stopped again.
# Every process start makes is recorded in DIR/pids and stopped by its id;
# nothing is looked up by name and no system configuration is touched.
#
# With ORLIMO_SYNC_OWNER=PID in the environment, start also leaves a
# watcher that runs stop once that process is gone.
set -uo pipefail

START_WAIT=30   # seconds an instance may take to answer
FOLDER_ID=orlimo

PROGRAM=syncthing
. "$(dirname -- "$(readlink -f "$0")")/../common/processes.sh"
take_command "$@"

do_stop() {
    stop_recorded
    rm -f "$D/sync.env"
    return 0
}

# A fresh key pair and certificate in DIR/NAME; prints the device id.
generate() {  # NAME
    local home="$D/$1"
    rm -rf "$home"
    mkdir -p "$home/folder" || skip "cannot make $home"
    syncthing generate --home="$home" --no-default-folder >"$home/generate.log" 2>&1 ||
        skip "syncthing generate failed: $(last_log_line "$home/generate.log")"
    local id
    id=$(syncthing serve --home="$home" --device-id 2>>"$home/generate.log") ||
        skip "syncthing cannot tell its device id: $(last_log_line "$home/generate.log")"
    echo "$id"
}

device() {  # ID NAME PORT
    cat <<EOF2
    <device id="$1" name="$2" compression="metadata" introducer="false">
        <address>tcp://127.0.0.1:$3</address>
        <paused>false</paused>
        <autoAcceptFolders>false</autoAcceptFolders>
    </device>
EOF2
}

# The whole configuration of one side, written over what generate made.
configure() {  # NAME OWN_ID OWN_PORT GUI_PORT KEY OTHER_NAME OTHER_ID OTHER_PORT
    local home="$D/$1"
    cat >"$home/config.xml" <<EOF2
<configuration version="36">
    <folder id="$FOLDER_ID" label="Orlimo" path="$home/folder" type="sendreceive" rescanIntervalS="3600" fsWatcherEnabled="false" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="$2"></device>
        <device id="$7"></device>
        <minDiskFree unit="%">0</minDiskFree>
        <maxConflicts>10</maxConflicts>
    </folder>
$(device "$2" "$1" "$3")
$(device "$7" "$6" "$8")
    <gui enabled="true" tls="false" debugging="false">
        <address>127.0.0.1:$4</address>
        <apikey>$5</apikey>
        <theme>default</theme>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:$3</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <reconnectionIntervalS>1</reconnectionIntervalS>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <stunKeepaliveStartS>0</stunKeepaliveStartS>
        <announceLANAddresses>false</announceLANAddresses>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
        <setLowPriority>false</setLowPriority>
    </options>
</configuration>
EOF2
    # Syncthing keeps its ignore patterns in the folder; they are never
    # sent to the other side.
    printf '%s\n' '*.Orlimo.gz' '*.Orlimo.lock' '*.Orlimo.lock.*' >"$home/folder/.stignore"
}

# Starts one side and waits until its REST port answers.
serve() {  # NAME GUI_PORT
    local home="$D/$1" pid i
    STNODEFAULTFOLDER=1 STNOUPGRADE=1 daemon syncthing serve --home="$home" --no-browser --no-restart \
        --no-upgrade --logflags=3 </dev/null >"$home/syncthing.log" 2>&1 &
    pid=$!
    record_pid "$pid" "syncthing-$1"
    for i in $(seq $((START_WAIT * 4))); do
        kill -0 "$pid" 2>/dev/null ||
            skip "syncthing $1 ended at once: $(last_log_line "$home/syncthing.log")"
        port_answers "$2" && return 0
        sleep 0.25
    done
    skip "syncthing $1 did not answer on 127.0.0.1:$2 within ${START_WAIT} s: $(last_log_line "$home/syncthing.log")"
}

api_key() {
    head -c 64 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 32
}

do_start() {
    if [ -s "$D/pids" ]; then
        echo "syncthing: already started in $D (run stop first)" >&2
        exit 2
    fi
    : >"$D/pids"
    rm -f "$D/sync.env"
    trap 'skip "interrupted while starting"' INT TERM HUP

    local p
    for p in syncthing setsid timeout base64; do
        command -v "$p" >/dev/null 2>&1 || skip "$p is not installed (scripts/setup installs it)"
    done

    local a_id b_id a_port b_port a_gui b_gui a_key b_key
    a_id=$(generate a) || exit $?
    b_id=$(generate b) || exit $?
    a_port=$(free_port) && b_port=$(free_port) && a_gui=$(free_port) && b_gui=$(free_port) ||
        skip "no free port on 127.0.0.1"
    a_key=$(api_key)
    b_key=$(api_key)
    configure a "$a_id" "$a_port" "$a_gui" "$a_key" b "$b_id" "$b_port"
    configure b "$b_id" "$b_port" "$b_gui" "$b_key" a "$a_id" "$a_port"
    serve a "$a_gui"
    serve b "$b_gui"

    if [ -n "${ORLIMO_SYNC_OWNER:-}" ]; then
        watch_owner "$ORLIMO_SYNC_OWNER" "$0"
    fi

    {
        echo "FOLDER_ID=$FOLDER_ID"
        echo "A_FOLDER=$D/a/folder"
        echo "B_FOLDER=$D/b/folder"
        echo "A_ID=$a_id"
        echo "B_ID=$b_id"
        echo "A_API=http://127.0.0.1:$a_gui"
        echo "B_API=http://127.0.0.1:$b_gui"
        echo "A_KEY=$a_key"
        echo "B_KEY=$b_key"
    } >"$D/sync.env"
    trap - INT TERM HUP
    echo "syncthing: started in $D" >&2
}

case $cmd in
start) do_start ;;
stop) do_stop ;;
*) usage ;;
esac
