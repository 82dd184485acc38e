#!/usr/bin/env python3
"""Loopback RTSP server that plays a thermal camera's two streams.

    camera_rtsp_peer.py --video clip.h264 [--fps 25] [--loop] [--audio clip.aac]
                        [--ir frames.bin] [--ir-frame-bytes N] [--ir-fps 25]
                        [--ir-chunk N] [--ir-close-after N]
                        [--ir-packets frames.bin] [--ir-frames-max N]
                        [--video-stall-after N] [--record FILE]
                        [--protocols udp,tcp]

Paths (any other answers 404):
  /video          the H.264 stream of --video (an Annex B file, e.g. made with
                  "ffmpeg ... -c:v libx264 -f h264 clip.h264"), RTP as in
                  rtsp_peer.py, UDP or TCP-interleaved as the client asks
                  with --audio (an ADTS AAC file, e.g. "ffmpeg ... -c:a aac -f adts
                  clip.aac") a second medium "audio" (mpeg4-generic, AAC-hbr, one
                  frame per packet) in time with the pictures
  /ir, /streamid=3
                  the radiometric stream: an "application" medium whose RTP
                  payloads are the bytes of --ir sent in order, cut into
                  payloads of --ir-chunk bytes (default 60000), one frame of
                  --ir-frame-bytes per tick of --ir-fps; the file is sent
                  again from its start when it ends (always looped)

  --ir-packets    instead of --ir: a file of frames, each a little-endian
                  32-bit packet count, then per packet a little-endian 32-bit
                  length and the payload; every payload becomes one RTP packet,
                  one frame per tick of --ir-fps (looped)
  --ir-as-video   "/ir" serves the picture stream (a camera without a data stream)
  --ir-frames-max N  the radiometric stream ends (connection closed) after N
                  frames of --ir-packets

Faults:
  --video-stall-after N  the first /video session sends N pictures, then
                         nothing; every later session sends one picture, then
                         nothing (the connection stays open)
  --video-close-after N  every /video session closes its connection after N
                         pictures
  --ir-close-after N     the first radiometric session closes its connection
                         after N frames; later ones right after PLAY

--param-block    every /video picture carries an 800-byte parameter block at the end
                 of its last NAL unit: the picture number (32 bits, big-endian), then
                 the bytes 4, 5, ... 799 (mod 256)
--hostile-from FILE  each connection reads FILE: a --hostile mode of rtsp_peer.py
                 (huge_body, many_media, endless_fua, flood) makes the session that
                 hostile server; an empty or missing file leaves it the camera.
--protocols      the lower transports served ("udp", "tcp" or both, the default);
                 a SETUP for another one is answered with 461, as by rtsp_peer.py.
--silent-over    sessions set up over these transports ("udp", "tcp" or both) send
                 nothing after PLAY, as through a network that drops them.
--record appends one line per DESCRIBE: "DESCRIBE <path>", and one per SETUP:
"SETUP <video|ir> <udp|tcp> <200|461>" (the stream, the transport asked for, the answer).
--send-log appends one line per /video picture of the first session once its last
packet is out: "<picture number> <time.monotonic() in seconds>".

Listens on 127.0.0.1 (a free port), prints "PORT <n>" once it accepts
connections and exits when its standard input closes.
"""

import argparse
import copy
import os
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rtsp_peer  # noqa: E402

IR_PAYLOAD_TYPE = 98
# RTP time stamps start here, as a camera's do not start at 0 (a client may take 0 for
# "no time stamp yet").
TIMESTAMP_BASE = 0x1234_0000
record_lock = threading.Lock()
sessions_started = {"video": 0, "ir": 0}
sessions_lock = threading.Lock()


class IrPacketStream:
    """Frames of given RTP payloads (the file format of --ir-packets)."""

    def __init__(self, path, fps, frames_max):
        with open(path, "rb") as f:
            data = f.read()
        self.frames = []
        at = 0
        while at + 4 <= len(data):
            (count,) = struct.unpack_from("<I", data, at)
            at += 4
            frame = []
            for _ in range(count):
                (length,) = struct.unpack_from("<I", data, at)
                at += 4
                frame.append(data[at:at + length])
                at += length
            self.frames.append(frame)
        if not self.frames:
            raise SystemExit("camera_rtsp_peer: no frames in " + path)
        self.fps = fps
        self.frames_max = frames_max

    sdp = None  # set below: the same SDP as IrStream


