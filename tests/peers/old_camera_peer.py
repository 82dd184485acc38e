#!/usr/bin/env python3
"""Loopback peer for the older camera query protocol.

Each connection carries one request ("GET ?<name>=<value> HTTP/1.1" and header lines); the
peer answers with an HTTP-style head and the text "OK&<name>=<value>" (never at byte 0),
then closes. Binary payloads (GPS record, calibration) go out in the camera's text
encoding. Listens on 127.0.0.1 on a free port, prints "PORT <n>" once it accepts
connections and exits when its standard input closes.

Every request is appended to --record as one line of hex before the reply is sent.

Modes (--mode): "normal"; "silent" (accepts and reads, then neither answers nor closes);
"cut" (the first half of the reply, then closes); "oversize" (the reply followed by
3 MB of padding); "refuse_shutter" (set_shutter answers 0). A request that is not a GET
(the newer protocol's POST) is answered with the head and an empty body.
"""

import argparse
import os
import socket
import sys
import threading

# The 64 characters in the order of their six-bit values, as the camera uses them.
ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/"
HEAD = b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"
OVERSIZE = 3 * 1024 * 1024

shutdown = threading.Event()
record_lock = threading.Lock()
options = None


def encode(data):
    data = bytes(data)
    if len(data) % 3:
        data += b"\0" * (3 - len(data) % 3)
    out = []
    for i in range(0, len(data), 3):
        a, b, c = data[i], data[i + 1], data[i + 2]
        out.append(ALPHABET[a >> 2])
        out.append(ALPHABET[((a & 3) << 4) | (b >> 4)])
        out.append(ALPHABET[((b & 15) << 2) | (c >> 6)])
        out.append(ALPHABET[c & 63])
    return "".join(out).encode()


def read_file(path):
    if not path:
        return b""
    with open(path, "rb") as f:
        return f.read()


def answer(query):
    name, _, value = query.partition("=")
    if name == "get_device":
        return b"OK&emissMode=1&get_device=1"
    if name == "get_gps":
        return b"OK&get_gps=" + encode(read_file(options.gps))
    if name == "get_fix_params":
        return b"OK&get_fix_params=" + encode(read_file(options.calibration))
    if name == "get_fix_params_efficacy":
        return b"OK&get_fix_params_efficacy=%d" % options.efficacy
    if name == "set_shutter" and options.mode == "refuse_shutter":
        return b"OK&set_shutter=0"
    return ("OK&%s=%s" % (name, value)).encode()


def serve(conn):
    with conn:
        request = b""
        while b"\r\n\r\n" not in request:
            chunk = conn.recv(4096)
            if not chunk:
                break
            request += chunk
        if options.record:
            with record_lock, open(options.record, "a") as f:
                f.write(request.hex() + "\n")
        line = request.split(b"\r\n", 1)[0].decode("latin-1")
        query = line[len("GET ?"):].rsplit(" ", 1)[0] if line.startswith("GET ?") else ""
        # Requests of the newer protocol (POST) get an empty reply, as such cameras send.
        reply = HEAD + (answer(query) if line.startswith("GET ") else b"")
        try:
            if options.mode == "silent":
                shutdown.wait()
                return
            if options.mode == "cut":
                conn.sendall(reply[: len(reply) // 2])
                return
            conn.sendall(reply)
            if options.mode == "oversize":
                conn.sendall(b"0" * OVERSIZE)
        except OSError:
            pass


def watch_stdin():
    try:
        while sys.stdin.buffer.read(4096):
            pass
    finally:
        shutdown.set()
        os._exit(0)


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", default="normal",
                        choices=["normal", "silent", "cut", "oversize", "refuse_shutter"])
    parser.add_argument("--calibration", default="")
    parser.add_argument("--gps", default="")
    parser.add_argument("--efficacy", type=int, default=7)
    parser.add_argument("--record", default="")
    options = parser.parse_args()

    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    threading.Thread(target=watch_stdin, daemon=True).start()
    print("PORT %d" % server.getsockname()[1], flush=True)
    while not shutdown.is_set():
        conn, _ = server.accept()
        threading.Thread(target=serve, args=(conn,), daemon=True).start()


if __name__ == "__main__":
    main()
