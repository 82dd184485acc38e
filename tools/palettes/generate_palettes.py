#!/usr/bin/env python3
"""Generates the compiled-in palette tables of Fervista.

Every palette is a 1024-byte ".raw" file: 256 entries of blue, green, red,
alpha (alpha always 255), entry 0 for the coldest level. The files and the
resource list "palettes.qrc" are written to app/resources/palettes/; the
output is committed, so the build does not run this script.

    generate_palettes.py [--out DIR] [--preview strip.png]

--preview also writes one PNG with every palette as a horizontal strip, set
by set, to check the colours by eye.
"""

import argparse
import os
import struct
import sys
import zlib

# --- Colour ramps ---------------------------------------------------------

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def grey(v):
    return (v, v, v)


def ramp(stops, gamma=1.0):
    """256 RGB colours, linear between the stops (position, (r, g, b)).

    Entry n samples the ramp at 255 * (n / 255) ** gamma, so a gamma other
    than 1 moves the colours along the scale but keeps both ends.
    """
    stops = sorted(stops, key=lambda s: s[0])
    assert stops[0][0] == 0 and stops[-1][0] == 255
    out = []
    for n in range(256):
        t = 255.0 * (n / 255.0) ** gamma
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                f = 0.0 if p1 == p0 else (t - p0) / (p1 - p0)
                out.append(tuple(int(round(a + (b - a) * f)) for a, b in zip(c0, c1)))
                break
    assert len(out) == 256
    return out


