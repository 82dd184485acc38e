#!/usr/bin/env python3
"""Loopback RTSP server for the tests: serves one H.264 stream, like a camera.

Reads an H.264 Annex B elementary stream (for example made with
"ffmpeg ... -c:v libx264 -f h264 clip.h264"), cuts it into access units and
sends them as RTP (RFC 6184: single NAL unit packets and FU-A fragments,
90 kHz clock) at the given frame rate, to every client that asks for it.

    rtsp_peer.py --file clip.h264 [--port 0] [--path /live] [--fps 25]
                 [--rate 1.0] [--loop] [--skip-frames N]
                 [--close-after N] [--stall-after N] [--protocols udp,tcp]

Listens on 127.0.0.1 (port 0: a free port of its own choosing) and prints
"PORT <n>" once it accepts connections. Exits when its standard input closes.
The stream's URL is rtsp://127.0.0.1:<n><path> (any path is served).

Methods: OPTIONS, DESCRIBE (SDP with sprop-parameter-sets from the stream's
first SPS and PPS), SETUP (RTP/AVP/TCP interleaved, or RTP/AVP unicast UDP to
the client's ports on 127.0.0.1), PLAY, PAUSE, GET_PARAMETER, SET_PARAMETER,
TEARDOWN. --protocols names the lower transports a SETUP may ask for ("udp",
"tcp" or both, the default); a SETUP for another one is answered with 461
Unsupported Transport, as by a server that serves one transport only.

Faults and shapes, per session:
  --rate R          send R times faster than real time
  --loop            start again at the first access unit after the last
  --skip-frames N   begin with access unit N (a stream that starts between
                    key frames)
  --close-after N   close the connection after N access units
  --stall-after N   send nothing after N access units but keep the
                    connection open (a silent server)
  --hostile MODE    a hostile server instead of the stream:
                    huge_body    the DESCRIBE reply announces a body of 2 GB
                                 and sends it until the client leaves
                    many_media   the SDP holds 1,000 media sections
                    endless_fua  after PLAY one H.264 picture as FU-A
                                 fragments that never end
                    flood        after PLAY 65,535-byte packets of random
                                 payload as fast as the client takes them
"""

import argparse
import base64
import os
import socket
import struct
import sys
import threading
import time

MTU_PAYLOAD = 1400
CLOCK = 90000


def split_nal_units(data):
    """The NAL units of an Annex B stream, without their start codes."""
    units = []
    i = 0
    starts = []
    while True:
        i = data.find(b"\x00\x00\x01", i)
        if i < 0:
            break
        starts.append(i + 3)
        i += 3
    for k, start in enumerate(starts):
        end = starts[k + 1] - 3 if k + 1 < len(starts) else len(data)
        # A four-byte start code leaves one zero byte at the end of the unit before it.
        while end > start and k + 1 < len(starts) and data[end - 1] == 0:
            end -= 1
        if end > start:
            units.append(data[start:end])
    return units


def access_units(units):
    """Groups NAL units into pictures: a new one begins at an access unit
    delimiter, SPS, PPS or SEI after a slice, or at a slice whose
    first_mb_in_slice is 0 (first bit of the slice header set)."""
    pictures = []
    current = []
    has_slice = False
    for unit in units:
        kind = unit[0] & 0x1F
        starts_picture = False
        if kind in (6, 7, 8, 9) and has_slice:
            starts_picture = True
        elif kind in (1, 5) and has_slice and len(unit) > 1 and unit[1] & 0x80:
            starts_picture = True
        if starts_picture:
            pictures.append(current)
            current = []
            has_slice = False
        current.append(unit)
        if kind in (1, 5):
            has_slice = True
    if current:
        pictures.append(current)
    return pictures


