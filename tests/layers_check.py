#!/usr/bin/env python3
"""Fails when an include under src/ points up or across the layers.

The layers, bottom first: platform (the toolkit and the operating system),
settings, model, profiles, then resources and path side by side, windows (the
control handles and the handlers that show what the layers below hand back),
view, then editor and import side by side, then app. A file may include its own
folder and the folders below it; folders of the same rank do not include each
other. Only platform/ may include Qt.
"""
import os
import re
import sys

RANK = {'platform': 0, 'settings': 1, 'model': 2, 'profiles': 3, 'resources': 4, 'path': 4,
        'windows': 5, 'view': 6, 'editor': 7, 'import': 7, 'app': 8}
LOCAL = re.compile(r'\s*#\s*include\s+"(([A-Za-z_0-9]+)/[^"]*)"')

QT = re.compile(r'\s*#\s*include\s+<Q')


def faults(src):
    out = []
    for folder in sorted(os.listdir(src)):
        top = os.path.join(src, folder)
        if not os.path.isdir(top):
            continue
        if folder not in RANK:
            out.append(f'src/{folder}/ is no known layer')
            continue
        for d, _, files in os.walk(top):
            for f in sorted(files):
                if not f.endswith(('.h', '.hpp', '.cpp', '.cc')):
                    continue
                path = os.path.join(d, f)
                rel = os.path.relpath(path, os.path.dirname(src))
                with open(path, errors='replace') as fh:
                    for n, line in enumerate(fh, 1):
                        if folder != 'platform' and QT.match(line):
                            out.append(f'{rel}:{n} includes Qt')
                        m = LOCAL.match(line)
                        if not m or m.group(2) == folder:
                            continue
                        there = m.group(2)
                        if there not in RANK:
                            continue
                        if RANK[there] >= RANK[folder]:
                            way = 'across' if RANK[there] == RANK[folder] else 'up'
                            out.append(f'{rel}:{n} includes {there}/ ({way})')
    return out


def report(found, what):
    """Prints the faults and their count; the exit status: 1 when there are any."""
    for line in found:
        print(line)
    print(f'{len(found)} {what} against the layers')
    return 1 if found else 0


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')
    return report(faults(src), 'include(s)')


if __name__ == '__main__':
    sys.exit(main())
