#!/usr/bin/env python3
"""How each share that shares.sh started behaves for the operations a lock
file and a safe save use. Prints one line per probe and share.

    tests/shares/shares.sh start /tmp/sh
    tests/shares/probe.py /tmp/sh [smb|ssh|sshnc ...]
    tests/shares/shares.sh stop /tmp/sh

"A" and "B" are two mounts of the same server folder (two machines);
"server" is that folder read directly. Every probe works in a fresh
subfolder made on the server.
"""
import ctypes
import errno
import fcntl
import os
import shutil
import sys
import time

AT_STATX_FORCE_SYNC = 0x2000
STATX_BASIC_STATS = 0x7FF
libc = ctypes.CDLL(None, use_errno=True)


def statx_size(path, flags=0):
    """(size, mtime ns) by statx(2) with the given flags."""
    buf = ctypes.create_string_buffer(256)
    if libc.statx(-100, os.fsencode(path), flags, STATX_BASIC_STATS, buf) != 0:
        e = ctypes.get_errno()
        raise OSError(e, os.strerror(e), path)
    size = int.from_bytes(buf.raw[40:48], "little")
    sec = int.from_bytes(buf.raw[112:120], "little", signed=True)
    nsec = int.from_bytes(buf.raw[120:124], "little")
    return size, sec * 1_000_000_000 + nsec


def name(e):
    return errno.errorcode.get(e.errno, str(e.errno))


def outcome(fn):
    try:
        r = fn()
        return "ok" if r is None else f"ok {r}"
    except OSError as e:
        return name(e)


def write(path, data, flags=os.O_WRONLY | os.O_CREAT | os.O_TRUNC):
    fd = os.open(path, flags, 0o644)
    try:
        os.write(fd, data)
    finally:
        os.close(fd)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def rewrite_by_rename(path, data):
    tmp = path + ".tmp"
    write(tmp, data)
    os.rename(tmp, path)


class Holder:
    """Another process that holds path open until released."""

    def __init__(self, path, flags=os.O_RDONLY):
        r, self.w = os.pipe()
        r2, w2 = os.pipe()
        self.pid = os.fork()
        if self.pid == 0:
            os.close(self.w)
            os.close(r2)
            try:
                os.open(path, flags)
                msg = b"o"
            except OSError:
                msg = b"e"
            os.write(w2, msg)
            os.read(r, 1)
            os._exit(0)
        os.close(r)
        os.close(w2)
        self.opened = os.read(r2, 1) == b"o"
        os.close(r2)

    def release(self):
        os.write(self.w, b"x")
        os.close(self.w)
        os.waitpid(self.pid, 0)


def poll(fn, want, limit):
    """Seconds until fn() == want, or None when not within limit."""
    start = time.monotonic()
    while True:
        try:
            if fn() == want:
                return round(time.monotonic() - start, 2)
        except OSError:
            pass
        if time.monotonic() - start > limit:
            return None
        time.sleep(0.05)