class IrStream:
    def __init__(self, path, frame_bytes, fps, chunk):
        with open(path, "rb") as f:
            self.data = f.read()
        self.frame_bytes = frame_bytes or len(self.data)
        self.fps = fps
        self.chunk = chunk
        if not self.data:
            raise SystemExit("camera_rtsp_peer: empty radiometric file " + path)

    def sdp(self):
        return ("v=0\r\n"
                "o=- 0 0 IN IP4 127.0.0.1\r\n"
                "s=Fervista camera peer\r\n"
                "c=IN IP4 127.0.0.1\r\n"
                "t=0 0\r\n"
                "a=control:*\r\n"
                "m=application 0 RTP/AVP %d\r\n"
                "a=rtpmap:%d x-qz-y16/90000\r\n"
                "a=control:track1\r\n" % (IR_PAYLOAD_TYPE, IR_PAYLOAD_TYPE))


IrPacketStream.sdp = IrStream.sdp


ADTS_RATES = [96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350]
AUDIO_PAYLOAD_TYPE = 97


class AudioStream:
    """The raw AAC frames of an ADTS file and their AudioSpecificConfig."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        self.frames = []
        at = 0
        while at + 7 <= len(data) and data[at] == 0xFF and (data[at + 1] & 0xF0) == 0xF0:
            protection_absent = data[at + 1] & 1
            length = ((data[at + 3] & 3) << 11) | (data[at + 4] << 3) | (data[at + 5] >> 5)
            head = 7 if protection_absent else 9
            if length < head or at + length > len(data):
                break
            if not self.frames:
                profile = (data[at + 2] >> 6) + 1
                self.rate_index = (data[at + 2] >> 2) & 15
                self.channels = ((data[at + 2] & 1) << 2) | (data[at + 3] >> 6)
                config = (profile << 11) | (self.rate_index << 7) | (self.channels << 3)
                self.config = "%04x" % config
            self.frames.append(data[at + head:at + length])
            at += length
        if not self.frames:
            raise SystemExit("camera_rtsp_peer: no ADTS frames in " + path)
        self.rate = ADTS_RATES[self.rate_index]

    def sdp(self):
        return ("m=audio 0 RTP/AVP %d\r\n"
                "a=rtpmap:%d mpeg4-generic/%d/%d\r\n"
                "a=fmtp:%d streamtype=5;profile-level-id=15;mode=AAC-hbr;config=%s;"
                "sizelength=13;indexlength=3;indexdeltalength=3\r\n"
                "a=control:track2\r\n" % (AUDIO_PAYLOAD_TYPE, AUDIO_PAYLOAD_TYPE, self.rate, self.channels,
                                            AUDIO_PAYLOAD_TYPE, self.config))


class VideoWithAudio:
    """The /video session's SDP with the audio medium behind the video one."""

    def __init__(self, video, audio):
        self.video = video
        self.audio = audio
        self.pictures = video.pictures
        self.fps = video.fps

    def sdp(self):
        return self.video.sdp() + self.audio.sdp()


