#!/usr/bin/env python3
"""Fails when a layer's library uses a symbol that a library above it or
across from it defines.

Usage: links_check.py --nm NM LAYER=LIBRARY ...

For every static library (LAYER names its folder under src/), `nm` lists the
symbols its objects leave undefined and those they define. An undefined
symbol must be defined in the same library or in one of a lower rank
(tests/layers_check.py holds the ranks). A symbol that no library given here
defines comes from Qt, the C++ library or the system and is fine; one defined
only above or across is a call against the layers, whatever header (or local
declaration) made it compile.
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layers_check import RANK, report  # noqa: E402

# nm's letters for a symbol an object defines (upper case: visible to the
# linker; 'u' unique global, 'i' indirect function). 'U' is undefined, and
# 'w'/'v' are undefined weak references, which need no definition.
DEFINED = set('ABCDGIRSTVWui')


def symbols(nm, library):
    """The symbols `library` defines and those it leaves undefined."""
    out = subprocess.run([nm, '-P', library], check=True, capture_output=True, text=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) < 2 or line.endswith(':'):
            continue  # an archive member's heading
        name, kind = parts[0], parts[1]
        if kind == 'U':
            undefined.add(name)
        elif kind in DEFINED:
            defined.add(name)
    return defined, undefined - defined


def demangled(names):
    try:
        out = subprocess.run(['c++filt'], input='\n'.join(names), check=True,
                             capture_output=True, text=True).stdout.splitlines()
        return out if len(out) == len(names) else list(names)
    except (OSError, subprocess.CalledProcessError):
        return list(names)


def faults(layers):
    """layers: {layer: (defined, undefined)}. One line per call against the layers."""
    definers = {}
    for layer, (defined, _) in layers.items():
        for name in defined:
            definers.setdefault(name, set()).add(layer)
    found = []
    for layer in sorted(layers, key=lambda l: (RANK[l], l)):
        wrong = []
        for name in sorted(layers[layer][1]):
            where = definers.get(name)
            if not where or any(RANK[d] < RANK[layer] for d in where):
                continue
            wrong.append((name, sorted(where)))
        for (name, where), shown in zip(wrong, demangled([n for n, _ in wrong])):
            ways = ', '.join(f"{d} ({'across' if RANK[d] == RANK[layer] else 'up'})" for d in where)
            found.append(f'{layer} calls {shown}, defined in {ways}')
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--nm', default='nm')
    parser.add_argument('libraries', nargs='+', metavar='LAYER=LIBRARY')
    args = parser.parse_args()
    layers = {}
    for item in args.libraries:
        layer, _, library = item.partition('=')
        if layer not in RANK or not library:
            parser.error(f'{item}: expected LAYER=LIBRARY with a known layer')
        layers[layer] = symbols(args.nm, library)
    return report(faults(layers), 'call(s)')


if __name__ == '__main__':
    sys.exit(main())
