#!/usr/bin/env python3
"""Runs every benchmark with its floor and prints the table of ratios.

    bench/run_benchmarks.py <build dir> [--runs N] [--launch-runs N] [--min-time S]
                            [--rows REGEX] [--only in-process|launch] [--out FILE] [--readme]

Each run measures every figure and, in the same run, its floor: the Google Benchmark
programs register a figure next to its floor, and the launch harness starts the program and
the minimal floor programs one after the other on one private Xvfb. A ratio is formed run
against run (figure of run i / floor of run i); the table shows the median of those ratios
with their quartiles, beside the median times, and counts a goal as met only when the upper
quartile meets it, so neither a noisy machine nor one lucky run decides the result.
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# (figure, Google Benchmark program, program's benchmark, floor's benchmark, goal)
IN_PROCESS = [
    ("Topic lookup, largest Bible record", "bench_reference",
     "lookup/bible:program", "lookup/bible:floor", 1.5),
    ("Topic lookup, largest dictionary record", "bench_reference",
     "lookup/dictionary:program", "lookup/dictionary:floor", 1.5),
    ("Topic lookup, largest quotation record", "bench_reference",
     "lookup/quotation:program", "lookup/quotation:floor", 1.5),
    ("Topic lookup, largest sermon record", "bench_reference",
     "lookup/sermon:program", "lookup/sermon:floor", 1.5),
    ("Topic switch to the largest Bible record, painted", "bench_reference",
     "switch/bible:program", "switch/bible:floor", 1.3),
    ("Topic switch to the largest dictionary record, painted", "bench_reference",
     "switch/dictionary:program", "switch/dictionary:floor", 1.3),
    ("Topic switch to the largest quotation record, painted", "bench_reference",
     "switch/quotation:program", "switch/quotation:floor", 1.3),
    ("Topic switch to the largest sermon record, painted", "bench_reference",
     "switch/sermon:program", "switch/sermon:floor", 1.3),
    ("Find right after a topic switch (largest Bible record)", "bench_reference",
     "find/bible:program", "find/bible:floor", 1.3),
    ("Find on a laid-out view, the match painted (largest Bible record)", "bench_reference",
     "find-laidout/bible:program", "find-laidout/bible:floor", 1.3),
    ("Find Next on a laid-out view, each match painted (largest Bible record)", "bench_reference",
     "findnext/bible:program", "findnext/bible:floor", 1.3),
    ("Search All for \"lord\", every source, first page painted", "bench_tools",
     "searchall/lord:program", "searchall/lord:floor", 1.3),
    ("Go to John 3:16 from another record, painted", "bench_tools",
     "goto/john3.16:program", "goto/john3.16:floor", 1.3),
    ("Open a 5 MB document", "bench_documents",
     "BM_OpenDocument/5", "BM_OpenDocumentFloor/5", 1.5),
    ("Open a 50 MB document", "bench_documents",
     "BM_OpenDocument/50", "BM_OpenDocumentFloor/50", 1.5),
    ("Save a 5 MB document", "bench_documents",
     "BM_SaveDocument/5", "BM_SaveDocumentFloor/5", 1.2),
    ("Save a 50 MB document", "bench_documents",
     "BM_SaveDocument/50", "BM_SaveDocumentFloor/50", 1.2),
    ("Typing in a 5 MB sermon, status line on (floor: off)", "bench_window",
     "typing/5MB:status", "typing/5MB:floor", 1.1),
    ("Main window resized to 1920 x 1080 and back, painted (floor: its controls in plain Qt)",
     "bench_window", "resize/1920x1080:program", "resize/1920x1080:floor", 1.5),
    ("Check Scripture, 10,000-word sermon with 60 references", "bench_scripturecheck",
     "scripturecheck:program", "scripturecheck:floor", 1.5),
    ("Scan a 10,000-word sermon for 60 references in mixed forms", "bench_scripturecheck",
     "referencescan:program", "referencescan:floor", 1.5),
    ("Keystroke in a 5 MB sermon, to the repaint, spelling on (floor: off)", "bench_spelling",
     "keystroke/5MB:program", "keystroke/5MB:floor", 1.1),
    ("Spelling check of a 10,000-word sermon from cold (floor: nuspell alone)", "bench_spelling",
     "check10000words:program", "check10000words:floor", 1.3),
    # What a user feels: writing, scrolling, the first switch, the Help menu's screens, Exit's
    # save, the whole-text commands and the memory a large sermon takes.
    ("Keystroke in a 5 MB sermon, to the repaint", "bench_editing",
     "keystroke/5MB:program", "keystroke/5MB:floor", 1.3),
    ("Keystroke in a 50 MB sermon, to the repaint", "bench_editing",
     "keystroke/50MB:program", "keystroke/50MB:floor", 1.3),
    ("Keystroke in a 5 MB sermon as the safety copy starts", "bench_editing",
     "keystroke+recovery/5MB:program", "keystroke+recovery/5MB:floor", 1.2),
    ("Keystroke in a 50 MB sermon as the safety copy starts", "bench_editing",
     "keystroke+recovery/50MB:program", "keystroke+recovery/50MB:floor", 1.2),
    ("Save of a 5 MB sermon keeping the previous version (floor: the save alone)",
     "bench_editing", "save+version/5MB:program", "save+version/5MB:floor", 1.3),
    ("Page Down in a 50 MB sermon, painted", "bench_editing",
     "pagedown/50MB:program", "pagedown/50MB:floor", 1.3),
    ("Page down in the largest reference record, painted", "bench_screens",
     "pagedown/dictionary:program", "pagedown/dictionary:floor", 1.3),
    ("First topic switch after start, cold page cache (largest Bible record)", "bench_screens",
     "coldswitch/bible:program", "coldswitch/bible:floor", 1.3),
    ("Help screen opened, shown and painted", "bench_screens", "help:program", "help:floor",
     1.5),
    ("About box opened, shown and painted", "bench_screens", "about:program", "about:floor",
     1.5),
    ("Exit's rich text save of a 5 MB sermon (floor: QTextDocumentWriter HTML)", "bench_editing",
     "exitsave/5MB:program", "exitsave/5MB:floor", 1.5),
    ("Clear All on a 5 MB sermon", "bench_editing", "clearall/5MB:program",
     "clearall/5MB:floor", 1.5),
    ("Upper case of a 5 MB selection", "bench_editing", "uppercase/5MB:program",
     "uppercase/5MB:floor", 1.5),
    ("Lower case of a 5 MB selection", "bench_editing", "lowercase/5MB:program",
     "lowercase/5MB:floor", 1.5),
    ("Peak memory after opening a 50 MB sermon (MB, fresh process)", "bench_editing",
     "peakmemory/50MB:program", "peakmemory/50MB:floor", 1.5),
    # The sermon's shape, the pulpit, the library and the Study window.
    ("Typing in a 5 MB sermon with headings, outline open (floor: closed)", "bench_outline",
     "typingOutlineOpen/5", "typingOutlineClosed/5", 1.1),
    ("Moving a section of a 5 MB sermon (floor: the same QTextCursor cut and paste)",
     "bench_outline", "moveSectionProgram/5", "moveSectionFloor/5", 1.3),
    ("Moving a section of a 5 MB sermon in the window, outline open (floor: the same cut and "
     "paste there)", "bench_outline", "moveSectionInWindow/5",
     "moveSectionInWindowFloor/5", 1.3),
    ("Page Down in the pulpit view, 50-page sermon, painted", "bench_pulpit",
     "pulpit-pagedown/50pages:program", "pulpit-pagedown/50pages:floor", 1.3),
    ("Pulpit view opened on a 50-page sermon (floor: its HTML into a bare full-screen view)",
     "bench_pulpit", "pulpit-open/50pages:program", "pulpit-open/50pages:floor", 1.5),
    ("First indexing of 5,000 sermons (floor: the same texts into a bare FTS5 table)",
     "bench_library", "BM_FirstIndexing", "BM_FirstIndexingFloor", 1.5),
    ("Library passage filter over 5,000 sermons (floor: the bare SQL)", "bench_library",
     "BM_PassageFilter", "BM_PassageFilterFloor", 1.3),
    ("Library word search over 5,000 sermons (floor: the bare SQL)", "bench_library",
     "BM_WordSearch", "BM_WordSearchFloor", 1.3),
    ("Study window following a new selection, painted (floor: two point queries, bare paint)",
     "bench_study", "BM_StudyFollowsNewSelection", "BM_StudyFloor", 1.5),
]

# (figure, measurement, program's run, floor's run, goal, unit); the runs are named in
# LAUNCH_RUNS.
LAUNCH = [
    ("Launch to the splash window on screen", "splash_ms", "program", "floor-splash", 1.5, "ms"),
    ("ENTER to the main window painted, four views filled", "main_ms", "program", "floor-main",
     1.5, "ms"),
    ("Launch to the main window painted, Return pressed as the splash shows", "whole_ms",
     "program-at-once", "floor-main-at-once", 1.5, "ms"),
    ("Peak memory with the main window open", "peak_kb", "program", "floor-main", 1.5, "MB"),
]


def run_google_benchmark(binary, min_time, names=None):
    """Runs one Google Benchmark program (only the benchmarks in `names`, if given) and returns
    {benchmark name: (real time in ms, label)}."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_LOGGING_RULES="qt.qpa.*=false")
    args = [str(binary), "--benchmark_format=json", f"--benchmark_min_time={min_time}"]
    if names is not None:
        # Google Benchmark reads the filter as a POSIX extended regular expression.
        literal = lambda name: re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", name)
        # A fixed number of iterations and a manual time add their own suffixes to the name.
        args.append("--benchmark_filter=^(" + "|".join(literal(n) for n in sorted(names))
                    + ")(/iterations:[0-9]+)?(/real_time|/manual_time)?$")
    result = subprocess.run(args, check=True, capture_output=True, text=True, env=env)
    if not result.stdout.strip():
        raise SystemExit(f"{binary.name} measured nothing: {result.stderr.strip()}")
    out = result.stdout
    times = {}
    for bench in json.loads(out)["benchmarks"]:
        if bench.get("error_occurred"):
            raise SystemExit(f"{binary.name}: {bench['name']}: {bench.get('error_message')}")
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench["time_unit"]]
        # A fixed number of iterations and a manual time add their own suffixes to the name.
        name = re.sub(r"/(iterations:\d+|real_time|manual_time)", "", bench["name"])
        times[name] = (bench["real_time"] * scale, bench.get("label", ""))
    return times