class CameraSession(rtsp_peer.Session):
    def __init__(self, connection, streams, options):
        if options.hostile_from:
            # The hostile behaviour of rtsp_peer.py named in the file, read per connection.
            options = copy.copy(options)
            try:
                with open(options.hostile_from) as f:
                    options.hostile = f.read().strip() or None
            except OSError:
                options.hostile = None
        super().__init__(connection, streams["video"], options)
        self.streams = streams
        self.kind = None

    def handle(self, request_line, headers):
        parts = request_line.split()
        method = parts[0] if parts else ""
        url = parts[1] if len(parts) > 1 else ""
        if method == "DESCRIBE":
            path = "/" + url.split("://", 1)[-1].split("/", 1)[-1] if "://" in url else url
            if options.record:
                with record_lock, open(options.record, "a") as f:
                    f.write("DESCRIBE %s\n" % path)
            if path.startswith("/video") and self.streams["video"] is not None:
                self.kind = "video"
                self.stream = self.streams["video"]
                if self.streams["audio"] is not None:
                    self.stream = VideoWithAudio(self.streams["video"], self.streams["audio"])
            elif path.startswith("/ir") and options.ir_as_video and self.streams["video"] is not None:
                self.kind = "video"
                self.stream = self.streams["video"]
            elif (path.startswith("/ir") or path.startswith("/streamid=3")) and self.streams["ir"] is not None:
                self.kind = "ir"
                self.stream = self.streams["ir"]
            else:
                self.reply(headers.get("cseq", "0"), "404 Not Found")
                return
            with sessions_lock:
                self.round = sessions_started[self.kind]
                sessions_started[self.kind] += 1
        if method == "SETUP" and options.record:
            asked = "tcp" if "RTP/AVP/TCP" in headers.get("transport", "") else "udp"
            with record_lock, open(options.record, "a") as f:
                f.write("SETUP %s %s %s\n" % (self.kind, asked, "200" if asked in options.protocols else "461"))
        if method == "SETUP" and "track2" in url:
            # The audio medium gets a transport of its own; the video one stays.
            video_transport, video_udp = self.transport, self.udp
            super().handle(request_line, headers)
            self.audio_transport, self.audio_udp = self.transport, self.udp
            self.transport, self.udp = video_transport, video_udp
            return
        super().handle(request_line, headers)

    def send_audio_packet(self, packet):
        transport = getattr(self, "audio_transport", None)
        if transport is None:
            return
        kind, where = transport
        if kind in self.options.silent_over:
            return
        if kind == "tcp":
            self.send(struct.pack("!BBH", 0x24, where, len(packet)) + packet)
        else:
            self.audio_udp.sendto(packet, where)

    def send_packet(self, packet):
        # A network that lets nothing of this transport through (the session stays open).
        if self.transport[0] not in self.options.silent_over:
            super().send_packet(packet)

    def send_stream(self):
        if self.kind == "ir":
            self.send_ir()
        else:
            self.send_video()

    def pace(self, start, sent, interval):
        delay = start + sent * interval - time.monotonic()
        if delay > 0:
            time.sleep(delay)

    def send_video(self):
        pictures = self.stream.pictures
        interval = 1.0 / (self.stream.fps * self.options.rate)
        limit = None
        if self.options.video_stall_after is not None:
            limit = self.options.video_stall_after if self.round == 0 else 1
        index, sent, sequence, ssrc = 0, 0, 1000, 0x5EED0001
        audio = self.streams["audio"]
        audio_sent, audio_sequence = 0, 3000
        start = time.monotonic()
        try:
            while not self.closed.is_set():
                if not self.playing.wait(0.1):
                    start = time.monotonic() - sent * interval
                    continue
                if limit is not None and sent >= limit:
                    self.closed.wait()
                    return
                if self.options.video_close_after is not None and sent >= self.options.video_close_after:
                    self.close()
                    return
                if index >= len(pictures):
                    if not self.options.loop:
                        self.closed.wait()
                        return
                    index = 0
                self.pace(start, sent, interval)
                # The audio frames due by this picture's time go first.
                while audio is not None and audio_sent * 1024.0 / audio.rate <= sent / self.stream.fps:
                    frame = audio.frames[audio_sent % len(audio.frames)]
                    head = struct.pack("!BBHII", 0x80, 0x80 | AUDIO_PAYLOAD_TYPE, audio_sequence & 0xFFFF,
                                       (TIMESTAMP_BASE + audio_sent * 1024) & 0xFFFFFFFF, 0x5EED0003)
                    self.send_audio_packet(head + struct.pack("!HH", 16, len(frame) << 3) + frame)
                    audio_sent += 1
                    audio_sequence += 1
                timestamp = (TIMESTAMP_BASE + int(round(sent * rtsp_peer.CLOCK / self.stream.fps))) & 0xFFFFFFFF
                picture = pictures[index]
                if self.options.param_block:
                    block = struct.pack("!I", sent) + bytes(i % 256 for i in range(4, 800))
                    picture = picture[:-1] + [picture[-1] + block]
                packets, sequence = rtsp_peer.rtp_packets(picture, sequence, timestamp, ssrc)
                for packet in packets:
                    self.send_packet(packet)
                if self.options.send_log and self.round == 0:
                    with record_lock, open(self.options.send_log, "a") as f:
                        f.write("%d %.6f\n" % (sent, time.monotonic()))
                index += 1
                sent += 1
        except OSError:
            self.close()

    def send_ir(self):
        if isinstance(self.stream, IrPacketStream):
            self.send_ir_packets()
            return
        stream = self.stream
        interval = 1.0 / stream.fps
        close_after = self.options.ir_close_after
        if close_after is not None and self.round > 0:
            close_after = 0
        offset, sent, sequence, ssrc = 0, 0, 2000, 0x5EED0002
        start = time.monotonic()
        try:
            while not self.closed.is_set():
                if not self.playing.wait(0.1):
                    start = time.monotonic() - sent * interval
                    continue
                if close_after is not None and sent >= close_after:
                    self.close()
                    return
                self.pace(start, sent, interval)
                timestamp = (TIMESTAMP_BASE + int(round(sent * rtsp_peer.CLOCK / stream.fps))) & 0xFFFFFFFF
                remaining = stream.frame_bytes
                while remaining > 0:
                    if offset >= len(stream.data):
                        offset = 0
                    n = min(stream.chunk, remaining, len(stream.data) - offset)
                    payload = stream.data[offset:offset + n]
                    offset += n
                    remaining -= n
                    head = struct.pack("!BBHII", 0x80, (0x80 if remaining == 0 else 0) | IR_PAYLOAD_TYPE,
                                       sequence & 0xFFFF, timestamp, ssrc)
                    sequence += 1
                    self.send_packet(head + payload)
                sent += 1
        except OSError:
            self.close()


    def send_ir_packets(self):
        stream = self.stream
        interval = 1.0 / stream.fps
        sent, sequence, ssrc = 0, 2000, 0x5EED0002
        start = time.monotonic()
        try:
            while not self.closed.is_set():
                if not self.playing.wait(0.1):
                    start = time.monotonic() - sent * interval
                    continue
                if stream.frames_max is not None and sent >= stream.frames_max:
                    self.close()
                    return
                self.pace(start, sent, interval)
                timestamp = (TIMESTAMP_BASE + int(round(sent * rtsp_peer.CLOCK / stream.fps))) & 0xFFFFFFFF
                frame = stream.frames[sent % len(stream.frames)]
                for n, payload in enumerate(frame):
                    head = struct.pack("!BBHII", 0x80, (0x80 if n == len(frame) - 1 else 0) | IR_PAYLOAD_TYPE,
                                       sequence & 0xFFFF, timestamp, ssrc)
                    sequence += 1
                    self.send_packet(head + payload)
                sent += 1
        except OSError:
            self.close()


