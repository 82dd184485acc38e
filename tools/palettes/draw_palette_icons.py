#!/usr/bin/env python3
"""Draws the 26 palette icons of the analysis pages from the palette tables.

Each icon is a 24 x 24 PNG: the palette as a vertical ramp, hottest entry at
the top, inside a one-pixel grey frame. Icon NN shows general palette NN, the
table of the same number in app/resources/palettes/total_palette/. The files
are written to app/UI/Palette/images/analyse/ and committed, so the build does
not run this script.

    draw_palette_icons.py [--out DIR]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_palettes import build, write_png  # noqa: E402

# File names by icon number; 07 and 08 carry a blank before the second underscore.
ICON_FILES = [
    'tool_palette_00_WhiteHot.png', 'tool_palette_01_BlackHot.png',
    'tool_palette_02_IronRed.png', 'tool_palette_03_Fulgurite.png',
    'tool_palette_04_HotIron.png', 'tool_palette_05_Medical.png',
    'tool_palette_06_Medical0.png', 'tool_palette_07 _Medical1.png',
    'tool_palette_08 _Medical2.png', 'tool_palette_09_Arctic.png',
    'tool_palette_10_BodyDRT.png', 'tool_palette_11_RainBow1.png',
    'tool_palette_12_RainBow2.png', 'tool_palette_13_RainBow3.png',
    'tool_palette_14_Tint1.png', 'tool_palette_15_Tint2.png',
    'tool_palette_16_Tint3.png', 'tool_palette_17_IceFire.png',
    'tool_palette_18_ReverseIceFire.png', 'tool_palette_19_Steps.png',
    'tool_palette_20_Sepia.png', 'tool_palette_21_GreenHot.png',
    'tool_palette_22_BlueHot.png', 'tool_palette_23_Winter.png',
    'tool_palette_24_HighLight.png', 'tool_palette_25_Amber.png',
]

SIZE = 24
FRAME = (96, 96, 96)


def icon_rows(colours):
    """SIZE rows of SIZE pixels: a frame around the ramp, entry 255 in the top row."""
    inner = SIZE - 2
    rows = [[FRAME] * SIZE]
    for y in range(inner):
        entry = int(round(255 * (inner - 1 - y) / (inner - 1)))
        rows.append([FRAME] + [colours[entry]] * inner + [FRAME])
    rows.append([FRAME] * SIZE)
    return rows


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.join(here, '..', '..', 'app', 'UI', 'Palette',
                                                      'images', 'analyse'))
    args = parser.parse_args()
    general, _files = build()
    assert len(general) == len(ICON_FILES)
    out = os.path.normpath(args.out)
    os.makedirs(out, exist_ok=True)
    for colours, name in zip(general, ICON_FILES):
        write_png(os.path.join(out, name), SIZE, icon_rows(colours))
    print('%d palette icons written to %s' % (len(ICON_FILES), out))
    return 0


if __name__ == '__main__':
    sys.exit(main())
