#!/usr/bin/env bash
# Runs a command as "machine B" for the network-share tests: the same files
# and mounts, but a host name (orlimo-b) and a machine id of its own, as
# another computer of the team has. Qt's QLockFile tells machines apart by
# the machine id (/var/lib/dbus/machine-id, else /etc/machine-id), not by
# the host name: with a host name
# alone this machine would take B's lock files for its own and look B's
# process ids up among its own processes.
#
#   machine-b.sh COMMAND [ARG...]
#
# Needs root (unshare -u -m). The machine id is changed only inside the
# command's own mount namespace; the command runs in this process (same id),
# so a signal to it reaches the command.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: machine-b.sh COMMAND [ARG...]" >&2; exit 2; }
exec unshare -u -m --propagation private bash -c '
    set -e
    hostname orlimo-b
    id=$(mktemp)
    echo 0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b >"$id"
    for f in /var/lib/dbus/machine-id /etc/machine-id /usr/local/var/lib/dbus/machine-id; do
        [ -f "$f" ] && mount --bind "$id" "$f"
    done
    rm -f "$id"
    exec "$@"' machine-b "$@"