def rtp_packets(picture, sequence, timestamp, ssrc):
    """RTP packets of one picture; returns (packets, next sequence)."""
    packets = []
    for n, unit in enumerate(picture):
        last_unit = n == len(picture) - 1
        if len(unit) <= MTU_PAYLOAD:
            payloads = [(unit, last_unit)]
        else:
            header = unit[0]
            indicator = (header & 0xE0) | 28
            kind = header & 0x1F
            body = unit[1:]
            payloads = []
            offset = 0
            while offset < len(body):
                chunk = body[offset:offset + MTU_PAYLOAD - 2]
                first = offset == 0
                offset += len(chunk)
                last = offset >= len(body)
                fu = kind | (0x80 if first else 0) | (0x40 if last else 0)
                payloads.append((bytes([indicator, fu]) + chunk, last_unit and last))
        for payload, marker in payloads:
            head = struct.pack("!BBHII", 0x80, (0x80 if marker else 0) | 96, sequence & 0xFFFF,
                               timestamp & 0xFFFFFFFF, ssrc)
            packets.append(head + payload)
            sequence += 1
    return packets, sequence


class Stream:
    def __init__(self, path, fps):
        with open(path, "rb") as f:
            units = split_nal_units(f.read())
        self.pictures = access_units(units)
        self.fps = fps
        self.sps = next((u for u in units if u[0] & 0x1F == 7), None)
        self.pps = next((u for u in units if u[0] & 0x1F == 8), None)
        if not self.pictures or self.sps is None or self.pps is None:
            raise SystemExit("rtsp_peer: no H.264 stream with SPS and PPS in " + path)

    def sdp(self):
        sprop = ",".join(base64.b64encode(u).decode() for u in (self.sps, self.pps))
        profile = self.sps[1:4].hex()
        return ("v=0\r\n"
                "o=- 0 0 IN IP4 127.0.0.1\r\n"
                "s=Fervista test peer\r\n"
                "c=IN IP4 127.0.0.1\r\n"
                "t=0 0\r\n"
                "a=control:*\r\n"
                "m=video 0 RTP/AVP 96\r\n"
                "a=rtpmap:96 H264/90000\r\n"
                "a=fmtp:96 packetization-mode=1;profile-level-id=%s;sprop-parameter-sets=%s\r\n"
                "a=framerate:%g\r\n"
                "a=control:track1\r\n" % (profile, sprop, self.fps))


