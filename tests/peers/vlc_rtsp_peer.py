#!/usr/bin/env python3
"""A real RTSP server for the tests: VLC's stream output (cvlc, Debian's vlc-bin and
vlc-plugin-base) serving an H.264 clip as RTP over UDP, as a media server built on VLC
does. VLC's RTSP server serves UDP only: a SETUP asking for TCP is answered with 461.

    vlc_rtsp_peer.py [--fps 25] [--seconds 60] [--width 320] [--height 240] [--path /live]
                     [--key-interval N]

Makes the clip with ffmpeg (a test picture, x264, a key picture every N pictures, by
default one a second, no B pictures)
in a folder of its own, picks a free port on 127.0.0.1, starts
    cvlc <clip> --sout '#rtp{sdp=rtsp://127.0.0.1:<port><path>}' --sout-keep --loop
(the clip plays from VLC's start, again and again; a client joins where it is) and prints
"PORT <n>" once the server describes the stream. VLC refuses to run as root: run as root,
it is started as the user nobody (setpriv). Ends VLC and removes its folder when
its standard input closes or reads "stop".
"""

import argparse
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def describes(port, path):
    """True once the server answers a DESCRIBE of the stream with 200: VLC takes connections
    before its stream output has the clip's description (it answers 500 meanwhile)."""
    request = ("DESCRIBE rtsp://127.0.0.1:%d%s RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n"
               % (port, path)).encode()
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=2) as s:
            s.sendall(request)
            reply = s.recv(256).decode("latin-1")
            return reply.split("\r\n", 1)[0].split(" ")[1:2] == ["200"]
    except (OSError, IndexError):
        return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fps", type=int, default=25)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--width", type=int, default=320)
    parser.add_argument("--height", type=int, default=240)
    parser.add_argument("--path", default="/live")
    parser.add_argument("--key-interval", type=int, default=0, help="pictures per key picture (default: fps)")
    options = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="vlc_rtsp_peer_")
    vlc = None
    try:
        os.chmod(folder, 0o755)
        clip = os.path.join(folder, "clip.mp4")
        subprocess.run(
            ["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
             "testsrc=size=%dx%d:rate=%d" % (options.width, options.height, options.fps),
             "-t", str(options.seconds), "-c:v", "libx264", "-preset", "ultrafast", "-g", str(options.key_interval or options.fps),
             "-bf", "0", "-pix_fmt", "yuv420p", clip],
            check=True)
        os.chmod(clip, 0o644)
        port = free_port()
        command = ["cvlc", "-q", "--no-audio", "--no-video-title-show", clip,
                   "--sout", "#rtp{sdp=rtsp://127.0.0.1:%d%s}" % (port, options.path), "--sout-keep", "--loop"]
        if os.geteuid() == 0:
            command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + command
        environment = dict(os.environ, HOME=folder)
        vlc = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=environment)
        deadline = time.monotonic() + 60
        while not describes(port, options.path):
            if vlc.poll() is not None or time.monotonic() > deadline:
                print("vlc did not listen", file=sys.stderr, flush=True)
                sys.exit(1)
            time.sleep(0.05)
        print("PORT %d" % port, flush=True)
        for line in sys.stdin:
            if line.strip() == "stop":
                break
    finally:
        if vlc is not None and vlc.poll() is None:
            vlc.terminate()
            try:
                vlc.wait(10)
            except subprocess.TimeoutExpired:
                vlc.kill()
                vlc.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
