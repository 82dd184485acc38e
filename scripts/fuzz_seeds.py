#!/usr/bin/env python3
"""Seeds for the fuzz targets of the camera, gallery and FTP parsers, made by the project's
own peers and writers (tests/peers, libs/livestream/tests/make_frames.py).

  fuzz_seeds.py FOLDER

writes into FOLDER:
  camera-old-*.txt   replies of the older query protocol as old_camera_peer.py sends them
  camera-new-*.txt   replies of the newer protocol (HTTP head and JSON) as http_peer.py
                     sends them
  live-frame-*.bin   radiometric frames: the loopback camera's scene (older format) and
                     make_frames.py frames of the Hux87+ and newer formats, each after a
                     byte that names the camera of the target (0 older, 1 Hux87+, 2 newer)
  gallery-*.json     gallery replies as http_peer.py answers them
  ftp-list.txt, ftp-mlsd.txt  LIST and MLSD listings as the FTP peer's server (pyftpdlib)
                     formats them, when pyftpdlib is there
"""

import json
import os
import struct
import sys
import tempfile
import types

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "peers"))
sys.path.insert(0, os.path.join(ROOT, "libs", "livestream", "tests"))

import camera_scene  # noqa: E402
import make_frames  # noqa: E402
import old_camera_peer  # noqa: E402
import http_peer  # noqa: E402


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def http_reply(document):
    body = json.dumps(document, separators=(",", ":")).encode()
    return (b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: %d\r\n"
            b"Connection: close\r\n\r\n" % len(body)) + body


