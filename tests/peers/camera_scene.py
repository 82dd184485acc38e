#!/usr/bin/env python3
"""The scene of the loopback camera: what a camera of the older protocol sends for it.

A "VX412" of 160 x 120 looks at a wall at 22.0 °C with a warm object on it: a disc of
radius 30 around (80, 60) at 45.0 °C with a hot spot, a disc of radius 5 around the same
centre, at 60.0 °C (a pixel belongs to a disc when its distance to the centre is at most
the radius). The camera's calibration gives these temperatures back exactly:

  curve       entry i is -20.0 °C + i tenths of a degree (1900 entries, -20.0 to 169.9 °C)
  parameters  word 13 = 70 (with the 70 % humidity of the frames a curve step of 0.9 per
              raw value), the distance polynomial the identity (words 14 to 19 =
              0, 0, 0, 10000, 0, 0)
  frames      emissivity 1.00, humidity 70 %, distance 2.0 m, reflected 23.0 °C, no offsets,
              curve reference -1 (raw value 0 is the entry of 0.0 °C), range 0 (-20 to 150 °C)

A temperature t is sent as the raw value v with 10 t <= 0.9 v < 10 t + 1 (tenths).

  camera_scene.py FOLDER [--model VX412] [--size 160x120]

--size gives the camera another resolution: the discs stay in the middle, their radii
scaled with the smaller of the two size ratios (640x512: radius 120 and 20 around (320, 256)).

writes FOLDER/calibration (the calibration reply, decoded), FOLDER/ir.bin (three
radiometric frames in the older format: a parameter line of 160 words, then the image) and
FOLDER/clip.h264 (the same scene in an iron palette, 4 s at 25 fps, made with ffmpeg), and
prints the size of one radiometric frame in bytes.
"""

import argparse
import math
import os
import struct
import subprocess
import sys

WIDTH, HEIGHT = 160, 120
BACKGROUND, OBJECT, HOT_SPOT = 22.0, 45.0, 60.0
CENTRE, OBJECT_RADIUS, HOT_SPOT_RADIUS = (80, 60), 30, 5

CURVE_START = -200          # tenths of a degree at entry 0
CURVE_LENGTH = 1900
CURVE_REFERENCE = -1        # the first entry above it is the one of raw value 0
STEP_WORD = 70
HUMIDITY = 70
DISTANCE_WORDS = (0, 0, 0, 10000, 0, 0)
EMISSIVITY, DISTANCE, REFLECTED = 100, 20, 230  # hundredths, decimetres, tenths


def set_size(width, height):
    global WIDTH, HEIGHT, CENTRE, OBJECT_RADIUS, HOT_SPOT_RADIUS
    scale = min(width / 160.0, height / 120.0)
    WIDTH, HEIGHT = width, height
    CENTRE = (width // 2, height // 2)
    OBJECT_RADIUS, HOT_SPOT_RADIUS = 30 * scale, 5 * scale


def temperature(x, y):
    d = math.hypot(x - CENTRE[0], y - CENTRE[1])
    if d <= HOT_SPOT_RADIUS:
        return HOT_SPOT
    if d <= OBJECT_RADIUS:
        return OBJECT
    return BACKGROUND


def curve():
    return [CURVE_START + i for i in range(CURVE_LENGTH)]


def curve_step():
    return ((HUMIDITY - 70) / 50.0 + 70.0) * 18.0 * STEP_WORD / 0.98 / 100.0 / 1000.0


def raw_value(t):
    """The raw value whose curve entry is t: the product with the step lands inside the entry."""
    values = curve()
    offset = next(i for i, v in enumerate(values) if v > CURVE_REFERENCE)
    entry = round(t * 10) - CURVE_START - offset
    step = curve_step()
    raw = math.ceil((entry + 0.05) / step)
    assert entry + 0.05 <= raw * step <= entry + 0.95, t
    return raw


def calibration(model):
    """Header, one parameter item (keys gear 0, lens 0, range 0) and its curve."""
    out = bytearray(model.encode()[:7].ljust(8, b"\0"))
    for value in (1234, 25, WIDTH, HEIGHT, 1, 1, 777):
        out += struct.pack("<i", value)
    out += struct.pack("<3i", 0, 0, 0)
    out += struct.pack("<11i", STEP_WORD, *DISTANCE_WORDS, 0, 0, 0, 0)
    data = struct.pack("<%dh" % CURVE_LENGTH, *curve())
    out += struct.pack("<4i", 0, 0, 0, len(data)) + data
    return bytes(out)


def frame():
    line = [0] * WIDTH
    line[0] = 0xAA55            # the bytes 0x55 0xAA
    line[10] = 0x0312           # palette 3
    line[16] = 250
    line[130] = CURVE_REFERENCE & 0xFFFF
    line[131], line[132], line[133], line[134], line[135] = EMISSIVITY, HUMIDITY, DISTANCE, REFLECTED, REFLECTED
    raw = {t: raw_value(t) for t in (BACKGROUND, OBJECT, HOT_SPOT)}
    image = [raw[temperature(x, y)] for y in range(HEIGHT) for x in range(WIDTH)]
    return struct.pack("<%dH" % WIDTH, *line) + struct.pack("<%dH" % len(image), *image)


def iron(level):
    """A small iron palette: black, violet, red, orange, yellow, white over 0..1."""
    stops = [(0.0, (0, 0, 0)), (0.25, (90, 0, 140)), (0.5, (200, 30, 60)), (0.7, (240, 110, 0)),
             (0.9, (255, 220, 40)), (1.0, (255, 255, 255))]
    for (a, ca), (b, cb) in zip(stops, stops[1:]):
        if level <= b:
            f = (level - a) / (b - a)
            return bytes(int(round(ca[i] + (cb[i] - ca[i]) * f)) for i in range(3))
    return bytes(stops[-1][1])


def picture():
    low, high = BACKGROUND - 4.0, HOT_SPOT + 4.0
    return b"".join(iron((temperature(x, y) - low) / (high - low)) for y in range(HEIGHT) for x in range(WIDTH))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--model", default="VX412")
    parser.add_argument("--size", default="%dx%d" % (WIDTH, HEIGHT))
    options = parser.parse_args()
    width, height = (int(v) for v in options.size.lower().split("x"))
    if width < 160 or height < 2:
        parser.error("--size: at least 160 wide (the parameter line holds 160 words)")
    set_size(width, height)
    os.makedirs(options.folder, exist_ok=True)
    path = lambda name: os.path.join(options.folder, name)  # noqa: E731

    with open(path("calibration"), "wb") as f:
        f.write(calibration(options.model))
    one = frame()
    with open(path("ir.bin"), "wb") as f:
        f.write(one * 3)
    with open(path("scene.rgb"), "wb") as f:
        f.write(picture())
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
                    "-s", "%dx%d" % (WIDTH, HEIGHT), "-r", "25", "-stream_loop", "-1", "-i", path("scene.rgb"),
                    "-t", "4", "-c:v", "libx264", "-g", "10", "-bf", "0", "-pix_fmt", "yuv420p", "-f", "h264",
                    path("clip.h264")], check=True)
    os.remove(path("scene.rgb"))
    print(len(one), flush=True)


if __name__ == "__main__":
    sys.exit(main())