class Session(threading.Thread):
    """One client connection."""

    def __init__(self, connection, stream, options):
        super().__init__(daemon=True)
        self.connection = connection
        self.stream = stream
        self.options = options
        self.write_lock = threading.Lock()
        self.playing = threading.Event()
        self.closed = threading.Event()
        self.transport = None  # ("tcp", channel) or ("udp", (host, port))
        self.udp = None
        self.sender = None
        self.session_id = "%08X" % (id(self) & 0xFFFFFFFF)

    def send(self, data):
        with self.write_lock:
            self.connection.sendall(data)

    def reply(self, cseq, status="200 OK", headers=(), body=b""):
        lines = ["RTSP/1.0 " + status, "CSeq: " + cseq, "Server: fervista-rtsp-peer"]
        lines += list(headers)
        if body:
            lines.append("Content-Length: %d" % len(body))
        self.send(("\r\n".join(lines) + "\r\n\r\n").encode() + body)

    def read_request(self, reader):
        while True:
            first = reader.read(1)
            if not first:
                return None
            if first == b"$":  # interleaved data from the client (RTCP): skipped
                head = reader.read(3)
                if len(head) < 3:
                    return None
                reader.read(struct.unpack("!BH", head)[1])
                continue
            line = first + reader.readline()
            if line.strip():
                break
        request_line = line.decode(errors="replace").strip()
        headers = {}
        while True:
            line = reader.readline()
            if not line:
                return None
            text = line.decode(errors="replace").strip()
            if not text:
                break
            key, _, value = text.partition(":")
            headers[key.strip().lower()] = value.strip()
        length = int(headers.get("content-length", "0") or 0)
        if length:
            reader.read(length)
        return request_line, headers

    def run(self):
        reader = self.connection.makefile("rb")
        try:
            while not self.closed.is_set():
                request = self.read_request(reader)
                if request is None:
                    break
                self.handle(*request)
        except OSError:
            pass
        finally:
            self.close()

    def handle(self, request_line, headers):
        parts = request_line.split()
        method = parts[0] if parts else ""
        url = parts[1] if len(parts) > 1 else ""
        cseq = headers.get("cseq", "0")
        session = ["Session: " + self.session_id]
        if method == "OPTIONS":
            self.reply(cseq, headers=["Public: OPTIONS, DESCRIBE, SETUP, PLAY, PAUSE, "
                                      "GET_PARAMETER, SET_PARAMETER, TEARDOWN"])
        elif method == "DESCRIBE":
            base = url if url.endswith("/") else url + "/"
            hostile = self.options.hostile
            if hostile == "huge_body":
                self.send_huge_description(cseq, base)
                return
            sdp = self.stream.sdp()
            if hostile == "many_media":
                sdp += "".join("m=video 0 RTP/AVP %d\r\na=rtpmap:%d H264/90000\r\na=control:track%d\r\n"
                               % (97 + k % 30, 97 + k % 30, k + 2) for k in range(999))
            self.reply(cseq, headers=["Content-Type: application/sdp", "Content-Base: " + base],
                       body=sdp.encode())
        elif method == "SETUP":
            transport = headers.get("transport", "")
            asked = "tcp" if "RTP/AVP/TCP" in transport else "udp"
            if asked not in getattr(self.options, "protocols", ("udp", "tcp")):
                self.reply(cseq, "461 Unsupported Transport")
                return
            if asked == "tcp":
                channel = 0
                for field in transport.split(";"):
                    if field.startswith("interleaved="):
                        channel = int(field.split("=")[1].split("-")[0])
                self.transport = ("tcp", channel)
                answer = "RTP/AVP/TCP;unicast;interleaved=%d-%d" % (channel, channel + 1)
            else:
                port = None
                for field in transport.split(";"):
                    if field.startswith("client_port="):
                        port = int(field.split("=")[1].split("-")[0])
                if port is None:
                    self.reply(cseq, "461 Unsupported Transport")
                    return
                self.udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                self.udp.bind(("127.0.0.1", 0))
                self.transport = ("udp", ("127.0.0.1", port))
                own = self.udp.getsockname()[1]
                answer = "RTP/AVP;unicast;client_port=%d-%d;server_port=%d-%d" % (port, port + 1, own, own + 1)
            self.reply(cseq, headers=["Transport: " + answer, session[0] + ";timeout=60"])
        elif method == "PLAY":
            if self.transport is None:
                self.reply(cseq, "455 Method Not Valid in This State")
                return
            self.reply(cseq, headers=session + ["Range: npt=0.000-"])
            self.playing.set()
            if self.sender is None:
                target = self.send_hostile_stream if self.options.hostile else self.send_stream
                self.sender = threading.Thread(target=target, daemon=True)
                self.sender.start()
        elif method == "PAUSE":
            self.playing.clear()
            self.reply(cseq, headers=session)
        elif method in ("GET_PARAMETER", "SET_PARAMETER"):
            self.reply(cseq, headers=session)
        elif method == "TEARDOWN":
            self.reply(cseq, headers=session)
            self.closed.set()
        else:
            self.reply(cseq, "501 Not Implemented")

    def send_huge_description(self, cseq, base):
        head = ("RTSP/1.0 200 OK\r\nCSeq: %s\r\nContent-Type: application/sdp\r\nContent-Base: %s\r\n"
                "Content-Length: 2000000000\r\n\r\n" % (cseq, base)).encode()
        block = self.stream.sdp().encode() + b"a=x-pad:" + b"p" * 65536 + b"\r\n"
        self.send(head)
        while not self.closed.is_set():
            self.send(block)

    def send_hostile_stream(self):
        """What --hostile sends after PLAY, until the client leaves."""
        ssrc = 0x5EED0001
        sequence = 1000
        if self.options.hostile == "flood":
            block = os.urandom(65535)
            while not self.closed.is_set():
                if self.transport[0] == "tcp":
                    self.send(struct.pack("!BBH", 0x24, self.transport[1], 65535) + block)
                else:
                    # A datagram holds at most 65,507 bytes.
                    self.udp.sendto(block[:65507], self.transport[1])
                    time.sleep(0.0005)
            return
        # One IDR picture that never ends: a start fragment, then middle fragments only.
        indicator = 0x60 | 28
        noise = os.urandom(MTU_PAYLOAD - 2)
        fragment = 0x80 | 5
        while not self.closed.is_set():
            head = struct.pack("!BBHII", 0x80, 96, sequence & 0xFFFF, 90000, ssrc)
            self.send_packet(head + bytes([indicator, fragment]) + noise)
            fragment = 5
            sequence += 1
            if self.transport[0] == "udp" and sequence % 16 == 0:
                time.sleep(0.0005)

    def send_packet(self, packet):
        kind, where = self.transport
        if kind == "tcp":
            self.send(struct.pack("!BBH", 0x24, where, len(packet)) + packet)
        else:
            self.udp.sendto(packet, where)

    def send_stream(self):
        options = self.options
        pictures = self.stream.pictures
        interval = 1.0 / (self.stream.fps * options.rate)
        index = options.skip_frames
        sent = 0
        sequence = 1000
        ssrc = 0x5EED0001
        start = time.monotonic()
        try:
            while not self.closed.is_set():
                if not self.playing.wait(0.1):
                    start = time.monotonic() - sent * interval
                    continue
                if options.close_after is not None and sent >= options.close_after:
                    self.close()
                    return
                if options.stall_after is not None and sent >= options.stall_after:
                    self.closed.wait()
                    return
                if index >= len(pictures):
                    if not options.loop:
                        # The stream has ended: the connection stays open and silent.
                        self.closed.wait()
                        return
                    index = 0
                due = start + sent * interval
                delay = due - time.monotonic()
                if delay > 0:
                    time.sleep(delay)
                timestamp = int(round(sent * CLOCK / self.stream.fps))
                packets, sequence = rtp_packets(pictures[index], sequence, timestamp, ssrc)
                for packet in packets:
                    self.send_packet(packet)
                index += 1
                sent += 1
        except OSError:
            self.close()

    def close(self):
        if self.closed.is_set() and self.connection.fileno() < 0:
            return
        self.closed.set()
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.connection.close()
        if self.udp is not None:
            self.udp.close()


