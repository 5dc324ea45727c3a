#!/usr/bin/env python3
"""Match record fuzzer: mutates real match records, as files and as the saved match in a
profile's record rows, and runs the sanitizer build of the game on each. Not part of CI.

    scripts/fuzz-record.py [--cases N] [--jobs J] [--seed S] [--exe PATH]

The records are made first by the game itself: a match of four computer seats, a match the
autopilot plays through the on-screen controls (a person's inputs), a simulated match, and a
profile holding an unfinished match. Each case then takes one of them and changes it once:

  - a record file, played with `--headless --replay FILE --trace --frames N` (some with
    `--script FILE` instead);
  - the saved match's header or body rows in a copy of the profile, continued with
    `--headless --continue --profile P --frames N`, and the menu opened on that profile
    (`--scene menuscreen`), which asks whether the saved match can be continued.

A case passes when the game either refuses the input (exit 1 and exactly one line on stderr,
starting "marbletrail: ", valid UTF-8 with no control characters and at most 300 bytes; a
refused saved match is still in the profile, unchanged) or plays it (exit 0), in every run with
no sanitizer report and within 20 seconds. Anything else is a fault: a crash (a signal, an
abort, an exit code other than 0 and 1), a sanitizer report, a hang, a refusal of more or fewer
than one line or with bytes a terminal would act on. Faulty cases are kept for reproducing.

Mutations: numbers at the extremes (the int and int64 limits, 1e400, nan, inf, fractions,
negatives), words replaced by NUL bytes, escape sequences, bytes that are no UTF-8, direction
marks, empty or unterminated quotes or a 16 MB word; lines deleted, doubled, swapped or moved
between header and body; truncation at any byte; random bytes inserted or bits flipped; huge
repetitions; CRLF line ends and a byte-order mark; and the file replaced by nothing, an empty
file, a folder, a pipe, a device, /proc/self/mem or a link to itself. In the profile: the
header or a body chunk mutated as above, a chunk deleted, chunks reordered, the header stored
as a blob, the entry's state an unknown number.
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

from fuzzing import SANITIZER, TIMEOUT, put_file, run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
FRAMES = "3000"
TABLE = "match_records"

EXTREME_NUMBERS = [
    "2147483647", "-2147483648", "2147483648", "-2147483649", "4294967296",
    "9223372036854775807", "-9223372036854775808", "9223372036854775808",
    "18446744073709551615", "18446744073709551616", "123456789012345678901234567890",
    "1e400", "-1e400", "1e308", "1e-400", "nan", "-nan", "inf", "-inf", "infinity", "0x10",
    "+1", "1.", ".5", "0", "-0", "-1", "0.5", "-0.0", "4", "5", "6", "7", "99", "1000001",
    "600000001", "1e30", "-1e30", "3.4028235e38",
]
HOSTILE_WORDS = [
    b"\x00", b"a\x00b", b"\x1b[2J\x1b[H", b"\x1b]0;owned\x07", b"\x9b31m", b"\xc2\x9b31m",
    b"\xff\xfe", b"\xc3(", b"\xed\xa0\x80", b"\xf4\x90\x80\x80", b"\xe2\x80\xaeevil",
    b'""', b'"', b'"unterminated', b'"a\\', b"-", b"\t", b"\r", b"\x7f", b"\xef\xbb\xbf",
    "漢字".encode(), b"W" * 300,
]


def tokens(line):
    """(start, end) of each space-separated word of a line (bytes)."""
    return [(m.start(), m.end()) for m in re.finditer(rb"[^ ]+", line)]


def mutate_text(rng, data):
    """One mutation of a record's text (bytes). Returns (description, bytes or special)."""
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    body_at = lines.index(b"body") if b"body" in lines else len(lines)
    kind = rng.choices(
        ["number", "word", "delete", "double", "swap", "move", "truncate", "insert", "flip",
         "repeat", "huge-word", "crlf", "special"],
        weights=[34, 16, 8, 6, 4, 4, 6, 4, 4, 3, 2, 2, 7])[0]

    def joined(ls):
        return b"\n".join(ls) + b"\n"

    if kind in ("number", "word"):
        numeric = [(i, s, e) for i, l in enumerate(lines) for s, e in tokens(l)
                   if re.fullmatch(rb"-?[0-9][0-9.e+-]*", l[s:e])]
        words = [(i, s, e) for i, l in enumerate(lines) for s, e in tokens(l)]
        pool = numeric if kind == "number" and numeric else words
        i, s, e = rng.choice(pool)
        new = (rng.choice(EXTREME_NUMBERS).encode() if kind == "number"
               else rng.choice(HOSTILE_WORDS))
        where = lines[i].split(b" ")[0][:20].decode(errors="replace")
        lines[i] = lines[i][:s] + new + lines[i][e:]
        return f"{kind}: in '{where}' line {i + 1} = {new[:20]!r}", joined(lines)
    if kind == "delete" and lines:
        i = rng.randrange(len(lines))
        what = lines[i][:20]
        del lines[i]
        return f"delete: line {i + 1} ({what!r})", joined(lines)
    if kind == "double" and lines:
        i = rng.randrange(len(lines))
        lines.insert(i, lines[i])
        return f"double: line {i + 1} ({lines[i][:20]!r})", joined(lines)
    if kind == "swap" and len(lines) > 2:
        i, j = rng.sample(range(len(lines)), 2)
        lines[i], lines[j] = lines[j], lines[i]
        return f"swap: lines {i + 1} and {j + 1}", joined(lines)
    if kind == "move" and 1 < body_at < len(lines) - 1:
        if rng.random() < 0.5:
            i = rng.randrange(1, body_at)
            line = lines.pop(i)
            lines.insert(rng.randrange(body_at, len(lines) + 1), line)
            return f"move: header line {i + 1} into the body", joined(lines)
        i = rng.randrange(body_at + 1, len(lines))
        line = lines.pop(i)
        lines.insert(rng.randrange(1, body_at), line)
        return f"move: body line {i + 1} into the header", joined(lines)
    if kind == "truncate":
        cut = rng.randrange(0, len(data))
        return f"truncate: at byte {cut} of {len(data)}", data[:cut]
    if kind == "insert":
        at = rng.randrange(0, len(data) + 1)
        junk = bytes(rng.randrange(256) for _ in range(rng.choice([1, 4, 64])))
        return f"insert: {len(junk)} random bytes at {at}", data[:at] + junk + data[at:]
    if kind == "flip":
        b = bytearray(data)
        for _ in range(rng.choice([1, 3, 10])):
            p = rng.randrange(len(b))
            b[p] ^= 1 << rng.randrange(8)
        return "flip: random bits", bytes(b)
    if kind == "repeat":
        choice = rng.choice(["inputs", "frames", "touch", "queued", "header"])
        if choice == "inputs":
            extra = [b"i 1 move 10 10"] * rng.choice([1000, 200000])
            return f"repeat: {len(extra)} inputs", joined(lines + extra)
        if choice == "frames":
            extra = [b"f 1000000 1"] * rng.choice([1000, 300000])
            return f"repeat: {len(extra)} frame lines", joined(lines + extra)
        if choice in ("touch", "queued"):
            line = b"touch 1 2" if choice == "touch" else b"queued touches 32" + b" 1 2" * 32
            count = rng.choice([31, 33, 999, 1001, 100000])
            return (f"repeat: {count} {choice} lines",
                    joined(lines[:body_at] + [line] * count + lines[body_at:]))
        i = rng.randrange(1, max(2, body_at))
        return f"repeat: header line {i + 1} x1000", joined(lines[:i] + [lines[i]] * 1000 + lines[i:])
    if kind == "huge-word":
        i = rng.randrange(len(lines)) if lines else 0
        word = rng.choice([b"W", b"\x00", b"\xff"]) * (16 << 20)
        quoted = rng.random() < 0.5
        if quoted:
            word = b'"' + word + b'"'
        lines.insert(i, (b"seat 0 " if rng.random() < 0.3 else b"") + word)
        return f"huge-word: a 16 MB {'quoted ' if quoted else ''}word at line {i + 1}", joined(lines)
    if kind == "crlf":
        if rng.random() < 0.5:
            return "crlf: CRLF line ends", data.replace(b"\n", b"\r\n")
        return "crlf: a byte-order mark first", b"\xef\xbb\xbf" + data
    if kind == "special":
        return rng.choice([("special: the file missing", "missing"),
                           ("special: an empty file", b""),
                           ("special: a folder instead", "folder"),
                           ("special: a pipe instead", "fifo"),
                           ("special: a link to /dev/zero", "device"),
                           ("special: a link to /dev/urandom", "random"),
                           ("special: a link to /proc/self/mem", "mem"),
                           ("special: a link to itself", "loop")])
    cut = rng.randrange(0, len(data))
    return f"truncate: at byte {cut} of {len(data)}", data[:cut]


