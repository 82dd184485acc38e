#!/usr/bin/env python3
"""A loopback thermal camera on 127.0.0.1 for trying the video page by hand.

Starts three peers: http_peer.py answers the probe of the camera's HTTP interface with a
model name, old_camera_peer.py plays the older query protocol of a "VX412" of 160 x 120
(its calibration), camera_rtsp_peer.py serves its H.264 video and its radiometric frames.
Both show the scene of camera_scene.py: a wall at 22.0 °C with a warm object at 45.0 °C
and a hot spot of 60.0 °C in its middle. Prints the environment and the configuration
entries Fervista needs to reach them, then runs until its standard input closes or Ctrl-C.

Usage: loopback_camera.py [--app-id 10000001] [--model VX412] [--size 160x120]

--size gives the camera another resolution (camera_scene.py), e.g. 640x512.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))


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
    parser.add_argument("--size", default="160x120")
    options = parser.parse_args()
    work = tempfile.mkdtemp(prefix="loopback_camera_")

    scene = subprocess.run([sys.executable, os.path.join(HERE, "camera_scene.py"), work, "--model", options.model,
                            "--size", options.size],
                           check=True, stdout=subprocess.PIPE, text=True)
    frame_bytes = int(scene.stdout.split()[-1])
    clip = os.path.join(work, "clip.h264")

    peers = []
    http, http_port = start([os.path.join(HERE, "http_peer.py"), "--files", work, "--app-id", options.app_id])
    peers.append(http)
    control, control_port = start([os.path.join(HERE, "old_camera_peer.py"), "--calibration",
                                   os.path.join(work, "calibration")])
    peers.append(control)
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
    print("then on the video page (F3): Connect device, LAN, address 127.0.0.1.", flush=True)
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