def stepped(colours, steps):
    """The colours quantised into bands of equal width."""
    width = 256 // steps
    return [colours[min(255, (n // width) * width + width // 2)] for n in range(256)]


# Ramp stops by palette name. A sharp edge is two stops one entry apart.
STOPS = {
    'IRON_RED': [(0, (0, 0, 32)), (40, (70, 0, 130)), (80, (160, 0, 150)),
                 (108, (225, 20, 70)), (128, (255, 75, 0)), (170, (255, 150, 0)),
                 (215, (255, 215, 40)), (245, (255, 250, 190)), (255, WHITE)],
    'LAVA_TYPE': [(0, BLACK), (40, (20, 30, 110)), (80, (0, 120, 140)), (115, (30, 140, 60)),
                  (150, (190, 40, 20)), (190, (240, 120, 0)), (225, (255, 220, 40)), (255, WHITE)],
    'HOT_IRON': [(0, BLACK), (85, (190, 0, 0)), (130, (255, 60, 0)), (175, (255, 160, 0)),
                 (215, (255, 230, 40)), (255, WHITE)],
    'MEDICAL_CARE': [(0, (0, 0, 40)), (40, (0, 0, 200)), (80, (0, 160, 255)), (110, (0, 200, 120)),
                     (140, (80, 220, 0)), (170, (255, 240, 0)), (200, (255, 140, 0)),
                     (230, (230, 0, 0)), (255, WHITE)],
    'MEDICAL_ZERO': [(0, BLACK), (50, (60, 0, 120)), (90, (0, 60, 220)), (125, (0, 200, 200)),
                     (155, (0, 200, 0)), (185, (255, 255, 0)), (215, (255, 100, 0)),
                     (240, (200, 0, 0)), (255, (255, 200, 200))],
    'MEDICAL_ONE': [(0, grey(20)), (120, (110, 110, 130)), (150, (0, 90, 255)), (175, (0, 220, 120)),
                    (200, (240, 240, 0)), (225, (255, 110, 0)), (255, (220, 0, 0))],
    'MEDICAL_TWO': [(0, (0, 0, 60)), (60, (0, 80, 160)), (120, (120, 200, 220)), (160, grey(240)),
                    (195, (250, 200, 100)), (225, (230, 90, 30)), (255, (150, 0, 0))],
    'ARCTIC_TYPE': [(0, (0, 0, 20)), (50, (0, 20, 110)), (100, (20, 90, 200)), (140, (90, 190, 240)),
                    (160, (200, 230, 250)), (175, (250, 200, 90)), (210, (255, 140, 0)),
                    (240, (255, 220, 60)), (255, (255, 255, 220))],
    'BODY_DRT': [(0, BLACK), (150, grey(90)), (175, (0, 0, 180)), (200, (0, 170, 0)),
                 (220, (255, 230, 0)), (240, (255, 80, 0)), (255, (255, 0, 0))],
    'RAINBOW_ONE': [(0, (0, 0, 255)), (64, (0, 255, 255)), (128, (0, 255, 0)),
                    (192, (255, 255, 0)), (255, (255, 0, 0))],
    'RAINBOW_TWO': [(0, BLACK), (30, (80, 0, 120)), (65, (0, 0, 255)), (100, (0, 200, 255)),
                    (135, (0, 200, 60)), (170, (240, 240, 0)), (205, (255, 120, 0)),
                    (235, (255, 0, 0)), (255, WHITE)],
    # The body-temperature palette: dark blue at the cold end, dark red just below the top,
    # light grey for the hottest level.
    'BODY_MEASURE': [(0, (0, 0, 131)), (32, (0, 0, 255)), (96, (0, 255, 255)), (160, (255, 255, 0)),
                     (224, (255, 0, 0)), (254, (131, 0, 0)), (255, (232, 232, 232))],
    'RAINBOW_THREE': [(0, (120, 0, 170)), (50, (0, 0, 255)), (100, (0, 230, 230)), (150, (0, 220, 0)),
                      (200, (255, 230, 0)), (255, (255, 0, 0))],
    'TINT_TYPE': [(0, BLACK), (191, grey(191)), (192, (255, 128, 0)), (255, (255, 0, 0))],
    'TINT_ONE': [(0, BLACK), (199, grey(199)), (200, (255, 150, 0)), (255, (255, 20, 0))],
    'TINT_TWO': [(0, BLACK), (191, grey(191)), (192, (255, 190, 0)), (255, (255, 255, 60))],
    'TINT_THREE': [(0, BLACK), (191, grey(191)), (192, (200, 0, 200)), (255, (255, 90, 255))],
    'ICE_FIRE': [(0, (200, 255, 255)), (45, (0, 160, 255)), (90, (0, 40, 180)), (128, BLACK),
                 (165, (170, 20, 0)), (210, (255, 130, 0)), (255, (255, 255, 180))],
    'SEPIA_TYPE': [(0, (20, 10, 0)), (128, (150, 100, 50)), (255, (255, 240, 200))],
    'GREEN_HOT': [(0, BLACK), (170, (0, 200, 0)), (255, (200, 255, 200))],
    'BLUE_HOT': [(0, BLACK), (170, (0, 90, 255)), (255, (200, 240, 255))],
    'WINTER_TYPE': [(0, (0, 0, 255)), (255, (0, 255, 128))],
    'HIGH_LIGHT': [(0, BLACK), (229, grey(229)), (230, (255, 0, 0)), (255, (255, 255, 0))],
    'AMBER_TYPE': [(0, BLACK), (160, (190, 110, 0)), (255, (255, 220, 120))],
    'RED_HOT': [(0, BLACK), (160, grey(160)), (255, (255, 0, 0))],
    'RAINBOW_CONTRAST': [(0, BLACK), (25, (0, 0, 255)), (50, (0, 255, 255)), (75, (0, 255, 0)),
                         (100, (255, 255, 0)), (125, (255, 0, 0)), (150, (255, 0, 255)),
                         (175, (0, 0, 255)), (200, (0, 255, 255)), (215, (0, 255, 0)),
                         (230, (255, 255, 0)), (245, (255, 0, 0)), (255, WHITE)],
    'RAINBOW_TYPE': [(0, (40, 0, 90)), (40, (0, 0, 255)), (90, (0, 255, 255)), (140, (0, 255, 0)),
                     (190, (255, 255, 0)), (230, (255, 0, 0)), (255, (255, 200, 200))],
    'FIRE_PROTECT': [(0, BLACK), (150, grey(150)), (151, (255, 255, 0)), (200, (255, 160, 0)),
                     (255, (255, 0, 0))],
    'FIRE_SCENE': [(0, BLACK), (200, grey(200)), (201, (255, 110, 0)), (255, (255, 0, 0))],
    'SEARCH_RESCUE': [(0, BLACK), (210, grey(210)), (211, (255, 0, 0)), (255, (255, 120, 120))],
    'THERMAL_DETECTION': [(0, BLACK), (170, grey(170)), (171, (255, 90, 0)), (255, (255, 240, 0))],
}


def palette(name, gamma=1.0):
    """The 256 RGB colours of a palette name; gamma gives a family's own rendition."""
    if name == 'WHITE_HOT':
        return [grey(min(255, max(0, round(255 * (n / 255) ** gamma)))) for n in range(256)]
    if name == 'BLACK_HOT':
        return [grey(255 - c[0]) for c in palette('WHITE_HOT', gamma)]
    if name == 'REVERSE_ICE_FIRE':
        return list(reversed(palette('ICE_FIRE', gamma)))
    if name == 'STEPS_TYPE':
        return stepped(palette('RAINBOW_TWO', gamma), 16)
    return ramp(STOPS[name], gamma)


# --- The catalogue --------------------------------------------------------

GENERAL_NAMES = [
    'WHITE_HOT', 'BLACK_HOT', 'IRON_RED', 'LAVA_TYPE', 'HOT_IRON', 'MEDICAL_CARE', 'MEDICAL_ZERO',
    'MEDICAL_ONE', 'MEDICAL_TWO', 'ARCTIC_TYPE', 'BODY_DRT', 'RAINBOW_ONE', 'RAINBOW_TWO',
    'RAINBOW_THREE', 'TINT_TYPE', 'TINT_TWO', 'TINT_THREE', 'ICE_FIRE', 'REVERSE_ICE_FIRE',
    'STEPS_TYPE', 'SEPIA_TYPE', 'GREEN_HOT', 'BLUE_HOT', 'WINTER_TYPE', 'HIGH_LIGHT', 'AMBER_TYPE',
]

FAMILY2 = ['WHITE_HOT', 'LAVA_TYPE', 'IRON_RED', 'HOT_IRON', 'MEDICAL_CARE', 'ARCTIC_TYPE',
           'RAINBOW_ONE', 'RAINBOW_TWO', 'TINT_TYPE', 'BLACK_HOT', 'BLUE_HOT', 'SEPIA_TYPE']
FAMILY15 = ['WHITE_HOT', 'IRON_RED', 'ARCTIC_TYPE', 'HOT_IRON', 'RAINBOW_TWO', 'RAINBOW_ONE',
            'LAVA_TYPE', 'MEDICAL_CARE', 'TINT_TYPE', 'BLACK_HOT', 'BLUE_HOT', 'SEPIA_TYPE',
            'GREEN_HOT', 'ICE_FIRE', 'AMBER_TYPE']
SV_COPIES = {0: 0, 2: 9, 3: 4, 4: 12, 5: 11, 6: 3, 7: 5, 8: 16, 9: 1, 10: 22, 11: 20, 12: 21,
             13: 17, 14: 25}


def numbered(pattern, count, first=0):
    return [pattern % (i + first) for i in range(count)]


# (set, folder, file names in index order, names of the tables in index order,
#  {index: general palette copied byte for byte}). Tables that are not copies
# are the set's own rendition of the named palette.
SETS = [
    (0, 'total_palette', numbered('palette%d.raw', 26), GENERAL_NAMES, {}),
    (1, 'android_b', numbered('palette_b_%d.raw', 6),
     ['WHITE_HOT', 'IRON_RED', 'ARCTIC_TYPE', 'RAINBOW_TWO', 'HOT_IRON', 'RAINBOW_THREE'],
     {0: 0, 2: 9, 3: 12, 4: 4}),
    (2, 'android_cd', numbered('palette%d_android.raw', 12), FAMILY2,
     {0: 0, 3: 4, 4: 5, 5: 9, 6: 11, 7: 12, 10: 22, 11: 20}),
    (3, 'net_measure_core', numbered('palette%d_netCore.raw', 8, first=1),
     ['BLACK_HOT', 'IRON_RED', 'ARCTIC_TYPE', 'RAINBOW_THREE', 'HOT_IRON', 'RAINBOW_TWO',
      'MEDICAL_CARE', 'TINT_TYPE'],
     {3: 13, 6: 6}),
    (4, 'body_measure', ['palette_bm.raw'], ['BODY_MEASURE'], {}),
    (5, 'moudel_p', ['whiteheat.raw', 'blackheat.raw', 'ironred.raw', 'hotiron.raw', 'medical.raw',
                     'arctic.raw'],
     ['WHITE_HOT', 'BLACK_HOT', 'IRON_RED', 'HOT_IRON', 'MEDICAL_CARE', 'ARCTIC_TYPE'],
     {0: 0, 3: 4, 4: 5, 5: 9}),
    (6, 'moudel_t', numbered('palette_t_%d.raw', 6),
     ['WHITE_HOT', 'ARCTIC_TYPE', 'MEDICAL_CARE', 'RAINBOW_THREE', 'HOT_IRON', 'IRON_RED'],
     {0: 0}),
    (7, 'android_ps', numbered('lib_common_palette%d.raw', 12),
     ['WHITE_HOT', 'IRON_RED', 'ARCTIC_TYPE', 'RAINBOW_TWO', 'HOT_IRON', 'RAINBOW_ONE', 'LAVA_TYPE',
      'MEDICAL_CARE', 'TINT_TYPE', 'BLACK_HOT', 'BLUE_HOT', 'SEPIA_TYPE'],
     {0: 0, 2: 9, 3: 12, 4: 4, 5: 11, 7: 5, 10: 22}),
    (8, 'hu_series', numbered('palette%d.raw', 6),
     ['IRON_RED', 'WHITE_HOT', 'ARCTIC_TYPE', 'RAINBOW_TWO', 'HOT_IRON', 'MEDICAL_CARE'],
     {0: 2}),
    (9, 'hucal_method', numbered('%d_lib_common_palette.raw', 7),
     ['RED_HOT', 'RAINBOW_CONTRAST', 'RAINBOW_TYPE', 'LAVA_TYPE', 'IRON_RED', 'BLACK_HOT',
      'WHITE_HOT'],
     {}),
    (10, 'sv_series', numbered('palette%d.raw', 15), FAMILY15, SV_COPIES),
    (11, 'tj36b', numbered('palette%d.raw', 15), FAMILY15, SV_COPIES),
    (12, 'medical', numbered('palette%d.raw', 16),
     ['MEDICAL_CARE', 'MEDICAL_ZERO', 'MEDICAL_ONE', 'MEDICAL_TWO', 'BODY_DRT', 'ARCTIC_TYPE',
      'WHITE_HOT', 'BLACK_HOT', 'IRON_RED', 'LAVA_TYPE', 'HOT_IRON', 'RAINBOW_ONE', 'RAINBOW_TWO',
      'RAINBOW_THREE', 'STEPS_TYPE', 'BLUE_HOT'],
     {0: 5, 1: 6, 3: 8, 4: 10, 5: 9, 6: 0, 7: 1, 8: 2, 9: 3, 10: 4, 11: 11, 12: 12, 13: 13,
      14: 19, 15: 22}),
    (13, 'tj46', [n + '.raw' for n in ['white_hot', 'black_hot', 'iron_red', 'arctic', 'hot_iron',
                                       'rain_bow1', 'fulgurite', 'tint1', 'fire_control',
                                       'fire_field', 'search_rescue', 'heat_detect']],
     ['WHITE_HOT', 'BLACK_HOT', 'IRON_RED', 'ARCTIC_TYPE', 'HOT_IRON', 'RAINBOW_ONE', 'LAVA_TYPE',
      'TINT_ONE', 'FIRE_PROTECT', 'FIRE_SCENE', 'SEARCH_RESCUE', 'THERMAL_DETECTION'],
     {0: 0, 1: 1, 3: 9, 4: 4, 5: 11, 6: 3, 7: 14}),
    (14, 'tj41', [n + '.raw' for n in ['white_hot', 'iron_red', 'arctic', 'rainbow2', 'hot_iron',
                                       'rain_bow1', 'fulgurite', 'medical', 'tint3', 'black_hot',
                                       'blue_hot', 'sepia']],
     ['WHITE_HOT', 'IRON_RED', 'ARCTIC_TYPE', 'RAINBOW_TWO', 'HOT_IRON', 'RAINBOW_ONE', 'LAVA_TYPE',
      'MEDICAL_CARE', 'TINT_TYPE', 'BLACK_HOT', 'BLUE_HOT', 'SEPIA_TYPE'],
     {0: 0, 1: 2, 2: 9, 3: 12, 4: 4, 5: 11, 6: 3, 7: 5, 8: 16, 9: 1, 10: 22, 11: 20}),
    # Set 2 in palette mode: nine tables of their own, numbered 01..09.
    (2, 'custom_android_cd',
     ['%02d_%s.raw' % (i + 1, n.lower()) for i, n in enumerate(FAMILY2[:9])], FAMILY2[:9], {}),
]

# Each set's own tables get their own rendition: a gamma per folder.
GAMMA = {
    'android_b': 0.85, 'android_cd': 1.15, 'net_measure_core': 0.8, 'body_measure': 1.0,
    'moudel_p': 0.9, 'moudel_t': 1.2, 'android_ps': 0.88, 'hu_series': 1.12,
    'hucal_method': 1.18, 'sv_series': 0.92, 'tj36b': 1.08, 'medical': 0.95, 'tj46': 1.05,
    'custom_android_cd': 1.25,
}


def build():
    """{(folder, file): 256 RGB colours} for every file, and the general tables."""
    general = [palette(name) for name in GENERAL_NAMES]
    files = {}
    for _set, folder, names, palettes, copies in SETS:
        assert len(names) == len(palettes)
        for index, (file_name, name) in enumerate(zip(names, palettes)):
            if folder == 'total_palette':
                colours = general[index]
            elif index in copies:
                colours = general[copies[index]]
            else:
                colours = palette(name, GAMMA[folder])
                # A table of its own must not repeat a general palette.
                assert all(colours != g for g in general), (folder, file_name)
            files[(folder, file_name)] = colours
    return general, files


def raw_bytes(colours):
    return b''.join(struct.pack('BBBB', b, g, r, 255) for r, g, b in colours)


# --- Output ---------------------------------------------------------------

def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    with open(path + '.tmp', 'wb') as f:
        f.write(data)
    os.replace(path + '.tmp', path)


def write_resources(out_dir, files):
    entries = []
    for (folder, file_name), colours in sorted(files.items()):
        os.makedirs(os.path.join(out_dir, folder), exist_ok=True)
        write_if_changed(os.path.join(out_dir, folder, file_name), raw_bytes(colours))
        entries.append('    <file>%s/%s</file>\n' % (folder, file_name))
    qrc = ('<!DOCTYPE RCC>\n<!-- Generated by tools/palettes/generate_palettes.py -->\n'
           '<RCC version="1.0">\n  <qresource prefix="/palette">\n'
           + ''.join(entries) + '  </qresource>\n</RCC>\n')
    write_if_changed(os.path.join(out_dir, 'palettes.qrc'), qrc.encode('ascii'))


def write_png(path, width, rows):
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    raw = b''.join(b'\x00' + bytes(v for px in row for v in px) for row in rows)
    png = (b'\x89PNG\r\n\x1a\n'
           + chunk(b'IHDR', struct.pack('>IIBBBBB', width, len(rows), 8, 2, 0, 0, 0))
           + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    with open(path, 'wb') as f:
        f.write(png)


def write_preview(path, files):
    """Every file as a strip 12 rows high, coldest left; a dark gap between sets."""
    rows = []
    gap = [(40, 40, 40)] * 512
    for _set, folder, names, _palettes, _copies in SETS:
        for file_name in names:
            colours = files[(folder, file_name)]
            row = [colours[x // 2] for x in range(512)]
            rows.extend([row] * 12)
            rows.append(gap)
        rows.extend([gap] * 6)
    write_png(path, 512, rows)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.join(here, '..', '..', 'app', 'resources',
                                                      'palettes'))
    parser.add_argument('--preview', help='also write a PNG strip of every palette')
    args = parser.parse_args()
    general, files = build()
    write_resources(os.path.normpath(args.out), files)
    if args.preview:
        write_preview(args.preview, files)
    print('%d palette files written to %s' % (len(files), os.path.normpath(args.out)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
