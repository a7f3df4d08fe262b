#!/usr/bin/env bash
# Real network shares on this machine's loopback, for the tests and the
# benchmarks that must see how a document behaves in a shared folder:
#
#   shares.sh start DIR    start the servers and mount them, all under DIR
#   shares.sh stop DIR     unmount and stop everything start made (twice is fine)
#
# start runs, each with a scratch configuration and all its state under DIR:
#   - Samba's smbd on 127.0.0.1:445 with one guest-writable share, mounted
#     twice with smbnetfs (FUSE), one mount per "machine";
#   - an sshd on a free loopback port, and sshfs mounts of its folders: two
#     with sshfs's default caches and two with every cache off.
# It writes DIR/shares.env (NAME=path lines, fit for `. DIR/shares.env`):
#   SMB_A SMB_B        two mounts of the SMB share, whose folder is SMB_DIR
#   SSH_A SSH_B        two default-cache sshfs mounts of SSH_DIR
#   SSHNC_A SSHNC_B    two cache-off sshfs mounts of SSHNC_DIR
# (the *_DIR folders are the servers' own, read without any client between).
#
# Exit status of start: 0 when every mount answered; 77 (a test's "skip")
# when FUSE, a program or a server is missing or cannot start: one line on
# standard error says which and why, and what was started is stopped again.
# Every process start makes is recorded in DIR/pids (id and start time) and
# stopped by its id; nothing is looked up by name and no system
# configuration or service is touched.
#
# With ORLIMO_SHARES_OWNER=PID in the environment, start also leaves a
# watcher that runs stop once that process is gone, so a test that crashes
# leaves no mount or server behind.
set -uo pipefail

MOUNT_WAIT=20   # seconds a mount may take to answer
SMB_SHARE=orlimo

PROGRAM=shares
. "$(dirname -- "$(readlink -f "$0")")/../common/processes.sh"
take_command "$@"

# ----------------------------------------------------------------- mounts

is_mounted() {  # PATH
    awk -v m="$1" '$5 == m { found = 1 } END { exit !found }' /proc/self/mountinfo
}

unmount() {  # PATH
    local m=$1
    is_mounted "$m" || return 0
    timeout 10 fusermount3 -u "$m" 2>/dev/null ||
        timeout 10 fusermount -u "$m" 2>/dev/null ||
        timeout 10 umount "$m" 2>/dev/null ||
        umount -l "$m" 2>/dev/null ||
        fusermount3 -uz "$m" 2>/dev/null
    ! is_mounted "$m"
}

# ----------------------------------------------------------------- stop