def serve(port, backlog, session):
    """Listens on 127.0.0.1:port (0: a free one), prints "PORT <n>", starts
    session(connection) for every connection and returns once standard input
    closes."""
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(backlog)
    print("PORT %d" % server.getsockname()[1], flush=True)

    def accept():
        while True:
            try:
                connection, _ = server.accept()
            except OSError:
                return
            connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            session(connection).start()

    threading.Thread(target=accept, daemon=True).start()
    # Runs until the parent closes our standard input.
    sys.stdin.read()
    server.close()


def protocol_list(text):
    """The transports of --protocols: "udp", "tcp" or both, comma-separated."""
    names = tuple(name.strip() for name in text.split(",") if name.strip())
    if not names or any(name not in ("udp", "tcp") for name in names):
        raise argparse.ArgumentTypeError("udp, tcp or udp,tcp")
    return names


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--file", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--path", default="/live")
    parser.add_argument("--fps", type=float, default=25.0)
    parser.add_argument("--rate", type=float, default=1.0)
    parser.add_argument("--loop", action="store_true")
    parser.add_argument("--skip-frames", type=int, default=0)
    parser.add_argument("--close-after", type=int)
    parser.add_argument("--stall-after", type=int)
    parser.add_argument("--hostile", choices=["huge_body", "many_media", "endless_fua", "flood"])
    parser.add_argument("--protocols", type=protocol_list, default=("udp", "tcp"))
    options = parser.parse_args()

    stream = Stream(options.file, options.fps)
    serve(options.port, 8, lambda connection: Session(connection, stream, options))


if __name__ == "__main__":
    main()
