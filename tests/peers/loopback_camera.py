#!/usr/bin/env python3
"""A loopback thermal camera on 127.0.0.1 for trying the video page by hand.

Starts three peers: http_peer.py answers the probe of the camera's HTTP interface with a
model name, old_camera_peer.py plays the older query protocol of a "VX412" of 160 x 120
(its calibration), camera_rtsp_peer.py serves its H.264 video (the ffmpeg test picture)
and its radiometric frames (made by libs/livestream/tests/make_frames.py). Prints the
environment and the configuration entries Fervista needs to reach them, then runs until
its standard input closes or Ctrl-C.

Usage: loopback_camera.py [--app-id 10000001] [--model VX412]
"""

import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WIDTH, HEIGHT = 160, 120


def calibration(model):
    """The calibration reply of the older protocol: header, one item, one curve."""
    out = bytearray(model.encode()[:7].ljust(8, b"\0"))
    for value in (1234, 25, WIDTH, HEIGHT, 1, 1, 777):
        out += struct.pack("<i", value)
    out += struct.pack("<14i", 0, 0, 0, *range(100, 111))
    curve = b"".join(struct.pack("<H", v) for v in range(2000))
    out += struct.pack("<4i", 0, 0, 0, len(curve)) + curve
    return bytes(out)


def start(arguments):
    process = subprocess.Popen([sys.executable] + arguments, stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline().strip()
    if not line.startswith("PORT "):
        raise SystemExit("peer did not start: %s" % arguments[0])
    return process, int(line.split()[1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app-id", default="10000001")
    parser.add_argument("--model", default="VX412")
    options = parser.parse_args()
    work = tempfile.mkdtemp(prefix="loopback_camera_")

    with open(os.path.join(work, "calibration"), "wb") as f:
        f.write(calibration(options.model))
    frames = []
    for i, base in enumerate((1000, 3000, 5000)):
        frames.append({"format": "old", "width": WIDTH, "height": HEIGHT, "base": base,
                       "words": {"10": 786, "16": 250, "21": 0, "131": 95, "132": 60, "133": 20, "134": 230},
                       "out": os.path.join(work, "ir%d" % i)})
    with open(os.path.join(work, "frames.json"), "w") as f:
        json.dump(frames, f)
    subprocess.run([sys.executable, os.path.join(ROOT, "libs/livestream/tests/make_frames.py"),
                    os.path.join(work, "frames.json")], check=True)
    with open(os.path.join(work, "ir.bin"), "wb") as out:
        for frame in frames:
            with open(frame["out"], "rb") as f:
                out.write(f.read())
    clip = os.path.join(work, "clip.h264")
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    "testsrc=size=%dx%d:rate=25" % (WIDTH, HEIGHT), "-t", "4", "-c:v", "libx264", "-g", "10",
                    "-bf", "0", "-pix_fmt", "yuv420p", "-f", "h264", clip], check=True)

    peers = []
    http, http_port = start([os.path.join(HERE, "http_peer.py"), "--files", work, "--app-id", options.app_id])
    peers.append(http)
    control, control_port = start([os.path.join(HERE, "old_camera_peer.py"), "--calibration",
                                   os.path.join(work, "calibration")])
    peers.append(control)
    frame_bytes = WIDTH * 2 + WIDTH * HEIGHT * 2
    rtsp, rtsp_port = start([os.path.join(HERE, "camera_rtsp_peer.py"), "--video", clip, "--loop", "--ir",
                             os.path.join(work, "ir.bin"), "--ir-frame-bytes", str(frame_bytes)])
    peers.append(rtsp)
    request = urllib.request.Request("http://127.0.0.1:%d/_peer/state" % http_port,
                                     data=json.dumps({"device_name": options.model}).encode(), method="POST")
    urllib.request.urlopen(request).read()

    print("Loopback camera %s on 127.0.0.1. Start Fervista with:" % options.model)
    print("  export QLIVESTREAM_CAMERA_PORT=%d QLIVESTREAM_RTSP_PORT=%d" % (control_port, rtsp_port))
    print("and in configinfo.ini of its data folder:")
    print("  [camera]\n  httpPort=%d" % http_port)
    print("then Connect device, Network, address 127.0.0.1.", flush=True)
    try:
        while sys.stdin.read(1024):
            pass
    except KeyboardInterrupt:
        pass
    for peer in peers:
        peer.stdin.close()
        peer.wait(timeout=10)


if __name__ == "__main__":
    main()
