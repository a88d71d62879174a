#!/usr/bin/python3
"""Times the program's whole DXF import against a general DXF library only reading.

Runs bench_dxf_import_bench (which writes its generated files to
$TMPDIR/kelvor-dxf-bench/), takes the import's median times from its JSON
report, then times ezdxf.readfile on each of those files and prints both
times and their ratio. Needs Debian's python3-ezdxf.

    /usr/bin/python3 bench/ezdxf_read_time.py [path/to/bench_dxf_import_bench]

(Debian's python3, which the package installs into.)

The bench's own goals compare the import with a bare pass over the same
bytes; this compares it with a reader that understands DXF.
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

# Each file, with the benchmark that imports it from memory and how that
# benchmark reports the import's time: a plain benchmark by its real time,
# a goal's pair by its "ours_ms" counter (the limit's half left out).
files = [
    ('lines_10000.dxf', 'BM_DxfImport_Lines10000', 'real_time'),
    ('lines_100000.dxf', 'limit/dxf_lines_100k', 'ours_ms'),
    ('lwpolylines_20000.dxf', 'limit/dxf_lwpolylines_20k', 'ours_ms'),
]

# The bench prints its ratio lines after its console report, so the JSON
# goes to a file of its own.
with tempfile.NamedTemporaryFile(suffix='.json') as report:
    subprocess.run([bench, '--benchmark_repetitions=3', '--benchmark_report_aggregates_only=true',
                    '--benchmark_out=' + report.name, '--benchmark_out_format=json'],
                   check=True, stdout=subprocess.DEVNULL)
    with open(report.name) as f:
        runs = json.load(f)['benchmarks']


def import_seconds(benchmark, field):
    """The median of the import's time in the bench's report, in seconds."""
    for b in runs:
        name = b.get('run_name', b['name'])
        if b.get('aggregate_name') == 'median' and (name == benchmark or name.startswith(benchmark + '/')):
            if b.get('time_unit', 'ms') != 'ms':
                sys.exit(f"{b['name']}: times in {b['time_unit']}, not ms")
            return b[field] / 1000.0
    sys.exit(f"the bench reports no median for {benchmark}")


folder = os.path.join(tempfile.gettempdir(), 'kelvor-dxf-bench')
worst = None
print(f"{'file':24} {'import (s)':>11} {'ezdxf read (s)':>15} {'ratio':>8}")
for file, benchmark, field in files:
    ours = import_seconds(benchmark, field)
    path = os.path.join(folder, file)
    best = None
    for _ in range(3):
        t0 = time.perf_counter()
        doc = ezdxf.readfile(path)
        t = time.perf_counter() - t0
        best = t if best is None else min(best, t)
    count = len(doc.modelspace())
    ratio = best / ours
    worst = ratio if worst is None else min(worst, ratio)
    print(f"{file:24} {ours:11.4f} {best:15.3f} {ratio:7.1f}x   ({count} entities)")
print(f"smallest ratio {worst:.1f}x ({'at least' if worst >= 30 else 'BELOW'} 30x)")
sys.exit(0 if worst >= 30 else 1)