options = None


def main():
    global options
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--video")
    parser.add_argument("--fps", type=float, default=25.0)
    parser.add_argument("--rate", type=float, default=1.0)
    parser.add_argument("--loop", action="store_true")
    parser.add_argument("--audio")
    parser.add_argument("--ir")
    parser.add_argument("--ir-frame-bytes", type=int, default=0)
    parser.add_argument("--ir-fps", type=float, default=25.0)
    parser.add_argument("--ir-chunk", type=int, default=60000)
    parser.add_argument("--ir-close-after", type=int)
    parser.add_argument("--ir-packets")
    parser.add_argument("--ir-as-video", action="store_true")
    parser.add_argument("--ir-frames-max", type=int)
    parser.add_argument("--video-stall-after", type=int)
    parser.add_argument("--video-close-after", type=int)
    parser.add_argument("--record", default="")
    parser.add_argument("--send-log", default="")
    parser.add_argument("--param-block", action="store_true")
    parser.add_argument("--hostile-from", default="")
    parser.add_argument("--protocols", type=rtsp_peer.protocol_list, default=("udp", "tcp"))
    parser.add_argument("--silent-over", type=rtsp_peer.protocol_list, default=())
    options = parser.parse_args()
    options.hostile = None
    options.skip_frames = 0
    options.close_after = None
    options.stall_after = None

    streams = {
        "video": rtsp_peer.Stream(options.video, options.fps) if options.video else None,
        "audio": AudioStream(options.audio) if options.audio else None,
        "ir": IrStream(options.ir, options.ir_frame_bytes, options.ir_fps, min(options.ir_chunk, 65000))
        if options.ir else None,
    }
    if options.ir_packets:
        streams["ir"] = IrPacketStream(options.ir_packets, options.ir_fps, options.ir_frames_max)
    rtsp_peer.serve(0, 16, lambda connection: CameraSession(connection, streams, options))


if __name__ == "__main__":
    main()
