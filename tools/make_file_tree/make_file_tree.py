#!/usr/bin/env python3
"""make_file_tree: writes folder trees of image files for the file list's tests and benchmark.

The radiometric pictures come from make_radiometric_jpeg (found with --tools), the plain
JPEGs from ffmpeg, the rotated companion is turned with exiftool.

Trees (KIND):
  scan      the scan cases: infrared names and their companions, lower-case and upper-case
            names, a .png, companions in other folders, hidden files and folders, symbolic
            links; files of sizes and modification times given in scan.txt beside them
  pictures  radiometric pictures of known capture times, models, favourite marks and notes
            (one with markup), one with a visible-light picture, voice note and GPS position,
            and one unreadable file
  plain     plain JPEGs of 89x120, 230x100, 100x238 and 1000x750 with companions (one turned
            90 degrees clockwise in its Exif block), a radiometric picture of 89x120 and a
            JPEG that cannot be read
  many      COUNT small files (default 10005) in nested folders, no other file
  folder    COUNT radiometric pictures IRI_nnnn.jpg of SIZE (default 384x288), each with a
            1280x960 visible-light companion VIS_nnnn.jpg

Usage: make_file_tree.py [--tools DIR] [--count N] [--size WxH] KIND OUTPUT
"""

import argparse
import os
import shutil
import subprocess
import sys

# Solid colours of the plain pictures, as the tests read them back.
PLAIN_SOURCE = "0x3366CC"
PLAIN_COMPANION_LEFT = "0xFF0000"
PLAIN_COMPANION_RIGHT = "0x0000FF"


def run(command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit("make_file_tree: %s failed: %s" % (command[0], result.stderr.strip()))


def write(path, data=b"x"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def radiometric(tools, path, *options):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    run([os.path.join(tools, "make_radiometric_jpeg"), *options, path])


def solid_jpeg(path, width, height, colour):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
         "color=c=%s:s=%dx%d" % (colour, width, height), "-frames:v", "1", "-q:v", "2", "-y", path])


def two_colour_jpeg(path, width, height):
    """Left half PLAIN_COMPANION_LEFT, right half PLAIN_COMPANION_RIGHT."""
    half = width // 2
    graph = "color=c=%s:s=%dx%d[a];color=c=%s:s=%dx%d[b];[a][b]hstack" % (
        PLAIN_COMPANION_LEFT, half, height, PLAIN_COMPANION_RIGHT, width - half, height)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i", graph,
         "-frames:v", "1", "-q:v", "2", "-y", path])


def turn_clockwise(path):
    run(["exiftool", "-q", "-overwrite_original", "-Orientation#=6", path])


def scan_tree(out):
    # name: size in bytes, modification time (seconds since the epoch)
    files = [
        ("IRI_0001.jpg", 1100, 1600000100), ("VIS_0001.jpg", 10, 1600000000),
        ("IRI_0002.jpg", 1200, 1600000200),
        ("VIS_0003.jpg", 1300, 1600000300),
        ("SRIR_0004.jpg", 1400, 1600000400), ("SRVI_0004.jpg", 10, 1600000000),
        ("PIR_0005.jpg", 1500, 1600000500), ("PVI_0005.jpg", 10, 1600000000),
        ("iri_0006.jpg", 1600, 1600000600),
        ("IRI_0007.JPG", 1700, 1600000700),
        ("photo.jpg", 1800, 1600000800),
        ("IRI_0008.png", 1900, 1600000900),
        ("xIRI.jpg", 2000, 1600001000),
        ("IRI_2.jpg", 2100, 1600001100),
        ("IRI_10.jpg", 2200, 1600001200),
        ("a/IRI_0009.jpg", 2300, 1600001300),
        ("b/VIS_0009.jpg", 2400, 1600001400),
        ("b/c/IRI_0012.jpg", 2500, 1600001500), ("b/c/VIS_0012.jpg", 10, 1600000000),
        (".hidden/IRI_0010.jpg", 2600, 1600001600),
        (".IRI_0011.jpg", 2700, 1600001700),
    ]
    for name, size, mtime in files:
        path = os.path.join(out, name)
        write(path, b"\xff" * size)
        os.utime(path, (mtime, mtime))
    # Links are not followed: a linked folder and a linked file add nothing.
    os.symlink("a", os.path.join(out, "linked"))
    os.symlink("IRI_0002.jpg", os.path.join(out, "IRI_link.jpg"))
    with open(os.path.join(out, "scan.txt"), "w") as f:
        for name, size, mtime in files:
            f.write("%s %d %d\n" % (name, size, mtime))