def refusal_fault(err):
    """Why a refusal's stderr is not one clean line; None when it is."""
    lines = [l for l in err.split(b"\n") if l.strip()]
    if len(lines) != 1:
        return f"refused in {len(lines)} lines"
    line = lines[0]
    if not line.startswith(b"marbletrail: "):
        return "refusal without the game's name"
    if len(line) > 300:
        return f"refusal of {len(line)} bytes"
    try:
        text = line.decode("utf-8")
    except UnicodeDecodeError:
        return "refusal that is no UTF-8"
    if any(ord(c) < 0x20 or 0x7f <= ord(c) <= 0x9f or c in "\u202a\u202b\u202c\u202d\u202e"
           "\u2066\u2067\u2068\u2069" for c in text):
        return "refusal with control characters"
    return None


def judge(code, err):
    """(outcome, fault or None) of one run that must refuse or play."""
    if code is None:
        return "fault", "hang"
    if SANITIZER.search(err):
        return "fault", "sanitizer report"
    if code == 0:
        return "played", None
    if code == 1:
        why = refusal_fault(err)
        return ("fault", why) if why else ("refused", None)
    if code < 0 or code > 128:
        return "fault", f"crash (exit {code})"
    return "fault", f"exit {code}"


def saved_rows(db):
    """The newest open entry's (id, state, header) and its chunks, from the profile file."""
    con = sqlite3.connect(db)
    try:
        row = con.execute(f"SELECT id, state, header FROM {TABLE} ORDER BY id DESC LIMIT 1").fetchone()
        chunks = con.execute(f"SELECT seq, body FROM {TABLE}_chunks WHERE entry = ? ORDER BY seq",
                             (row[0],)).fetchall() if row else []
        return row, chunks
    finally:
        con.close()


