#!/usr/bin/python3
"""Times the program's whole DXF import against a general DXF library only reading.

Runs bench_dxf_import_bench (which writes its generated files to
$TMPDIR/kelvor-dxf-bench/), then times ezdxf.readfile on each of those files
and prints both times and their ratio. Needs Debian's python3-ezdxf.

    /usr/bin/python3 bench/ezdxf_read_time.py [path/to/bench_dxf_import_bench]

(Debian's python3, which the package installs into.)
"""
import json
import os
import subprocess
import sys
import tempfile
import time

try:
    import ezdxf
except ImportError:
    sys.exit("python3-ezdxf is not installed (apt-get install python3-ezdxf)")

here = os.path.dirname(os.path.abspath(__file__))
bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'build', 'bench_dxf_import_bench')
files = {
    'BM_DxfImport_Lines10000': 'lines_10000.dxf',
    'BM_DxfImport_Lines100000': 'lines_100000.dxf',
    'BM_DxfImport_LwPolylines20000': 'lwpolylines_20000.dxf',
}
out = subprocess.run([bench, '--benchmark_format=json', '--benchmark_repetitions=3',
                      '--benchmark_report_aggregates_only=true'],
                     check=True, capture_output=True, text=True).stdout
ours = {}
for b in json.loads(out)['benchmarks']:
    if b.get('aggregate_name') == 'median':
        ours[b['run_name']] = b['real_time'] / 1000.0  # ms -> s

folder = os.path.join(tempfile.gettempdir(), 'kelvor-dxf-bench')
worst = None
print(f"{'file':24} {'import (s)':>11} {'ezdxf read (s)':>15} {'ratio':>8}")
for name, file in files.items():
    path = os.path.join(folder, file)
    best = None
    for _ in range(3):
        t0 = time.perf_counter()
        doc = ezdxf.readfile(path)
        t = time.perf_counter() - t0
        best = t if best is None else min(best, t)
    count = len(doc.modelspace())
    ratio = best / ours[name]
    worst = ratio if worst is None else min(worst, ratio)
    print(f"{file:24} {ours[name]:11.4f} {best:15.3f} {ratio:7.1f}x   ({count} entities)")
print(f"smallest ratio {worst:.1f}x ({'at least' if worst >= 30 else 'BELOW'} 30x)")
sys.exit(0 if worst >= 30 else 1)
