#!/usr/bin/env python3
"""Hostile peers for the deadline tests, on 127.0.0.1.

    stall_peer.py --mode drip [--protocol http|rtsp] [--interval 0.5]
    stall_peer.py --mode silent
    stall_peer.py --mode flood --target PORT [--size 1200] [--shape random|ts]

drip    accepts TCP connections, reads the request and answers with a reply
        header that never ends, one byte every --interval seconds
silent  accepts TCP connections, reads what comes and never answers
flood   sends datagrams of random bytes to 127.0.0.1:PORT, as fast as it can;
        with --shape ts each is an RTP datagram of seven MPEG-TS packets whose
        sync bytes are right and whose contents are random (an input that
        probes as a transport stream but never shows a program)

TCP modes listen at a free port and print "PORT <n>"; flood prints
"PORT <target>" once it sends. Every mode ends when standard input closes.
"""

import argparse
import os
import random
import socket
import sys
import threading
import time

stop = threading.Event()


def drip(connection, protocol, interval):
    first = b"HTTP/1.1 200 OK\r\n" if protocol == "http" else b"RTSP/1.0 200 OK\r\nCSeq: 1\r\n"
    reply = first + b"X-Pad: "
    try:
        connection.settimeout(0.2)
        try:
            connection.recv(65536)
        except socket.timeout:
            pass
        i = 0
        while not stop.is_set():
            byte = reply[i:i + 1] if i < len(reply) else b"a"
            connection.sendall(byte)
            i += 1
            stop.wait(interval)
    except OSError:
        pass
    finally:
        connection.close()


def silent(connection):
    try:
        connection.settimeout(0.2)
        while not stop.is_set():
            try:
                if not connection.recv(65536):
                    break
            except socket.timeout:
                pass
    except OSError:
        pass
    finally:
        connection.close()


def serve_tcp(options):
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", 0))
    server.listen(16)
    print("PORT %d" % server.getsockname()[1], flush=True)
    while not stop.is_set():
        try:
            connection, _ = server.accept()
        except OSError:
            break
        if options.mode == "drip":
            target = lambda c=connection: drip(c, options.protocol, options.interval)  # noqa: E731
        else:
            target = lambda c=connection: silent(c)  # noqa: E731
        threading.Thread(target=target, daemon=True).start()


def flood(options):
    sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    generator = random.Random(79)
    def noise(count):
        return bytes(generator.getrandbits(8) for _ in range(count))

    if options.shape == "ts":
        payloads = []
        for k in range(64):
            rtp = bytes([0x80, 33]) + (k).to_bytes(2, "big") + noise(8)
            packets = b"".join(b"\x47" + bytes([0x1F, 0xFF & (0x10 + k)]) + noise(185) for _ in range(7))
            payloads.append(rtp + packets)
    else:
        payloads = [noise(options.size) for _ in range(64)]
    print("PORT %d" % options.target, flush=True)
    i = 0
    while not stop.is_set():
        try:
            sender.sendto(payloads[i % len(payloads)], ("127.0.0.1", options.target))
        except OSError:
            time.sleep(0.001)
        i += 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=["drip", "silent", "flood"], required=True)
    parser.add_argument("--protocol", choices=["http", "rtsp"], default="http")
    parser.add_argument("--interval", type=float, default=0.5)
    parser.add_argument("--target", type=int, default=0)
    parser.add_argument("--size", type=int, default=1200)
    parser.add_argument("--shape", choices=["random", "ts"], default="random")
    options = parser.parse_args()

    def watch_stdin():
        sys.stdin.read()
        stop.set()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    if options.mode == "flood":
        flood(options)
    else:
        serve_tcp(options)


if __name__ == "__main__":
    main()
