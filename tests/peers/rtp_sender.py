#!/usr/bin/env python3
"""Loopback RTP sender for the tests: pushes a byte stream (an MPEG-TS file)
to a UDP port on 127.0.0.1 as RTP datagrams, with crafted header shapes and
losses.

    rtp_sender.py --file clip.ts --port P [--chunk 1316] [--rate 1000]
                  [--drop-every N] [--csrc N] [--extension-words N]
                  [--padding N] [--intruder] [--once]
                  [--stall-at OFFSET] [--stall-seconds S]

Each datagram carries --chunk bytes of the file behind a 12-byte RTP header
(version 2, payload type 33, 90 kHz timestamps from the send time, fixed
SSRC). The file is sent from its start again after its end unless --once is
given. --rate is datagrams per second.

Header shapes, on every datagram: --csrc N contributing sources, an
extension header with --extension-words N words of data, and --padding N
bytes of RTP padding.

Losses and strangers: --drop-every N leaves out every N-th datagram (its
sequence number is used up, so the receiver sees a gap); --intruder sends a
datagram of garbage from a second socket after every datagram.

Stalls: --stall-at OFFSET (a multiple of --chunk) pauses sending for
--stall-seconds (default 1) every time the file position reaches OFFSET, as a
sender that is held up in the middle of the stream; nothing is lost.

Prints "SENDING" once the first datagram has gone out. Ends when its standard
input closes (or, with --once, at the end of the file).
"""

import argparse
import os
import select
import socket
import struct
import sys
import time


def header(sequence, timestamp, options):
    first = 0x80 | (options.csrc & 0x0F)
    if options.extension_words:
        first |= 0x10
    if options.padding:
        first |= 0x20
    data = struct.pack("!BBHII", first, 33, sequence & 0xFFFF, timestamp & 0xFFFFFFFF, 0x5EED0002)
    data += b"".join(struct.pack("!I", 0xC0000000 + n) for n in range(options.csrc))
    if options.extension_words:
        data += struct.pack("!HH", 0xBEDE, options.extension_words) + b"\xEE" * (4 * options.extension_words)
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--file", required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--chunk", type=int, default=1316)
    parser.add_argument("--rate", type=float, default=1000.0)
    parser.add_argument("--drop-every", type=int, default=0)
    parser.add_argument("--csrc", type=int, default=0)
    parser.add_argument("--extension-words", type=int, default=0)
    parser.add_argument("--padding", type=int, default=0)
    parser.add_argument("--intruder", action="store_true")
    parser.add_argument("--once", action="store_true")
    parser.add_argument("--stall-at", type=int, default=-1)
    parser.add_argument("--stall-seconds", type=float, default=1.0)
    options = parser.parse_args()

    with open(options.file, "rb") as f:
        payload = f.read()
    target = ("127.0.0.1", options.port)
    sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    intruder = socket.socket(socket.AF_INET, socket.SOCK_DGRAM) if options.intruder else None
    interval = 1.0 / options.rate
    sequence = 4000
    sent = 0
    offset = 0
    start = time.monotonic()
    announced = False
    stdin_open = True
    while True:
        if stdin_open and select.select([sys.stdin], [], [], 0)[0]:
            if not os.read(sys.stdin.fileno(), 4096):
                break
        if offset >= len(payload):
            if options.once:
                break
            offset = 0
        if offset == options.stall_at:
            # Held up: the pace resumes after the stall, without a burst to catch up.
            if select.select([sys.stdin], [], [], options.stall_seconds)[0]:
                if not os.read(sys.stdin.fileno(), 4096):
                    break
            start += options.stall_seconds
        chunk = payload[offset:offset + options.chunk]
        offset += len(chunk)
        sequence += 1
        sent += 1
        if options.drop_every and sequence % options.drop_every == 0:
            continue
        timestamp = int((time.monotonic() - start) * 90000)
        padding = b""
        if options.padding:
            padding = b"\0" * (options.padding - 1) + bytes([options.padding])
        sender.sendto(header(sequence, timestamp, options) + chunk + padding, target)
        if intruder is not None:
            intruder.sendto(struct.pack("!BBHII", 0x80, 33, (sequence + 7) & 0xFFFF, 0, 0xBAD) + os.urandom(188),
                            target)
        if not announced:
            print("SENDING", flush=True)
            announced = True
        delay = start + sent * interval - time.monotonic()
        if delay > 0:
            time.sleep(delay)


if __name__ == "__main__":
    main()