def probe(share, a, b, server):
    sub = f"probe-{os.getpid()}-{int(time.time() * 1000)}"
    os.mkdir(os.path.join(server, sub))
    A, B, S = (os.path.join(x, sub) for x in (a, b, server))
    for m in (A, B):
        if poll(lambda: os.path.isdir(m), True, 25) is None:
            print(f"{share}: the probe folder never showed on {m}")
            return
    out = []

    def say(what, result):
        out.append(f"{share:6} {what}: {result}")
        print(out[-1], flush=True)

    # O_EXCL create of an existing file.
    excl = os.O_WRONLY | os.O_CREAT | os.O_EXCL
    write(A + "/x", b"one")
    say("O_EXCL on an existing file, same mount", outcome(lambda: os.close(os.open(A + "/x", excl))))
    say("O_EXCL on an existing file, other mount", outcome(lambda: os.close(os.open(B + "/x", excl))))
    # B looked first and found nothing (a negative entry cached), then A
    # made the file: does B's O_EXCL still see it?
    say("B stat before A creates", outcome(lambda: os.stat(B + "/y")))
    write(A + "/y", b"made by A")
    say("O_EXCL on B right after A created it", outcome(lambda: os.close(os.open(B + "/y", excl))))
    write(S + "/z", b"made on the server")
    say("O_EXCL on a file made on the server", outcome(lambda: os.close(os.open(A + "/z", excl))))

    # unlink of a file that is open.
    write(A + "/u1", b"held")
    h = Holder(A + "/u1")
    say("unlink, open by another process on A, unlinked on A", outcome(lambda: os.unlink(A + "/u1")))
    h.release()
    say("  ... file on the server after holder closed", os.path.exists(S + "/u1"))
    write(A + "/u2", b"held")
    h = Holder(A + "/u2")
    say("unlink, open by a process on A, unlinked on B", outcome(lambda: os.unlink(B + "/u2")))
    h.release()
    say("  ... file on the server after holder closed", os.path.exists(S + "/u2"))
    write(A + "/u3", b"held")
    fd = os.open(A + "/u3", os.O_RDWR)
    say("unlink of a file this process holds open", outcome(lambda: os.unlink(A + "/u3")))
    os.close(fd)
    say("  ... file on the server after close", os.path.exists(S + "/u3"))

    # rename over an existing file; renames that involve an open file.
    def fresh(target, tmp):
        for f in (target, tmp):
            if os.path.exists(S + "/" + f):
                os.unlink(S + "/" + f)
        time.sleep(1.5)  # past the clients' name caches
        write(A + "/" + target, b"the document")
        write(A + "/" + tmp, b"the new text")

    def after(target, tmp):
        return {f: read(S + "/" + f) for f in (target, tmp) if os.path.exists(S + "/" + f)}

    fresh("t1", "t1.new")
    say("rename over an existing file", outcome(lambda: os.rename(A + "/t1.new", A + "/t1")))
    say("  ... server holds", after("t1", "t1.new"))
    fresh("t2", "t2.new")
    fd = os.open(A + "/t2.new", os.O_RDWR)
    say("rename of a file this process holds open, over an existing file",
        outcome(lambda: os.rename(A + "/t2.new", A + "/t2")))
    os.close(fd)
    say("  ... server holds", after("t2", "t2.new"))
    fresh("t3", "t3.new")
    fd = os.open(A + "/t3.new", os.O_RDWR)
    say("rename of a file this process holds open, to a new name",
        outcome(lambda: os.rename(A + "/t3.new", A + "/t3.other")))
    os.close(fd)
    fresh("t4", "t4.new")
    h = Holder(A + "/t4.new")
    say("rename of a file another process holds open, over an existing file",
        outcome(lambda: os.rename(A + "/t4.new", A + "/t4")))
    h.release()
    say("  ... server holds", after("t4", "t4.new"))
    fresh("t5", "t5.new")
    h = Holder(A + "/t5")
    say("rename over a file a reader on A holds open", outcome(lambda: os.rename(A + "/t5.new", A + "/t5")))
    h.release()
    say("  ... server holds", after("t5", "t5.new"))
    fresh("t6", "t6.new")
    h = Holder(B + "/t6")
    say("rename over a file a reader on B holds open", outcome(lambda: os.rename(A + "/t6.new", A + "/t6")))
    h.release()
    say("  ... server holds", after("t6", "t6.new"))

    # Does B see A's writes at once?
    write(A + "/v", b"1" * 100)
    os.stat(B + "/v")
    read(B + "/v")  # B has looked: whatever it caches, it has it
    time.sleep(0.2)
    rewrite_by_rename(A + "/v", b"2" * 250)
    say("after A rewrote by rename: B's stat size at once", outcome(lambda: os.stat(B + "/v").st_size))
    say("  ... B's fresh open+read length at once", outcome(lambda: len(read(B + "/v"))))
    say("  ... seconds until B's stat shows 250", poll(lambda: os.stat(B + "/v").st_size, 250, 30))
    say("  ... seconds until B reads all 250", poll(lambda: read(B + "/v"), b"2" * 250, 30))
    os.stat(B + "/v")
    read(B + "/v")
    time.sleep(0.2)
    write(A + "/v", b"3" * 400, os.O_WRONLY | os.O_TRUNC)
    say("after A rewrote in place: B's stat size at once", outcome(lambda: os.stat(B + "/v").st_size))
    say("  ... B's fresh open+read at once", outcome(lambda: len(read(B + "/v"))))
    say("  ... seconds until B's stat shows 400", poll(lambda: os.stat(B + "/v").st_size, 400, 30))
    say("  ... seconds until B reads all 400", poll(lambda: read(B + "/v"), b"3" * 400, 30))
    say("the server sees A's last write at once", read(S + "/v") == b"3" * 400)

    # statx with AT_STATX_FORCE_SYNC on A after B rewrote the file.
    write(B + "/s", b"x" * 10)
    time.sleep(0.3)
    statx_size(A + "/s")
    read(A + "/s")
    rewrite_by_rename(B + "/s", b"y" * 777)
    say("after B rewrote by rename: A's plain statx size at once", outcome(lambda: statx_size(A + "/s")[0]))
    say("  ... A's statx FORCE_SYNC size at once",
        outcome(lambda: statx_size(A + "/s", AT_STATX_FORCE_SYNC)[0]))
    say("  ... seconds until A's statx FORCE_SYNC shows 777 (1 s)",
        poll(lambda: statx_size(A + "/s", AT_STATX_FORCE_SYNC)[0], 777, 1))
    say("  ... seconds until A's plain stat shows 777",
        poll(lambda: os.stat(A + "/s").st_size, 777, 30))

    # File ids and time stamps (what a window's change check compares).
    write(A + "/i", b"abc")
    ia, ib, isv = os.stat(A + "/i"), os.stat(B + "/i"), os.stat(S + "/i")
    say("inode on A / B / server", f"{ia.st_ino} / {ib.st_ino} / {isv.st_ino}")
    say("mtime ns on A / B / server", f"{ia.st_mtime_ns} / {ib.st_mtime_ns} / {isv.st_mtime_ns}")
    rewrite_by_rename(A + "/i", b"abd")
    say("after a rewrite by rename (same size), inode on A changes",
        os.stat(A + "/i").st_ino != ia.st_ino)

    # utimensat(NULL): touch to now.
    write(A + "/m", b"m")
    os.utime(S + "/m", (1_000_000_000, 1_000_000_000))
    say("utimensat(NULL) on A", outcome(lambda: os.utime(A + "/m", None)))
    say("  ... server's mtime now recent", abs(os.stat(S + "/m").st_mtime - time.time()) < 60)

    # Hard links.
    write(A + "/l", b"l")
    say("link()", outcome(lambda: os.link(A + "/l", A + "/l2")))
    say("  ... link count on the server", os.stat(S + "/l").st_nlink)
    say("link() onto an existing name", outcome(lambda: os.link(A + "/l", A + "/m")))

    # Byte-range and whole-file locks between the two mounts.
    write(A + "/k", b"k")
    fa = os.open(A + "/k", os.O_RDWR)
    fb = os.open(B + "/k", os.O_RDWR)
    say("fcntl write lock on A", outcome(lambda: fcntl.lockf(fa, fcntl.LOCK_EX | fcntl.LOCK_NB)))
    say("  ... then on B (another machine)", outcome(lambda: fcntl.lockf(fb, fcntl.LOCK_EX | fcntl.LOCK_NB)))
    os.close(fa)
    os.close(fb)
    fa = os.open(A + "/k", os.O_RDWR)
    fb = os.open(B + "/k", os.O_RDWR)
    say("flock on A", outcome(lambda: fcntl.flock(fa, fcntl.LOCK_EX | fcntl.LOCK_NB)))
    say("  ... then on B", outcome(lambda: fcntl.flock(fb, fcntl.LOCK_EX | fcntl.LOCK_NB)))
    os.close(fa)
    os.close(fb)

    shutil.rmtree(os.path.join(server, sub), ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    env = {}
    with open(os.path.join(sys.argv[1], "shares.env")) as f:
        for line in f:
            k, _, v = line.strip().partition("=")
            env[k] = v
    for share in sys.argv[2:] or ["smb", "ssh", "sshnc"]:
        p = share.upper()
        try:
            probe(share, env[p + "_A"], env[p + "_B"], env[p + "_DIR"])
        except OSError as e:
            print(f"{share}: the probe stopped at {e!r}", flush=True)


if __name__ == "__main__":
    main()
