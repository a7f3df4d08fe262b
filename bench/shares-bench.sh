#!/usr/bin/env bash
# Adds per second through real network shares beside a local folder: starts
# the shares of tests/shares/shares.sh (Samba through smbnetfs, sshfs with
# its default caches and with every cache off, all on loopback), then on
# each share and on the local disk runs K `orlimo-cli add` one after another
# into a fresh document, and prints the rate of each and its ratio to the
# local folder's. One writer, no contention: the cost of the share alone.
#
#   bench/shares-bench.sh ORLIMO_CLI [K]
#
# ORLIMO_CLI is the command-line tool to measure (use a Release build); K is
# the number of adds per share (default 50). Needs root, FUSE and the
# packages scripts/setup installs; exits 77 when the shares cannot start.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
shares="$here/../tests/shares/shares.sh"
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: shares-bench.sh ORLIMO_CLI [K]" >&2; exit 2; }
cli=$(readlink -f "$1")
k=${2:-50}
[ -x "$cli" ] || { echo "shares-bench: $1 is not a program" >&2; exit 2; }
[[ $k =~ ^[1-9][0-9]*$ ]] || { echo "shares-bench: K must be a positive number" >&2; exit 2; }

work=$(mktemp -d /tmp/orlimo-shares-bench.XXXXXX)
cleanup() {
    "$shares" stop "$work/shares" >/dev/null 2>&1
    # Never empty a folder through a mount that is still there.
    if awk -v w="$work/" 'index($5, w) == 1 { found = 1 } END { exit !found }' /proc/self/mountinfo; then
        echo "shares-bench: mounts left under $work, kept" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$work/shares" "$work/config" "$work/local"
export ORLIMO_CONFIG_DIR="$work/config"
"$shares" start "$work/shares" || exit $?
. "$work/shares/shares.env"

now_ns() { date +%s%N; }

# Runs K adds into a fresh document in FOLDER (on the client) made in
# SERVER (the same folder as the server holds it); prints "adds failed ms".
# A share where three adds failed is given up: each may have waited the
# whole lock wait, and its rate would mean nothing.
run_adds() {  # FOLDER SERVER
    local doc="$1/Bench.Orlimo" i failed=0 done=0 start end
    mkdir -p "$2"
    # The client may take a moment to see a folder made on the server.
    for i in $(seq 100); do [ -d "$1" ] && break; sleep 0.25; done
    : >"$doc" || { echo "0 1 0"; return; }
    # The first add makes the document; it is not timed.
    "$cli" add "$doc" note --title "first" >/dev/null 2>>"$work/errors" || failed=1
    start=$(now_ns)
    for i in $(seq "$k"); do
        done=$i
        "$cli" add "$doc" note --title "bench $i" >/dev/null 2>>"$work/errors" || failed=$((failed + 1))
        [ "$failed" -ge 3 ] && break
    done
    end=$(now_ns)
    echo "$done $failed $(( (end - start) / 1000000 ))"
}

echo "orlimo-cli: $cli"
echo "adds per share: $k (one after another, one writer), load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-16s %6s %7s %9s %8s %9s\n' share adds failed seconds adds/s "vs local"
local_rate=0
for target in local:"$work/local":"$work/local" \
              smb:"$SMB_A/bench":"$SMB_DIR/bench" \
              sshfs:"$SSH_A/bench":"$SSH_DIR/bench" \
              sshfs-nocache:"$SSHNC_A/bench":"$SSHNC_DIR/bench"; do
    IFS=: read -r name folder server <<<"$target"
    read -r adds failed ms < <(run_adds "$folder" "$server")
    line=$(awk -v n="$name" -v a="$adds" -v f="$failed" -v ms="$ms" -v l="$local_rate" 'BEGIN {
        rate = (ms > 0 && f == 0) ? a * 1000 / ms : 0
        printf "%-16s %6d %7d %9.2f ", n, a, f, ms / 1000
        if (f > 0) printf "%8s %9s\n", "n/a", "(failed)"
        else printf "%8.1f %8.2fx\n", rate, (l > 0 ? rate / l : 1)
        printf "%.3f\n", rate
    }')
    head -n 1 <<<"$line"
    [ "$name" = local ] && local_rate=$(tail -n 1 <<<"$line")
done
if [ -s "$work/errors" ]; then
    echo "what the adds said on standard error (first lines):"
    sort "$work/errors" | uniq -c | sort -rn | head -n 5 | cut -c1-240
fi
