#!/usr/bin/env python3
"""Loopback FTP peer for the FTP client and camera import tests (pyftpdlib).

Serves --root on 127.0.0.1 at a free port (or --port) to one account (--user,
--password; --user may be given several times as user:password) and prints
"PORT <n>" once it accepts connections. Exits when its standard input closes.

Options that make it misbehave:
  --no-mlsd           answers MLSD with 500, so clients must fall back to LIST
  --stall TEXT        a download of a file whose name contains TEXT sends half
                      of the file and then nothing until the client leaves
  --trickle TEXT      a download of a file whose name contains TEXT sends a
                      tenth of the file every 0.3 s (slow but never idle)
  --endless TEXT      a download of a file whose name contains TEXT sends random
                      bytes without end, whatever size the listing gave
  --follow-links      listings show what a symbolic link points to, so a link
                      to a parent folder makes a folder tree without end
  --unreadable TEXT   a download of a file whose name contains TEXT is refused
                      (550), as for a file the server may not read
  --hostile-names     every listing also holds the entries "../x.jpg",
                      "a\\b.jpg" and "bad\\x01.jpg" (files of 5 bytes)
  --list-style STYLE  LIST answers in "unix" style (the default), in "msdos"
                      style as IIS-style servers do ("MM-DD-YY  HH:MMAM  <DIR>|size
                      name"), or in "eplf" (a style the client does not read);
                      with --no-mlsd the client sees only these lines
  --log FILE          appends "<user> <command> <argument>" for each command
  --greet-after SECS  every connection gets its greeting (220) only SECS seconds
                      after it was accepted, as a server that looks up its
                      client first does; other connections are served meanwhile
"""

import argparse
import os
import stat as stat_module
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS, FilesystemError
from pyftpdlib.handlers import FTPHandler, proto_cmds
from pyftpdlib.servers import ThreadedFTPServer

HOSTILE = ["../x.jpg", "a\\b.jpg", "bad\x01.jpg"]
shutdown = threading.Event()