def as_bytes(value):
    return value if isinstance(value, bytes) else str(value).encode("utf-8", "surrogateescape")


def store(value):
    """Text the profile can hold as TEXT when it is UTF-8, as a blob otherwise."""
    try:
        return value.decode("utf-8")
    except UnicodeDecodeError:
        return value


def mutate_profile(rng, db):
    """Changes the saved match's rows in the profile `db` once; returns the description."""
    (entry, _state, header), chunks = saved_rows(db)
    con = sqlite3.connect(db)
    try:
        kind = rng.choices(["header", "chunk", "drop-chunk", "reorder", "blob", "state"],
                           weights=[45, 35, 6, 5, 4, 5])[0]
        if kind == "header" or (kind in ("chunk", "drop-chunk", "reorder") and not chunks):
            what, new = mutate_text(rng, as_bytes(header))
            if not isinstance(new, bytes):
                new = b""
            con.execute(f"UPDATE {TABLE} SET header = ? WHERE id = ?", (store(new), entry))
            desc = f"header {what}"
        elif kind == "chunk":
            seq, body = rng.choice(chunks)
            # A chunk is the body's lines from its save: mutated as a record's body.
            what, new = mutate_text(rng, b"body\n" + as_bytes(body))
            new = new[5:] if isinstance(new, bytes) and new.startswith(b"body\n") else (
                new if isinstance(new, bytes) else b"")
            con.execute(f"UPDATE {TABLE}_chunks SET body = ? WHERE entry = ? AND seq = ?",
                        (store(new), entry, seq))
            desc = f"chunk {what} (chunk {seq})"
        elif kind == "drop-chunk":
            seq, _ = rng.choice(chunks)
            con.execute(f"DELETE FROM {TABLE}_chunks WHERE entry = ? AND seq = ?", (entry, seq))
            desc = f"drop-chunk: chunk {seq} of {len(chunks)}"
        elif kind == "reorder":
            (a, _), (b, _) = rng.sample(chunks, 2) if len(chunks) > 1 else (chunks[0], chunks[0])
            con.execute(f"UPDATE {TABLE}_chunks SET seq = -1 WHERE entry = ? AND seq = ?", (entry, a))
            con.execute(f"UPDATE {TABLE}_chunks SET seq = ? WHERE entry = ? AND seq = ?", (a, entry, b))
            con.execute(f"UPDATE {TABLE}_chunks SET seq = ? WHERE entry = ? AND seq = -1", (b, entry))
            desc = f"reorder: chunks {a} and {b}"
        elif kind == "blob":
            con.execute(f"UPDATE {TABLE} SET header = ? WHERE id = ?",
                        (as_bytes(header) + b"\xff\x00", entry))
            desc = "blob: the header as a blob with a NUL"
        else:
            state = rng.choice([3, -1, 99, 2147483647])
            con.execute(f"UPDATE {TABLE} SET state = ? WHERE id = ?", (state, entry))
            desc = f"state: {state}"
        con.commit()
    finally:
        con.close()
    return desc