def pictures_tree(tools, out):
    p = lambda name: os.path.join(out, name)
    radiometric(tools, p("IRI_a.jpg"), "--model", "VX412", "--time", "2021-05-03,10:00:00",
                "--importance", "1", "--extras", "--gps", "--note", "first note")
    solid_jpeg(p("VIS_a.jpg"), 160, 120, PLAIN_SOURCE)
    radiometric(tools, p("IRI_b.jpg"), "--model", "384*288-D", "--time", "2023-01-02,08:30:00",
                "--importance", "0")
    radiometric(tools, p("IRI_c.jpg"), "--model", "KAE412", "--time", "2019-12-31,23:59:59",
                "--importance", "2", "--note", "<b>hot</b> joint & clamp")
    radiometric(tools, p("IRI_d.jpg"), "--model", "WN412", "--time", "2022-13-40,10:00:00",
                "--importance", "0")
    write(p("IRI_broken.jpg"), b"not a picture at all")


def plain_tree(tools, out):
    p = lambda name: os.path.join(out, name)
    solid_jpeg(p("IRI_p89.jpg"), 89, 120, PLAIN_SOURCE)
    solid_jpeg(p("IRI_w230.jpg"), 230, 100, PLAIN_SOURCE)
    two_colour_jpeg(p("VIS_w230.jpg"), 200, 100)
    solid_jpeg(p("IRI_t100.jpg"), 100, 238, PLAIN_SOURCE)
    solid_jpeg(p("IRI_square.jpg"), 150, 150, PLAIN_SOURCE)
    solid_jpeg(p("IRI_big.jpg"), 1000, 750, PLAIN_SOURCE)
    two_colour_jpeg(p("VIS_big.jpg"), 1000, 750)
    solid_jpeg(p("IRI_rot.jpg"), 230, 100, PLAIN_SOURCE)
    two_colour_jpeg(p("VIS_rot.jpg"), 200, 100)
    turn_clockwise(p("VIS_rot.jpg"))
    radiometric(tools, p("IRI_r89.jpg"), "--size", "89x120")
    two_colour_jpeg(p("VIS_r89.jpg"), 200, 100)
    turn_clockwise(p("VIS_r89.jpg"))
    write(p("IRI_broken.jpg"), b"\xff\xd8\xff\xe0 broken")


def many_tree(out, count):
    per_folder = 1000
    for i in range(count):
        write(os.path.join(out, "part%02d" % (i // per_folder), "file%05d.jpg" % i), b"")


def folder_tree(tools, out, count, size):
    os.makedirs(out, exist_ok=True)
    first_ir = os.path.join(out, "IRI_0000.jpg")
    first_vis = os.path.join(out, "VIS_0000.jpg")
    radiometric(tools, first_ir, "--size", size)
    solid_jpeg(first_vis, 1280, 960, PLAIN_SOURCE)
    for i in range(1, count):
        shutil.copyfile(first_ir, os.path.join(out, "IRI_%04d.jpg" % i))
        shutil.copyfile(first_vis, os.path.join(out, "VIS_%04d.jpg" % i))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tools", default=".", help="folder of make_radiometric_jpeg")
    parser.add_argument("--count", type=int, help="files of the trees many and folder")
    parser.add_argument("--size", default="384x288", help="picture size of the tree folder")
    parser.add_argument("kind", choices=["scan", "pictures", "plain", "many", "folder"])
    parser.add_argument("output")
    args = parser.parse_args()
    if args.count is not None and args.count < 1:
        parser.error("--count must be at least 1")
    if os.path.exists(args.output) and os.listdir(args.output):
        parser.error("%s is not empty" % args.output)
    os.makedirs(args.output, exist_ok=True)
    if args.kind == "scan":
        scan_tree(args.output)
    elif args.kind == "pictures":
        pictures_tree(args.tools, args.output)
    elif args.kind == "plain":
        plain_tree(args.tools, args.output)
    elif args.kind == "many":
        many_tree(args.output, args.count or 10005)
    else:
        folder_tree(args.tools, args.output, args.count or 1000, args.size)


if __name__ == "__main__":
    main()