do_stop() {
    local m
    if [ -f "$D/mounts" ]; then
        # Clients first: a FUSE daemon whose mount is gone ends by itself.
        while read -r m; do
            [ -n "$m" ] && { unmount "$m" || echo "shares: could not unmount $m" >&2; }
        done < <(tac "$D/mounts")
        : >"$D/mounts"
    fi
    # Newest first; a process's own children (an sshd's sessions, smbd's
    # per-client processes, smbnetfs's helpers) go with it.
    stop_recorded
    # A mount whose daemon was killed above is still listed: away with it.
    if [ -d "$D/mnt" ]; then
        for m in "$D"/mnt/*; do
            [ -d "$m" ] && is_mounted "$m" && unmount "$m"
        done
    fi
    rm -f "$D/shares.env"
    return 0
}

# ----------------------------------------------------------------- start

need() {  # PROGRAM...
    local p
    for p in "$@"; do
        command -v "$p" >/dev/null 2>&1 || [ -x "/usr/sbin/$p" ] ||
            skip "$p is not installed (scripts/setup installs it)"
    done
}

# Waits until PATH answers: a probe file written through it reads back.
wait_for_mount() {  # NAME PATH LOG PID
    local name=$1 path=$2 log=$3 pid=$4 probe="$2/.shares-probe-$1" i
    for i in $(seq $((MOUNT_WAIT * 4))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            skip "the $name mount at $path ended at once: $(last_log_line "$log")"
        fi
        if timeout 5 sh -c 'printf "%s" "$2" >"$1" && [ "$(cat "$1")" = "$2" ]' sh "$probe" "probe $name" 2>/dev/null; then
            timeout 5 rm -f "$probe"
            return 0
        fi
        sleep 0.25
    done
    skip "the $name mount at $path did not answer within ${MOUNT_WAIT} s: $(last_log_line "$log")"
}

start_smb() {
    local s="$D/smb"
    mkdir -p "$s"/{private,lock,state,cache,run,log,bind-dns} "$D/srv/smb" || skip "cannot make $s"
    chmod 0777 "$D/srv/smb"
    # A scratch server: loopback only, port 445 only, no printers, no
    # NetBIOS, no RPC helpers, every path under DIR.
    cat >"$s/smb.conf" <<EOF
[global]
    netbios name = ORLIMOSHARES
    workgroup = WORKGROUP
    server role = standalone server
    interfaces = lo
    bind interfaces only = yes
    smb ports = 445
    disable netbios = yes
    private dir = $s/private
    lock directory = $s/lock
    state directory = $s/state
    cache directory = $s/cache
    pid directory = $s/run
    ncalrpc dir = $s/run/ncalrpc
    binddns dir = $s/bind-dns
    passdb backend = tdbsam:$s/private/passdb.tdb
    log file = $s/log/smbd.log
    max log size = 0
    log level = 1
    usershare path =
    load printers = no
    printing = bsd
    printcap name = /dev/null
    disable spoolss = yes
    rpc start on demand helpers = no
    map to guest = Bad User
    guest account = nobody

[$SMB_SHARE]
    path = $D/srv/smb
    read only = no
    guest ok = yes
    guest only = yes
    force user = root
    force group = root
EOF
    if port_answers 445; then
        skip "port 445 on 127.0.0.1 is taken by another server (only one smbd can serve it); stop that one first"
    fi
    local smbd
    smbd=$(command -v smbd || echo /usr/sbin/smbd)
    daemon "$smbd" --foreground --no-process-group -s "$s/smb.conf" </dev/null >"$s/log/stdout.log" 2>&1 &
    local pid=$!
    record_pid "$pid" smbd
    local i
    for i in $(seq 60); do
        kill -0 "$pid" 2>/dev/null ||
            skip "smbd ended at once: $(last_log_line "$s/log/smbd.log" || last_log_line "$s/log/stdout.log")"
        port_answers 445 && return 0
        sleep 0.25
    done
    skip "smbd did not listen on 127.0.0.1:445 within 15 s: $(last_log_line "$s/log/smbd.log")"
}

# One smbnetfs mount of the share, with a home of its own under DIR (it
# reads its configuration from $HOME/.smb), as guest.
start_smbnetfs() {  # NAME
    local name=$1 home="$D/smbnetfs-$1" mnt="$D/mnt/smb-$1"
    mkdir -p "$home/.smb" "$mnt" || skip "cannot make $home"
    cat >"$home/.smb/smbnetfs.conf" <<EOF
smb_query_browsers "false"
use_libsecret "false"
show_hidden_hosts "true"
stat_workaround_depth "0"
stat_workaround_enable_default_entries "false"
auth "guest" ""
EOF
    chmod 600 "$home/.smb/smbnetfs.conf"
    cat >"$home/.smb/smb.conf" <<EOF
[global]
    client min protocol = SMB2
    name resolve order = host
    disable netbios = yes
EOF
    HOME="$home" daemon smbnetfs -f "$mnt" </dev/null >"$home/smbnetfs.log" 2>&1 &
    local pid=$!
    record_pid "$pid" "smbnetfs-$name"
    echo "$mnt" >>"$D/mounts"
    wait_for_mount "smb-$name" "$mnt/127.0.0.1/$SMB_SHARE" "$home/smbnetfs.log" "$pid"
}

SSH_PORT=
start_sshd() {
    local s="$D/ssh"
    mkdir -p "$s" "$D/srv/ssh" "$D/srv/sshnc" || skip "cannot make $s"
    ssh-keygen -q -t ed25519 -N '' -C orlimo-shares-host -f "$s/host_key" </dev/null >/dev/null 2>&1 ||
        skip "ssh-keygen could not make a host key"
    ssh-keygen -q -t ed25519 -N '' -C orlimo-shares-client -f "$s/client_key" </dev/null >/dev/null 2>&1 ||
        skip "ssh-keygen could not make a client key"
    cp "$s/client_key.pub" "$s/authorized_keys"
    # sshd keeps its privilege-separated children in this empty folder; the
    # package makes it at boot, a container may lack it.
    [ -d /run/sshd ] || mkdir -p -m 0755 /run/sshd 2>/dev/null ||
        skip "sshd needs the folder /run/sshd, which cannot be made"
    local sshd=/usr/sbin/sshd try pid i
    [ -x "$sshd" ] || sshd=$(command -v sshd)
    for try in 1 2 3 4 5; do
        SSH_PORT=$((20000 + RANDOM % 40000))
        port_answers "$SSH_PORT" && continue
        cat >"$s/sshd_config" <<EOF
Port $SSH_PORT
ListenAddress 127.0.0.1
HostKey $s/host_key
PidFile $s/sshd.pid
AuthorizedKeysFile $s/authorized_keys
StrictModes no
PermitRootLogin prohibit-password
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
Subsystem sftp internal-sftp
AllowTcpForwarding no
X11Forwarding no
PrintMotd no
MaxStartups 100
LogLevel ERROR
EOF
        "$sshd" -t -f "$s/sshd_config" >"$s/sshd.log" 2>&1 ||
            skip "sshd refuses its scratch configuration: $(last_log_line "$s/sshd.log")"
        daemon "$sshd" -D -e -f "$s/sshd_config" </dev/null >>"$s/sshd.log" 2>&1 &
        pid=$!
        record_pid "$pid" sshd
        for i in $(seq 40); do
            kill -0 "$pid" 2>/dev/null || break
            port_answers "$SSH_PORT" && return 0
            sleep 0.25
        done
        kill -0 "$pid" 2>/dev/null &&
            skip "sshd did not listen on 127.0.0.1:$SSH_PORT within 10 s: $(last_log_line "$s/sshd.log")"
        # Another program took the port meanwhile: try another.
    done
    skip "sshd could not start: $(last_log_line "$s/sshd.log")"
}

# One sshfs mount of a server folder; extra options follow.
start_sshfs() {  # NAME FOLDER [OPTIONS]
    local name=$1 folder=$2 extra=${3:-} mnt="$D/mnt/$1" s="$D/ssh"
    mkdir -p "$mnt" || skip "cannot make $mnt"
    local opts="StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,IdentityFile=$s/client_key"
    opts+=",IdentitiesOnly=yes,BatchMode=yes,LogLevel=ERROR,port=$SSH_PORT"
    [ -n "$extra" ] && opts+=",$extra"
    # -F /dev/null: the user's own ssh configuration has no say.
    daemon sshfs -f -F /dev/null -o "$opts" "root@127.0.0.1:$folder" "$mnt" </dev/null >"$s/sshfs-$name.log" 2>&1 &
    local pid=$!
    record_pid "$pid" "sshfs-$name"
    echo "$mnt" >>"$D/mounts"
    wait_for_mount "$name" "$mnt" "$s/sshfs-$name.log" "$pid"
}

# The options that turn sshfs's caches off, as far as this sshfs takes
# them: sshfs 2 knew "cache=no", sshfs 3 has "dir_cache=no" instead.
NOCACHE_OPTS="dir_cache=no,attr_timeout=0,entry_timeout=0,negative_timeout=0"
sshfs_takes() {  # OPTION
    local out
    out=$(sshfs -o "$1" -h 2>&1 >/dev/null)
    ! grep -qi "unknown option\|invalid argument\|bad value" <<<"$out"
}

do_start() {
    if [ -s "$D/pids" ]; then
        echo "shares: already started in $D (run stop first)" >&2
        exit 2
    fi
    : >"$D/pids"
    : >"$D/mounts"
    rm -f "$D/shares.env"
    trap 'skip "interrupted while starting"' INT TERM HUP

    [ "$(id -u)" -eq 0 ] || skip "the shares need root (smbd on port 445, sshd logging in as root)"
    need fusermount3 smbd smbnetfs sshd sshfs ssh ssh-keygen timeout setsid
    [ -c /dev/fuse ] || skip "FUSE is not available: /dev/fuse is missing"
    { exec 9<>/dev/fuse; } 2>/dev/null || skip "FUSE is not available: /dev/fuse cannot be opened"
    exec 9>&-

    start_smb
    start_smbnetfs a
    start_smbnetfs b
    start_sshd
    start_sshfs ssh-a "$D/srv/ssh"
    start_sshfs ssh-b "$D/srv/ssh"
    start_sshfs sshnc-a "$D/srv/sshnc" "$NOCACHE_OPTS"
    start_sshfs sshnc-b "$D/srv/sshnc" "$NOCACHE_OPTS"

    if [ -n "${ORLIMO_SHARES_OWNER:-}" ]; then
        watch_owner "$ORLIMO_SHARES_OWNER" "$0"
    fi

    local smb="$D/mnt/smb-%s/127.0.0.1/$SMB_SHARE"
    {
        echo "SMB_A=$(printf "$smb" a)"
        echo "SMB_B=$(printf "$smb" b)"
        echo "SMB_DIR=$D/srv/smb"
        echo "SSH_A=$D/mnt/ssh-a"
        echo "SSH_B=$D/mnt/ssh-b"
        echo "SSH_DIR=$D/srv/ssh"
        echo "SSHNC_A=$D/mnt/sshnc-a"
        echo "SSHNC_B=$D/mnt/sshnc-b"
        echo "SSHNC_DIR=$D/srv/sshnc"
        echo "SSH_PORT=$SSH_PORT"
        echo "SSHNC_OPTIONS=$NOCACHE_OPTS"
    } >"$D/shares.env"
    trap - INT TERM HUP
    echo "shares: started in $D" >&2
}

case $cmd in
start) do_start ;;
stop) do_stop ;;
*) usage ;;
esac