def one_case(exe, sources, profile, index, seed, keep_root):
    rng = random.Random(seed * 100_003 + index)
    folder = tempfile.mkdtemp(prefix=f"case-{index:04d}-", dir=keep_root)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1",
               XDG_DATA_HOME=os.path.join(folder, "xdg"), HOME=folder)
    env.pop("MARBLETRAIL_DATA", None)
    data = ["--data", DATA]
    result = {"index": index, "folder": folder, "seconds": 0.0, "runs": []}
    fault = None
    outcome = None
    if rng.random() < 0.7:
        name, path = rng.choice(sources)
        with open(path, "rb") as f:
            text = f.read()
        what, action = mutate_text(rng, text)
        result["what"] = f"file {name}: {what}"
        result["kind"] = "file " + what.split(":")[0]
        target = os.path.join(folder, "case.mtrec")
        put_file(target, action)
        if rng.random() < 0.8:
            args = ["--headless", "--replay", target, "--trace", "--frames", FRAMES]
        else:
            args = ["--headless", "--script", target, "--frames", "600"]
        code, err, seconds = run(exe, args + data, env)
        result["seconds"] += seconds
        outcome, fault = judge(code, err)
        result["runs"].append((args[1], code))
        result["stderr"] = err[-3000:]
    else:
        db = os.path.join(folder, "profile.db")
        shutil.copy(profile, db)
        what = mutate_profile(rng, db)
        result["what"] = "profile " + what
        result["kind"] = "profile " + what.split(":")[0]
        # The menu looks at the saved match as it is before anything continues it.
        menu = os.path.join(folder, "menu.db")
        shutil.copy(db, menu)
        before = saved_rows(db)
        args = ["--headless", "--continue", "--profile", db, "--frames", FRAMES]
        code, err, seconds = run(exe, args + data, env)
        result["seconds"] += seconds
        outcome, fault = judge(code, err)
        result["runs"].append(("--continue", code))
        result["stderr"] = err[-3000:]
        if outcome == "refused" and saved_rows(db) != before:
            outcome, fault = "fault", "the refused saved match was changed"
        if not fault:
            # The menu asks whether the saved match can be continued, and shows why not.
            margs = ["--headless", "--scene", "menuscreen", "--frames", "30", "--profile", menu]
            code2, err2, seconds2 = run(exe, margs + data, env)
            result["seconds"] += seconds2
            result["runs"].append(("menu", code2))
            if code2 is None:
                fault = "hang in the menu"
            elif SANITIZER.search(err2):
                fault = "sanitizer report in the menu"
            elif code2 != 0:
                fault = f"menu exit {code2}"
            result["stderr"] += err2[-2000:]
    result["outcome"] = "fault" if fault else outcome
    result["fault"] = fault
    if fault:
        with open(os.path.join(folder, "what.txt"), "wb") as f:
            f.write(f"{result['what']}\n{fault}\n{result['runs']}\n\n".encode() + result["stderr"])
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return result