class Xvfb:
    def __init__(self):
        self.display = None
        self.process = None

    def __enter__(self):
        for number in range(140, 200):
            if Path(f"/tmp/.X11-unix/X{number}").exists() or Path(f"/tmp/.X{number}-lock").exists():
                continue
            self.display = f":{number}"
            self.process = subprocess.Popen(
                ["Xvfb", self.display, "-screen", "0", "800x600x24", "-br", "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if subprocess.run(["xdpyinfo", "-display", self.display],
                                  capture_output=True).returncode == 0:
                    return self
                if self.process.poll() is not None:
                    break
                time.sleep(0.1)
            self.process.kill()
        raise SystemExit("cannot start Xvfb")

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()


# The launch harness's runs: what is started, and the watcher's options. "At once" presses
# Return as soon as the splash window is painted and times launch to the main window painted.
LAUNCH_RUNS = {
    "program": ("vesperline", []),
    "floor-splash": ("bench-floor-splash", ["--splash-only"]),  # it has no second window
    "floor-main": ("bench-floor-main", []),
    "program-at-once": ("vesperline", ["--at-once"]),
    "floor-main-at-once": ("bench-floor-main", ["--at-once"]),
}


def launch_once(build, display, home, which, shots=None):
    bin_dir = build / "bin"
    program, watcher_options = LAUNCH_RUNS[which]
    command = [bin_dir / program]
    if program == "bench-floor-main":
        command.append(build / "share" / "vesperline")
    env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
    env.update(DISPLAY=display, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
               XDG_RUNTIME_DIR=str(home), QT_LOGGING_RULES="qt.qpa.*=false")
    args = [str(bin_dir / "bench-launch")] + watcher_options
    if shots:
        args += ["--shots", str(shots), which]
    args += [str(a) for a in command]
    out = subprocess.run(args, check=True, capture_output=True, text=True, env=env, timeout=120)
    return json.loads(out.stdout)


def median(values):
    return statistics.median(values)


def quartiles(values):
    """Q1, median and Q3 (linear between the sorted values, as most tools compute them)."""
    if len(values) == 1:
        return values[0], values[0], values[0]
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q2, q3


def format_time(ms):
    if ms >= 100:
        return f"{ms:.0f} ms"
    if ms >= 1:
        return f"{ms:.2f} ms"
    return f"{ms * 1000:.1f} µs"


def load_average():
    """The 1-, 5- and 15-minute load averages, as /proc/loadavg gives them."""
    try:
        return " ".join(Path("/proc/loadavg").read_text().split()[:3])
    except OSError:
        return " ".join(f"{v:.2f}" for v in os.getloadavg())


def cpu_model():
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return "unknown processor"


def usable_cpus():
    try:
        return len(os.sched_getaffinity(0))  # what nproc prints
    except AttributeError:
        return os.cpu_count()


class Row:
    def __init__(self, figure, program_values, floor_values, goal, show, label=""):
        self.figure = figure
        self.program = show(median(program_values))
        self.floor = show(median(floor_values))
        self.ratios = [p / f for p, f in zip(program_values, floor_values)]
        self.q1, self.median, self.q3 = quartiles(self.ratios)
        self.goal = goal
        self.label = label

    def line(self):
        spread = f"{self.median:.2f} [{self.q1:.2f}–{self.q3:.2f}]"
        if self.goal is None:
            return f"| {self.figure} | {self.program} | {self.floor} | {spread} | — | — |"
        met = "yes" if self.q3 <= self.goal else "**no**"
        return f"| {self.figure} | {self.program} | {self.floor} | {spread} | <= {self.goal} | {met} |"


def table_text(rows, header, footer):
    lines = [header, "",
             "| figure | program (median) | floor (median) | ratio median [Q1–Q3] | goal | met |",
             "|---|---:|---:|---:|---:|:-:|"]
    lines += [row.line() for row in rows]
    lines += ["", footer]
    labels = [f"- {row.figure}: {row.label}" for row in rows if row.label]
    if labels:
        lines += ["", "Cases:", ""] + labels
    return "\n".join(lines) + "\n"


README_START = "<!-- benchmark table: written by bench/run_benchmarks.py --readme -->"
README_END = "<!-- end of the benchmark table -->"


def replace_readme_table(readme, table):
    text = readme.read_text()
    start = text.find(README_START)
    end = text.find(README_END)
    if start < 0 or end < start:
        raise SystemExit(f"{readme}: the table's markers are missing")
    readme.write_text(text[:start] + README_START + "\n" + table + text[end:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=Path)
    parser.add_argument("--runs", type=int, default=11,
                        help="runs of the in-process benchmarks (11: quartiles need a few)")
    parser.add_argument("--launch-runs", type=int, default=15,
                        help="runs of the launch harness (a start-up varies more than a lookup)")
    parser.add_argument("--min-time", type=float, default=0.3,
                        help="Google Benchmark's minimum time per benchmark and run (s)")
    parser.add_argument("--rows", metavar="REGEX",
                        help="only the figures whose name matches (case-insensitive)")
    parser.add_argument("--out", type=Path, help="also write the table (Markdown) here")
    parser.add_argument("--readme", action="store_true",
                        help="replace the dated table in bench/README.md with this run's")
    parser.add_argument("--shots", type=Path,
                        help="save what was on screen at each detection of the last run (PPM)")
    parser.add_argument("--only", choices=["in-process", "launch"])
    options = parser.parse_args()
    if options.readme and (options.rows or options.only):
        parser.error("--readme takes a full run (no --rows, no --only)")
    build = options.build.resolve()
    wanted = re.compile(options.rows or "", re.IGNORECASE)
    in_process = [row for row in IN_PROCESS if wanted.search(row[0])]
    launch = [row for row in LAUNCH if wanted.search(row[0])]
    if options.only == "launch":
        in_process = []
    if options.only == "in-process":
        launch = []
    if not in_process and not launch:
        raise SystemExit("no figure matches")

    rows = []
    raw = {"in_process": [], "launch": []}
    started = time.strftime("%Y-%m-%d %H:%M %Z")
    load_at_start = load_average()

    if in_process:
        names = {}
        for _, binary, program, floor, _ in in_process:
            names.setdefault(binary, set()).update((program, floor))
        runs = []
        for run in range(options.runs):
            print(f"in-process run {run + 1}/{options.runs}", file=sys.stderr, flush=True)
            # Keyed by program as well: two programs may give a figure the same name
            # (bench_editing's and bench_spelling's "keystroke/5MB").
            times = {}
            for binary in sorted(names):
                measured = run_google_benchmark(build / "bin" / binary, options.min_time,
                                                names[binary] if options.rows else None)
                times.update({f"{binary}/{name}": value for name, value in measured.items()})
            runs.append(times)
        raw["in_process"] = runs
        for figure, binary, program, floor, goal in in_process:
            # A memory figure reports megabytes as its "time" (see bench/memory).
            show = ((lambda v: f"{v:.0f} MB") if program.startswith("peakmemory/")
                    else format_time)
            program, floor = f"{binary}/{program}", f"{binary}/{floor}"
            rows.append(Row(figure, [r[program][0] for r in runs], [r[floor][0] for r in runs],
                            goal, show, runs[-1][program][1]))

    failed = None
    if launch:
        kinds = list(dict.fromkeys(kind for row in launch for kind in row[2:4]))
        home = Path(tempfile.mkdtemp(prefix="vesperline-bench-"))
        runs = []
        try:
            with Xvfb() as xvfb:
                # A first round that is not counted: font caches and the page cache warm up.
                for which in kinds:
                    launch_once(build, xvfb.display, home, which)
                for run in range(options.launch_runs):
                    print(f"launch run {run + 1}/{options.launch_runs}", file=sys.stderr,
                          flush=True)
                    order = list(kinds)
                    if run % 2:
                        order.reverse()  # neither side always goes first
                    last = run == options.launch_runs - 1
                    if last and options.shots:
                        options.shots.mkdir(parents=True, exist_ok=True)
                    runs.append({which: launch_once(build, xvfb.display, home, which,
                                                    options.shots if last else None)
                                 for which in order})
        except (subprocess.SubprocessError, OSError) as error:
            # Keep the in-process figures: print what was measured, then fail.
            failed = f"launch benchmarks: {error}: {getattr(error, 'stderr', '')}"
            runs = []
        finally:
            shutil.rmtree(home, ignore_errors=True)
        raw["launch"] = runs
        for figure, key, program, floor, goal, unit in (launch if runs else []):
            show = ((lambda v: f"{v / 1024:.1f} MB") if unit == "MB" else format_time)
            rows.append(Row(figure, [r[program][key] for r in runs],
                            [r[floor][key] for r in runs], goal, show))

    header = (f"Measured {started} on {usable_cpus()} CPUs ({cpu_model()}), load average "
              f"{load_at_start} at the start and {load_average()} at the end (1, 5 and 15 "
              f"minutes).")
    footer = (f"{options.runs if in_process else 0} in-process runs, "
              f"{options.launch_runs if launch else 0} launch runs. A goal is met when the "
              f"upper quartile (Q3) of the per-run ratios meets it.")
    table = table_text(rows, header, footer)
    print(table)
    if options.out:
        options.out.write_text(table)
        options.out.with_suffix(".json").write_text(json.dumps(raw, indent=1))
    if options.readme and not failed:
        replace_readme_table(Path(__file__).resolve().parent / "README.md", table)
    if failed:
        raise SystemExit(failed)


if __name__ == "__main__":
    main()
