#!/usr/bin/env python3
"""GStreamer RTP sender for the tests: a live test picture as H.264 in MPEG-TS,
pushed as RTP to a UDP port on 127.0.0.1 in real time.

    gst_rtp_sender.py --port P --fps F --frames N [--key-every K]

videotestsrc (live) makes N pictures at F per second; x264enc (no B-frames, a key
frame every K pictures, default F), mpegtsmux and rtpmp2tpay carry them; udpsink
sends each as the clock reaches it. Prints "SENDING" once the pipeline plays and
"SENT <n>" with the number of pictures that left the encoder once the stream has
ended, then waits for its standard input to close.
"""

import argparse
import sys
import threading

import gi

gi.require_version("Gst", "1.0")
from gi.repository import GLib, Gst  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--fps", type=int, required=True)
    parser.add_argument("--frames", type=int, required=True)
    parser.add_argument("--key-every", type=int, default=0)
    options = parser.parse_args()

    Gst.init(None)
    key_every = options.key_every or options.fps
    pipeline = Gst.parse_launch(
        "videotestsrc is-live=true pattern=ball num-buffers=%d "
        "! video/x-raw,width=320,height=240,framerate=%d/1 "
        "! x264enc name=encoder tune=zerolatency speed-preset=ultrafast bframes=0 key-int-max=%d "
        "! video/x-h264,profile=baseline ! mpegtsmux ! rtpmp2tpay "
        "! udpsink host=127.0.0.1 port=%d sync=true"
        % (options.frames, options.fps, key_every, options.port))

    sent = [0]

    def count(pad, info):
        sent[0] += 1
        return Gst.PadProbeReturn.OK

    pipeline.get_by_name("encoder").get_static_pad("src").add_probe(Gst.PadProbeType.BUFFER, count)

    loop = GLib.MainLoop()

    def on_message(bus, message):
        if message.type == Gst.MessageType.EOS:
            print("SENT %d" % sent[0], flush=True)
            pipeline.set_state(Gst.State.NULL)
        elif message.type == Gst.MessageType.ERROR:
            error, _ = message.parse_error()
            print("ERROR %s" % error.message, flush=True)
            pipeline.set_state(Gst.State.NULL)
        elif message.type == Gst.MessageType.STATE_CHANGED and message.src == pipeline:
            _, new, _ = message.parse_state_changed()
            if new == Gst.State.PLAYING:
                print("SENDING", flush=True)

    bus = pipeline.get_bus()
    bus.add_signal_watch()
    bus.connect("message", on_message)

    def watch_stdin():
        sys.stdin.read()
        GLib.idle_add(loop.quit)

    threading.Thread(target=watch_stdin, daemon=True).start()
    pipeline.set_state(Gst.State.PLAYING)
    loop.run()
    pipeline.set_state(Gst.State.NULL)


if __name__ == "__main__":
    main()
