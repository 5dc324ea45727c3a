#!/usr/bin/env python3
"""Content fuzzer: mutates the shipped data/*.json one change at a time and runs the sanitizer
build of the game on each mutated folder. Not part of CI.

    scripts/fuzz-content.py [--cases N] [--jobs J] [--seed S] [--exe PATH]

A case passes when the game either
  - refuses the folder: exit 1 and exactly one line on stderr that names a data file, or
  - accepts it: the headless match starts (exit 0) and a simulated match on it ends (exit 0),
and in both, with no sanitizer report and within 20 seconds. Anything else is a fault: a crash
(a signal, or an exit code other than 0 and 1), a sanitizer report, a hang, a refusal of more or
fewer than one line or naming no file. The folders of faulty cases are kept for reproducing.

Mutations: numbers at the extremes (1e400, the int and int64 limits, fractions, negatives),
values of the wrong type, missing keys, emptied and hugely repeated lists, long strings, bytes
that are no UTF-8, duplicate keys, truncation at any byte, files above the size limit, deep
nesting, and the file replaced by nothing, an empty file, a folder, a pipe or a device.
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import shutil
import stat
import sys
import tempfile
import time

import fuzzing
from fuzzing import put_file

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
SANITIZER = re.compile(fuzzing.SANITIZER.pattern.decode())

EXTREME_NUMBERS = [
    "1e400", "-1e400", "1e308", "-1e308", "1e-400", "2147483647", "-2147483648", "2147483648",
    "-2147483649", "4294967296", "9223372036854775807", "-9223372036854775808",
    "18446744073709551616", "123456789012345678901234567890", "0", "-0", "-1", "0.5", "-0.0",
    "99.99", "100", "1000001",
]
WRONG_TYPES = ['"x"', '""', "null", "true", "false", "[]", "{}", "[1, 2]", '{"a": 1}', "7", "-3.5"]
MARK = "\u0000MUTATION\u0000"


def leaves(node, path=()):
    """Every (path, value) in the tree, containers included."""
    yield path, node
    if isinstance(node, dict):
        for k, v in node.items():
            yield from leaves(v, path + (k,))
    elif isinstance(node, list):
        for i, v in enumerate(node):
            yield from leaves(v, path + (i,))


def at(node, path):
    for p in path:
        node = node[p]
    return node


def put(tree, path, value):
    if not path:
        return value
    at(tree, path[:-1])[path[-1]] = value
    return tree


def dump_with(tree, path, raw):
    """The file text with the value at `path` replaced by the raw JSON text `raw`."""
    tree = put(tree, path, MARK)
    text = json.dumps(tree, indent=2, ensure_ascii=False)
    return text.replace(json.dumps(MARK), raw, 1)


def mutate(rng, name, text):
    """One mutation of the file `name` (its text given). Returns (description, action), where
    action is bytes to write or one of the strings naming a special file."""
    tree = json.loads(text)
    all_nodes = list(leaves(tree))
    numbers = [(p, v) for p, v in all_nodes
               if isinstance(v, (int, float)) and not isinstance(v, bool)]
    objects = [(p, v) for p, v in all_nodes if isinstance(v, dict) and v]
    lists = [(p, v) for p, v in all_nodes if isinstance(v, list) and v]
    strings = [(p, v) for p, v in all_nodes if isinstance(v, str)]
    kind = rng.choices(
        ["number", "type", "missing", "empty-list", "repeat", "long-string", "bad-utf8",
         "duplicate-key", "truncate", "huge", "deep", "special"],
        weights=[30, 20, 16, 5, 5, 3, 3, 3, 8, 2, 1, 4])[0]
    if kind == "number" and numbers:
        path, _ = rng.choice(numbers)
        raw = rng.choice(EXTREME_NUMBERS)
        return f"number {'/'.join(map(str, path))} = {raw}", dump_with(tree, path, raw).encode()
    if kind == "type" and len(all_nodes) > 1:
        path, _ = rng.choice(all_nodes[1:])
        raw = rng.choice(WRONG_TYPES)
        return f"type {'/'.join(map(str, path))} = {raw}", dump_with(tree, path, raw).encode()
    if kind == "missing" and objects:
        path, obj = rng.choice(objects)
        key = rng.choice(list(obj))
        del obj[key]
        where = "/".join(map(str, path + (key,)))
        return f"missing {where}", json.dumps(tree, indent=2, ensure_ascii=False).encode()
    if kind == "empty-list" and lists:
        path, _ = rng.choice(lists)
        return f"empty: list {'/'.join(map(str, path))}", dump_with(tree, path, "[]").encode()
    if kind == "repeat" and lists:
        path, items = rng.choice(lists)
        times = rng.choice([2, 50, 3000])
        put(tree, path, items * times)
        where = "/".join(map(str, path))
        return f"repeat: list {where} x{times}", json.dumps(tree, ensure_ascii=False).encode()
    if kind == "long-string" and strings:
        path, _ = rng.choice(strings)
        size = rng.choice([0, 300, 200_000])
        raw = json.dumps("W" * size)
        return f"string: {'/'.join(map(str, path))} of {size}", dump_with(tree, path, raw).encode()
    if kind == "bad-utf8" and strings:
        path, _ = rng.choice(strings)
        body = dump_with(tree, path, '"' + MARK + '"').encode()
        return (f"bytes: no UTF-8 in {'/'.join(map(str, path))}",
                body.replace(MARK.encode(), b"\xff\xfe\xc3("))
    if kind == "duplicate-key" and objects:
        path, obj = rng.choice(objects)
        key = rng.choice(list(obj))
        inner = json.dumps(obj, ensure_ascii=False)
        doubled = inner[:-1] + ", " + json.dumps(key) + ": " + json.dumps(obj[key]) + "}"
        where = "/".join(map(str, path + (key,)))
        return f"duplicate: key {where}", dump_with(tree, path, doubled).encode()
    if kind == "truncate":
        data = text.encode()
        cut = rng.randrange(0, len(data))
        return f"truncated: at byte {cut} of {len(data)}", data[:cut]
    if kind == "huge":
        how = rng.choice(["spaces", "string"])
        if how == "spaces":
            return "huge: 5 MB of spaces after the text", text.encode() + b" " * (5 << 20)
        return "huge: a 5 MB string key", (text.rstrip()[:-1] + ', "filler": "' + "z" * (5 << 20)
                                     + '"}').encode()
    if kind == "deep":
        depth = rng.choice([1000, 100_000])
        return f"deep: nesting {depth} deep", ("[" * depth + "]" * depth).encode()
    if kind == "special":
        return rng.choice([("special: the file missing", "missing"), ("special: an empty file", b""),
                           ("special: a folder instead", "folder"), ("special: a pipe instead", "fifo"),
                           ("special: a link to /dev/zero", "device"), ("special: a link to itself", "loop")])
    # The chosen kind had nothing to work on in this file: change a number instead.
    path, _ = rng.choice(numbers) if numbers else (None, None)
    if path is None:
        return "truncated: to nothing", b""
    raw = rng.choice(EXTREME_NUMBERS)
    return f"number {'/'.join(map(str, path))} = {raw}", dump_with(tree, path, raw).encode()


def write_case(folder, name, action):
    put_file(os.path.join(folder, name), action)


def run(exe, args, env):
    """(exit code or None on a hang, stderr text, seconds)."""
    code, err, seconds = fuzzing.run(exe, args, env)
    return code, err.decode(errors="replace"), seconds


def one_case(exe, files, index, seed, keep_root):
    rng = random.Random(seed * 100_003 + index)
    name = rng.choice(files)
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        text = f.read()
    what, action = mutate(rng, name, text)
    folder = tempfile.mkdtemp(prefix=f"case-{index:04d}-", dir=keep_root)
    data = os.path.join(folder, "data")
    shutil.copytree(DATA, data)
    write_case(data, name, action)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1",
               XDG_DATA_HOME=os.path.join(folder, "xdg"), HOME=folder)
    env.pop("MARBLETRAIL_DATA", None)
    result = {"index": index, "file": name, "what": what, "folder": folder}
    code, err, seconds = run(exe, ["--headless", "--frames", "300", "--data", data], env)
    result["seconds"] = seconds
    fault = None
    lines = [l for l in err.splitlines() if l.strip()]
    if code is None:
        fault = "hang"
    elif SANITIZER.search(err):
        fault = "sanitizer report"
    elif code == 1:
        if len(lines) != 1:
            fault = f"refused in {len(lines)} lines"
        elif not re.match(r"marbletrail: [\w.-]+\.json\b", lines[0]):
            fault = "refusal names no data file"
        else:
            result["outcome"] = "refused"
            result["named"] = lines[0].startswith(f"marbletrail: {name}")
            result["line"] = lines[0]
    elif code == 0:
        # Accepted: a whole match on the map the mutation touched (or the first) must end.
        match = re.match(r"number maps/(\d+)|type maps/(\d+)|missing maps/(\d+)", what)
        mapi = next((g for g in match.groups() if g), "0") if match else "0"
        code2, err2, seconds2 = run(exe, ["--headless", "--simulate", "1", "--seed",
                                          str(index + 1), "--map", mapi, "--data", data], env)
        result["seconds"] += seconds2
        if code2 == 2 and "unknown map" in err2:
            code2, err2, seconds2 = run(exe, ["--headless", "--simulate", "1", "--seed",
                                              str(index + 1), "--data", data], env)
        if code2 is None:
            fault = "hang in the simulated match"
        elif SANITIZER.search(err2):
            fault = "sanitizer report in the simulated match"
        elif code2 != 0:
            fault = f"simulated match exit {code2}"
        else:
            result["outcome"] = "accepted"
        err = err + err2
    elif code < 0 or code > 128:
        fault = f"crash (exit {code})"
    else:
        fault = f"exit {code}"
    if fault:
        result["outcome"] = "fault"
        result["fault"] = fault
        result["stderr"] = err[-3000:]
        with open(os.path.join(folder, "what.txt"), "w") as f:
            f.write(f"{name}: {what}\n{fault}\n\n{err}")
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return result


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cases", type=int, default=600)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "dev", "marbletrail"))
    args = ap.parse_args()
    if not os.access(args.exe, os.X_OK):
        sys.exit(f"fuzz-content: no game at {args.exe}; build the dev preset first")
    files = sorted(f for f in os.listdir(DATA) if f.endswith(".json"))
    keep_root = tempfile.mkdtemp(prefix="marbletrail-fuzz-")
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda i: one_case(args.exe, files, i, args.seed, keep_root),
                                range(args.cases)))
    seconds = time.monotonic() - start
    refused = [r for r in results if r["outcome"] == "refused"]
    accepted = [r for r in results if r["outcome"] == "accepted"]
    faults = [r for r in results if r["outcome"] == "fault"]
    count = lambda word: sum(1 for r in faults if word in r["fault"])
    print(f"fuzz-content: {len(results)} cases over {len(files)} files, seed {args.seed}, "
          f"{seconds:.0f} s, slowest case {max(r['seconds'] for r in results):.1f} s")
    print(f"fuzz-content: refused {len(refused)} (exit 1, one line; "
          f"{sum(1 for r in refused if r['named'])} name the changed file, the rest the file "
          f"that refers to it), accepted and played {len(accepted)}")
    print(f"fuzz-content: crashes {count('crash')}, sanitizer reports {count('sanitizer')}, "
          f"hangs {count('hang')}, other faults {len(faults) - count('crash') - count('sanitizer') - count('hang')}")
    kinds = {}
    for r in results:
        kind = r["what"].split(" ")[0].rstrip(":")
        refused_n, accepted_n = kinds.get(kind, (0, 0))
        kinds[kind] = (refused_n + (r["outcome"] == "refused"),
                       accepted_n + (r["outcome"] == "accepted"))
    print("fuzz-content: by mutation (refused/accepted): " + ", ".join(
        f"{k} {v[0]}/{v[1]}" for k, v in sorted(kinds.items())))
    for r in [r for r in refused if not r["named"]][:5]:
        print(f"  named another file: {r['file']}: {r['what']}: {r['line']}")
    for r in faults:
        print(f"  case {r['index']}: {r['file']}: {r['what']}: {r['fault']} ({r['folder']})")
    if faults:
        sys.exit(1)
    shutil.rmtree(keep_root, ignore_errors=True)


if __name__ == "__main__":
    main()