class StallingFile:
    """A file that delivers half of its bytes, then blocks until shutdown."""

    def __init__(self, real):
        self.real = real
        self.name = real.name
        self.closed = False
        self.left = max(1, os.fstat(real.fileno()).st_size // 2)

    def read(self, size=-1):
        if self.left <= 0:
            shutdown.wait()
            return b""
        size = self.left if size < 0 else min(size, self.left)
        data = self.real.read(size)
        self.left -= len(data)
        return data

    def seek(self, *args):
        return self.real.seek(*args)

    def close(self):
        self.closed = True
        self.real.close()


class TricklingFile(StallingFile):
    """A file that delivers a tenth of its bytes every 0.3 s."""

    def __init__(self, real):
        super().__init__(real)
        self.step = max(1, os.fstat(real.fileno()).st_size // 10)

    def read(self, size=-1):
        if shutdown.wait(0.3):
            return b""
        size = self.step if size < 0 else min(size, self.step)
        return self.real.read(size)


class EndlessFile(StallingFile):
    """A file that never ends: random bytes for every read until shutdown."""

    def __init__(self, real):
        super().__init__(real)
        self.block = os.urandom(65536)

    def read(self, size=-1):
        if shutdown.is_set():
            return b""
        return self.block if size < 0 else self.block[:size]


def make_filesystem(options):
    class PeerFS(AbstractedFS):
        def listdir(self, path):
            names = super().listdir(path)
            if options.hostile_names:
                names = list(names) + HOSTILE
            return names

        def lstat(self, path):
            if options.follow_links and os.path.islink(path):
                return os.stat(path)
            if options.hostile_names and os.path.basename(path) in ("x.jpg", "a\\b.jpg", "bad\x01.jpg") \
                    and not os.path.exists(path):
                return os.stat_result((0o100644, 0, 0, 1, 0, 0, 5, 0, 0, 0))
            return super().lstat(path)

        stat = lstat

        def format_list(self, basedir, listing, ignore_err=True):
            if options.list_style == "unix":
                yield from super().format_list(basedir, listing, ignore_err)
                return
            for name in listing:
                try:
                    st = self.lstat(os.path.join(basedir, name))
                except (OSError, FilesystemError):
                    if ignore_err:
                        continue
                    raise
                if options.list_style == "msdos":
                    stamp = time.strftime("%m-%d-%y  %I:%M%p", time.localtime(st.st_mtime))
                    if stat_module.S_ISDIR(st.st_mode):
                        line = "%s       <DIR>          %s\r\n" % (stamp, name)
                    else:
                        line = "%s %20d %s\r\n" % (stamp, st.st_size, name)
                else:
                    kind = "/" if stat_module.S_ISDIR(st.st_mode) else "r"
                    line = "+i%d.%d,m%d,%s,\t%s\r\n" % (st.st_dev, st.st_ino, int(st.st_mtime), kind, name)
                yield line.encode("utf8", self.cmd_channel.unicode_errors)

        def open(self, filename, mode):
            if options.unreadable and options.unreadable in os.path.basename(filename) and "r" in mode:
                raise PermissionError(13, "Permission denied", filename)
            real = super().open(filename, mode)
            if options.stall and options.stall in os.path.basename(filename) and "r" in mode:
                return StallingFile(real)
            if options.trickle and options.trickle in os.path.basename(filename) and "r" in mode:
                return TricklingFile(real)
            if options.endless and options.endless in os.path.basename(filename) and "r" in mode:
                return EndlessFile(real)
            return real

    return PeerFS


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", action="append", default=[])
    parser.add_argument("--password", default="")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--no-mlsd", action="store_true")
    parser.add_argument("--stall", default="")
    parser.add_argument("--trickle", default="")
    parser.add_argument("--unreadable", default="")
    parser.add_argument("--endless", default="")
    parser.add_argument("--follow-links", action="store_true")
    parser.add_argument("--hostile-names", action="store_true")
    parser.add_argument("--list-style", choices=["unix", "msdos", "eplf"], default="unix")
    parser.add_argument("--log", default="")
    parser.add_argument("--greet-after", type=float, default=0.0)
    options = parser.parse_args()

    authorizer = DummyAuthorizer()
    for entry in options.user or ["vqj"]:
        user, sep, password = entry.partition(":")
        authorizer.add_user(user, password if sep else options.password, options.root, perm="elr")

    log_lock = threading.Lock()

    class Handler(FTPHandler):
        abstracted_fs = make_filesystem(options)
        banner = "peer ready"
        use_sendfile = False
        # Stalled transfers must not be ended by the server's own time-outs.
        timeout = 600

        def handle(self):
            if options.greet_after <= 0:
                super().handle()
            else:
                # Sent from the connection's own thread once it runs (add_channel).
                self._greet_later = True

        def add_channel(self, *args, **kwargs):
            super().add_channel(*args, **kwargs)
            if getattr(self, "_greet_later", False):
                self._greet_later = False
                self.ioloop.call_later(options.greet_after, lambda: FTPHandler.handle(self))

        def pre_process_command(self, line, cmd, arg):
            if options.log:
                with log_lock, open(options.log, "a", encoding="utf-8", errors="surrogateescape") as log:
                    log.write("%s %s %s\n" % (self.username or "-", cmd,
                                              "***" if cmd == "PASS" else (arg or "")))
            if options.no_mlsd and cmd == "MLSD":
                self.respond("500 Command \"MLSD\" not understood.")
                return
            super().pre_process_command(line, cmd, arg)

    Handler.authorizer = authorizer
    if options.no_mlsd:
        Handler.proto_cmds = {k: v for k, v in proto_cmds.items() if k not in ("MLSD", "MLST")}

    # The threads' poll interval: the library's second would delay a reused
    # connection's replies by up to that long.
    ThreadedFTPServer.poll_timeout = 0.01
    server = ThreadedFTPServer(("127.0.0.1", options.port), Handler)
    server.max_cons = 64
    port = server.socket.getsockname()[1]

    def watch_stdin():
        sys.stdin.read()
        shutdown.set()
        server.close_all()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    print("PORT %d" % port, flush=True)
    try:
        server.serve_forever(handle_exit=False)
    finally:
        shutdown.set()


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()
