#!/usr/bin/env python3
"""A real RTSP server for the tests: GStreamer's RTSP server library serving a
test picture as H.264 (x264), as a third-party camera or media server would.

    gst_rtsp_peer.py [--fps 25] [--width 640] [--height 512] [--path /live]
                     [--no-framerate-hint] [--key-interval N] [--camera-mounts]
                     [--encoder x264|openh264] [--protocols udp,tcp]

Listens on 127.0.0.1 at a port of its own choosing and prints "PORT <n>" once it
accepts connections; the stream is rtsp://127.0.0.1:<n><path>. The SDP carries
"a=framerate:<fps>" unless --no-framerate-hint is given. x264 (the default)
states the frame rate in the stream's sequence parameters too; openh264 states
none, as many cameras do. --protocols names the lower transports a client may set
up ("udp", "tcp" or both, the default); a SETUP asking for another one is answered
with 461, as by a server that serves one transport only. When a client's stream
starts playing (its PLAY request answered) it prints "PLAYING <t>", t the wall
clock in seconds since the epoch: the first picture it sends is taken then (within
one picture's time), the following ones 1/fps apart.
With --camera-mounts the pictures are also served at "/video", as a thermal
camera serves them, and "/ir" serves a data stream (GStreamer buffers, no IR
frames) so that a client that opens both finds them. Reads commands from its
standard input, one a line:
  stop    ends the server at once, in the middle of any stream it serves
and ends when its standard input closes.
"""

import argparse
import os
import sys
import threading
import time

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtsp", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtsp, GstRtspServer  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fps", type=int, default=25)
    parser.add_argument("--width", type=int, default=640)
    parser.add_argument("--height", type=int, default=512)
    parser.add_argument("--path", default="/live")
    parser.add_argument("--no-framerate-hint", action="store_true")
    parser.add_argument("--camera-mounts", action="store_true")
    parser.add_argument("--key-interval", type=int, default=0, help="pictures per key picture (default: fps)")
    parser.add_argument("--encoder", choices=["x264", "openh264"], default="x264")
    parser.add_argument("--protocols", default="udp,tcp")
    options = parser.parse_args()

    Gst.init(None)
    hint = "" if options.no_framerate_hint else " ! application/x-rtp,a-framerate=(string)%d" % options.fps
    key = options.key_interval or options.fps
    if options.encoder == "openh264":
        encoder = "openh264enc gop-size=%d ! h264parse" % key
    else:
        encoder = ("x264enc tune=zerolatency speed-preset=ultrafast key-int-max=%d bframes=0"
                   " ! video/x-h264,profile=constrained-baseline" % key)
    launch = (
        "( videotestsrc is-live=true pattern=ball"
        " ! video/x-raw,width=%d,height=%d,framerate=%d/1,format=I420"
        " ! %s"
        " ! rtph264pay name=pay0 pt=96 config-interval=-1%s )"
        % (options.width, options.height, options.fps, encoder, hint)
    )
    factory = GstRtspServer.RTSPMediaFactory()
    factory.set_launch(launch)
    factory.set_shared(False)
    lower = {"udp": GstRtsp.RTSPLowerTrans.UDP, "tcp": GstRtsp.RTSPLowerTrans.TCP}
    protocols = [lower[name.strip()] for name in options.protocols.split(",")]
    chosen = protocols[0]
    for one in protocols[1:]:
        chosen |= one
    factory.set_protocols(chosen)

    def on_state(media, state):
        if state == Gst.State.PLAYING:
            say("PLAYING %.6f" % time.time())

    def say(text):
        try:
            print(text, flush=True)
        except OSError:
            pass  # nobody reads the line

    factory.connect("media-configure", lambda _factory, media: media.connect("new-state", on_state))

    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service("0")
    mounts = server.get_mount_points()
    mounts.add_factory(options.path, factory)
    if options.camera_mounts:
        mounts.add_factory("/video", factory)
        data = GstRtspServer.RTSPMediaFactory()
        data.set_launch(
            "( videotestsrc is-live=true ! video/x-raw,width=16,height=16,framerate=%d/1"
            " ! rtpgstpay name=pay0 pt=97 config-interval=1 )" % options.fps
        )
        mounts.add_factory("/ir", data)
    loop = GLib.MainLoop()
    if server.attach(None) == 0:
        print("could not listen", file=sys.stderr, flush=True)
        sys.exit(1)
    print("PORT %d" % server.get_bound_port(), flush=True)

    def watch_stdin():
        for line in sys.stdin:
            if line.strip() == "stop":
                break
        # Sockets close with the process: every client sees the stream end where it is.
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    loop.run()


if __name__ == "__main__":
    main()