def make_sources(exe, work):
    """Real records made by the game, and a profile holding an unfinished match."""
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "xdg"), HOME=work)
    env.pop("MARBLETRAIL_DATA", None)
    data = ["--data", DATA]
    sources = []
    for name, args in [
            ("bots", ["--headless", "--seed", "5", "--frames", "2500"]),
            ("hands", ["--headless", "--autopilot", "--seed", "3", "--frames", "3000"]),
            ("simulated", ["--headless", "--simulate", "1", "--seed", "9"])]:
        path = os.path.join(work, name + ".mtrec")
        subprocess.run([exe] + args + ["--record", path] + data, env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        sources.append((name, path))
    profile = os.path.join(work, "profile.db")
    subprocess.run([exe, "--headless", "--script", sources[1][1], "--frames", "1800",
                    "--profile", profile] + data, env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    row, chunks = saved_rows(profile)
    if not row or not chunks:
        sys.exit("fuzz-record: the profile holds no saved match to mutate")
    return sources, profile


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cases", type=int, default=600)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "dev", "marbletrail"))
    args = ap.parse_args()
    if not os.access(args.exe, os.X_OK):
        sys.exit(f"fuzz-record: no game at {args.exe}; build the dev preset first")
    keep_root = tempfile.mkdtemp(prefix="marbletrail-fuzz-record-")
    sources, profile = make_sources(args.exe, keep_root)
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(
            lambda i: one_case(args.exe, sources, profile, i, args.seed, keep_root),
            range(args.cases)))
    seconds = time.monotonic() - start
    faults = [r for r in results if r["outcome"] == "fault"]
    classes = {"crash": 0, "sanitizer": 0, "hang": 0, "refusal": 0, "other": 0}
    for r in faults:
        f = r["fault"]
        c = ("hang" if "hang" in f else "sanitizer" if "sanitizer" in f
             else "crash" if f.startswith("crash") or "exit" in f
             else "refusal" if f.startswith("refus") else "other")
        classes[c] += 1
    by = lambda where, outcome: sum(1 for r in results
                                    if r["what"].startswith(where) and r["outcome"] == outcome)
    print(f"fuzz-record: {len(results)} cases, seed {args.seed}, {seconds:.0f} s, slowest case "
          f"{max(r['seconds'] for r in results):.1f} s")
    print(f"fuzz-record: record files refused {by('file', 'refused')} (exit 1, one clean line), "
          f"played {by('file', 'played')}; saved matches refused {by('profile', 'refused')} "
          f"(kept unchanged), continued {by('profile', 'played')}")
    print(f"fuzz-record: crashes {classes['crash']}, sanitizer reports {classes['sanitizer']}, "
          f"hangs over {TIMEOUT} s {classes['hang']}, refusals not one clean line "
          f"{classes['refusal']}, other faults {classes['other']}")
    kinds = {}
    for r in results:
        kind = r["kind"]
        refused_n, played_n = kinds.get(kind, (0, 0))
        kinds[kind] = (refused_n + (r["outcome"] == "refused"), played_n + (r["outcome"] == "played"))
    print("fuzz-record: by mutation (refused/played): " + ", ".join(
        f"{k} {v[0]}/{v[1]}" for k, v in sorted(kinds.items())))
    for r in faults:
        print(f"  case {r['index']}: {r['what']}: {r['fault']} ({r['folder']})")
    if faults:
        sys.exit(1)
    shutil.rmtree(keep_root, ignore_errors=True)


if __name__ == "__main__":
    main()