def hux_calibration():
    """A Hux87+ calibration: three 136-byte items keyed 1 to 3 and their curves."""
    out = bytearray(b"Hux87+".ljust(8, b"\0"))
    for value in (1234, 25, 160, 120, 3, 3, 777):
        out += struct.pack("<i", value)
    for key in (1, 2, 3):
        out += struct.pack("<i", key) + struct.pack("<33i", *([0] * 14 + [10000] + [0] * 18))
    for key in (1, 2, 3):
        data = struct.pack("<%dh" % camera_scene.CURVE_LENGTH, *camera_scene.curve())
        out += struct.pack("<2i", key, len(data)) + data
    return bytes(out)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)

    # The older protocol.
    calibration = camera_scene.calibration("VX412")
    gps = struct.pack("<11i", 1, 0, 31, 14, 15926, 1, 121, 28, 53589, 0, 12000)
    old = {
        "device": b"OK&emissMode=1&get_device=1",
        "gps": b"OK&get_gps=" + old_camera_peer.encode(gps),
        "fix-params": b"OK&get_fix_params=" + old_camera_peer.encode(calibration),
        "fix-params-hux": b"OK&get_fix_params=" + old_camera_peer.encode(hux_calibration()),
        "efficacy": b"OK&get_fix_params_efficacy=3",
        "shutter": b"OK&set_shutter=1",
    }
    for name, answer in old.items():
        write(folder, "camera-old-%s.txt" % name, old_camera_peer.HEAD + answer)

    # The newer protocol.
    curve = camera_scene.curve()[:64]
    data = list(struct.pack("<%dh" % len(curve), *curve))
    base = {
        "header": {"camera_name": "KAE616", "video_fps": 25, "video_width": 160, "video_height": 120},
        "contents": [{"index": 0, "measure_gear": 0, "camera_lens": 0,
                      "measure_range": {"index": 0, "max": 150, "min": -20},
                      "k_f": 70, "k_j": 0, "b_r": 0, "t_k": 0, "s_delta_y16": 0, "delta_y16": 0,
                      "drift_cold_start_temp": 0, "shutter_cold_start_temp": 0,
                      "distance": [{"id": i, "value": v} for i, v in enumerate(camera_scene.DISTANCE_WORDS)],
                      "emission": [{"id": 0, "value": 100}], "k": [{"id": 0, "value": 1}],
                      "b": [{"id": 0, "value": 0}, {"id": 1, "value": 0}]}],
        "measure_curves": [{"index": 0, "gear": 0, "lens": 0, "tempRang": 0, "curve_length": len(data),
                            "curve_data": data}],
    }
    messages = {
        "base-measure": base,
        "device-info": {"device_name": "KAE616"},
        "rtsp-config": {"service": [{"channel_id": 1, "channel_info": [
            {"type": 0, "uri": "/streamid=3", "ip": "127.0.0.1", "port": "8554", "fps": 25, "transfer_type": 1},
            {"type": 1, "uri": "/video", "ip": "127.0.0.1", "port": "8554", "fps": 25, "transfer_type": 0}]}]},
        "gps": {"gps_enable": 1, "latitude_ref": 0, "latitude_d": 31, "altitude": 12000},
        "palette": {"palette_id": 4, "palette_flag": 1, "hue": 50, "brightness": 50, "saturability": 60},
        "transmittance": {"atmosphericTransmittance": 93, "opticalTransmittance": 88},
        "module-measure": {"packageData": json.dumps([{"mGear": 0, "mLens": 0, "mTempRange": 0,
                                                       "mPackageData": "QUJD"}]), "coldHotParams": "QUJD"},
    }
    for name, message in messages.items():
        write(folder, "camera-new-%s.txt" % name, http_reply({"retcode": 0, "retmsg": "success", "message": message}))
    # Curve data as JSON allows it to be written: spaces, comments, a trailing comma, a repeated key.
    body = (b'{"retmsg":"success","message":{"measure_curves":[{"curve_length":6,"curve_data":[1, 2 /* , */,'
            b'\n3,]},{"curve_data":[4],"curve\\u005fdata":[5,6.0,-1]}]}}')
    write(folder, "camera-new-curve-text.txt",
          b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(body) + body)

    # Radiometric frames.
    # The first byte chooses the camera of the target: 0 older, 1 Hux87+, 2 newer protocol.
    write(folder, "live-frame-old.bin", b"\x00" + camera_scene.frame())
    small = {"width": 160, "height": 6, "words": {"21": 1, "131": 100, "132": 70, "133": 20, "134": 230}}
    for kind, first, chained in (("hux", b"\x01", False), ("new", b"\x02", True)):
        words = make_frames.row_frame(dict(small, format=kind), chained)
        write(folder, "live-frame-%s.bin" % kind, first + struct.pack("<%dH" % len(words), *words))

    # The gallery.
    devices = [http_peer.gallery_device(i) for i in range(3)]
    gallery = {
        "devices": {"success": 1, "total": 3, "rows": devices},
        "files": {"success": 1, "total": 2, "rows": [
            {"file_name": "020000000001_%04d.jpg" % i, "storage_type": "oss", "mark": "m%d" % i} for i in range(2)]},
        "login": {"success": 1, "msg": "ok", "token": "gt-0123456789abcdef"},
        "refused": {"success": 0, "msg": "wrong user name or password"},
    }
    for name, document in gallery.items():
        write(folder, "gallery-%s.json" % name, json.dumps(document).encode())
    # A key given twice, the first time with a list (Qt's parser keeps the second).
    write(folder, "gallery-duplicate-key.json", b'{"rows":[{"file_name":"a.jpg"}],"rows":[],"success":1}')

    # FTP listings as pyftpdlib writes them.
    try:
        from pyftpdlib.filesystems import AbstractedFS
    except ImportError:
        return 0
    with tempfile.TemporaryDirectory() as tree:
        for name, size in (("IR_0001.jpg", 120000), ("IR_0002.jpg", 98000), ("video.irqz", 4000000)):
            with open(os.path.join(tree, name), "wb") as f:
                f.truncate(size)
        os.mkdir(os.path.join(tree, "DCIM"))
        fs = AbstractedFS(tree, types.SimpleNamespace(use_gmt_times=True, unicode_errors="replace"))
        names = sorted(os.listdir(tree))
        write(folder, "ftp-list.txt", b"".join(fs.format_list(tree, names)))
        facts = ["type", "size", "modify", "unique", "perm"]
        write(folder, "ftp-mlsd.txt", b"".join(fs.format_mlsx(tree, names, "elradfmwMT", facts)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
