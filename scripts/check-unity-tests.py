#!/usr/bin/env python3
"""Checks that a unity build hides no test: every TEST, TEST_F, TEST_P and TYPED_TEST in the
files of a program built as a unity build is in that program's --gtest_list_tests.

    scripts/check-unity-tests.py BUILD-FOLDER

Run after the build; it looks at every linked program of the folder that has unity batches.
"""
import glob
import os
import re
import subprocess
import sys

build = sys.argv[1] if len(sys.argv) > 1 else 'build/test'
failed = checked = 0
for unity in sorted(glob.glob(f'{build}/**/CMakeFiles/*.dir/Unity', recursive=True)):
    program = os.path.join(build, 'bin', os.path.basename(os.path.dirname(unity))[:-len('.dir')])
    if not os.access(program, os.X_OK):
        continue
    wanted = set()
    for batch in glob.glob(f'{unity}/unity_*_cxx.cxx'):
        for source in re.findall(r'#include "([^"]+)"', open(batch).read()):
            text = re.sub(r'//[^\n]*', '', open(source, errors='replace').read())
            for m in re.finditer(r'\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)', text):
                wanted.add(f'{m.group(1)}.{m.group(2)}')
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', ASAN_OPTIONS='detect_leaks=0')
    listing = subprocess.run([program, '--gtest_list_tests'], capture_output=True, text=True, env=env,
                             timeout=300).stdout
    listed = set()
    suite = ''
    for line in listing.splitlines():
        entry = line.split('#')[0].strip()
        if not entry:
            continue
        if not line.startswith(' '):
            # "Suite.", "Prefix/Suite." (value-parameterised) or "Suite/0." (typed)
            parts = entry.rstrip('.').split('/')
            suite = parts[1] if len(parts) == 3 or (len(parts) == 2 and not parts[1].isdigit()) else parts[0]
        else:
            listed.add(f'{suite}.{entry.split("/")[0]}')
    missing = sorted(wanted - listed)
    checked += 1
    if missing:
        failed += 1
        print(f'{os.path.basename(program)}: not run: {" ".join(missing)}')
print(f'{checked} unity-built programs checked, {failed} hide tests')
sys.exit(1 if failed else 0)
