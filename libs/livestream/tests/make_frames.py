#!/usr/bin/env python3
"""Writes raw radiometric frames as a camera sends them, for the decoder tests.

Usage: make_frames.py SPEC.json -- SPEC is a list of frames, each an object with
  format   "old" (parameter line, then the image), "hux" or "new" ((height + 1) rows of
           (width + 2) 16-bit words, row 0 the parameter line)
  width, height
  rotation (old format) 0, 2 (the image sent reversed) or 3 (sent as width runs of
           height values, a quarter turn), default 0
  words    {"n": value}: parameter-line word s[n] (signed 16 bit)
  base     image value at (0, 0); pixel (x, y) holds base + y * width + x
  trim     bytes cut off the end, default 0
  break_rows (new format) true: one row breaks the chaining of the rows
  marker   false: the frame does not begin with 0x55 0xAA
  out      file to write

In the new format, for r from 0 to height - 2, the last word of row r equals the
second-to-last word of row r + 1 (row 0 being the parameter line).
"""

import json
import struct
import sys


def image(spec):
    w, h, base = spec["width"], spec["height"], spec.get("base", 1000)
    return [[(base + y * w + x) & 0xFFFF for x in range(w)] for y in range(h)]


def param_line(spec, words_count):
    line = [0] * words_count
    for key, value in spec.get("words", {}).items():
        line[int(key)] = value & 0xFFFF
    if spec.get("marker", True):
        line[0] = 0xAA55  # bytes 0x55 0xAA
    return line


def old_frame(spec):
    w, h = spec["width"], spec["height"]
    rotation = spec.get("rotation", 0)
    pixels = image(spec)
    line = param_line(spec, h if rotation == 3 else w)
    sent = [0] * (w * h)
    for y in range(h):
        for x in range(w):
            if rotation == 3:
                sent[x * h + (h - 1 - y)] = pixels[y][x]
            elif rotation == 2:
                sent[w * h - 1 - (y * w + x)] = pixels[y][x]
            else:
                sent[y * w + x] = pixels[y][x]
    return line + sent


def row_frame(spec, chained):
    w, h = spec["width"], spec["height"]
    pixels = image(spec)
    rows = [param_line(spec, w + 2)] + [pixels[y] + [0xBEEF, 0xBEEF] for y in range(h)]
    if chained:
        for r in range(h - 1):
            link = (0x1200 + r) & 0xFFFF
            rows[r][w + 1] = link
            rows[r + 1][w] = link
        if spec.get("break_rows"):
            rows[h // 2][w] ^= 1
    return [v for row in rows for v in row]


def main():
    with open(sys.argv[1]) as f:
        frames = json.load(f)
    for spec in frames:
        kind = spec["format"]
        if kind == "old":
            words = old_frame(spec)
        else:
            words = row_frame(spec, kind == "new")
        data = struct.pack("<%dH" % len(words), *words)
        if spec.get("trim"):
            data = data[: len(data) - spec["trim"]]
        with open(spec["out"], "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
