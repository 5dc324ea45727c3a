#!/usr/bin/env python3
"""Fails when a source file includes a folder above its own layer, naming each offending line.

The layers, lowest first. A folder may include its own files and any folder listed before it;
folders on one line are peers and may not include each other unless an arrow below allows it.
"""
import os
import re
import sys

LAYERS = [
    ["platform"],
    ["platform/sdl", "platform/enet"],
    ["core"],
    ["art"],
    ["content"],
    ["progression"],
    ["board"],
    ["match"],
    ["battle"],
    ["cards"],
    ["presentation"],
    ["frontend"],
    ["scenes"],
    ["app", "tools"],
]
# Game code never reaches the window or network backends; only the app wires them in.
FORBIDDEN = {("art", "platform/sdl")}
for name in ["core", "content", "progression", "board", "match", "battle", "cards",
             "presentation", "frontend", "scenes"]:
    FORBIDDEN.add((name, "platform/sdl"))
    FORBIDDEN.add((name, "platform/enet"))
FORBIDDEN.add(("art", "platform/enet"))
SKIP = {"tests", "bench", "build", ".git", "data", "scripts", ".ci", "out"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

rank = {}
for i, names in enumerate(LAYERS):
    for n in names:
        rank[n] = i


def folder_of(path):
    parts = path.split("/")
    if len(parts) > 2 and parts[0] == "platform" and parts[1] in ("sdl", "enet"):
        return "platform/" + parts[1]
    return parts[0] if len(parts) > 1 else None


def main(root):
    bad = []
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        if rel.split("/")[0] in SKIP:
            dirnames[:] = []
            continue
        for f in sorted(filenames):
            if not f.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            src = os.path.normpath(os.path.join(rel, f))
            here = folder_of(src)
            if here is None:
                continue
            if here not in rank:
                bad.append(f"{src}: folder '{here}' has no layer; add it to scripts/check-layers.py")
                continue
            with open(os.path.join(dirpath, f), errors="replace") as text:
                for number, line in enumerate(text, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    there = folder_of(m.group(1))
                    if there is None or there == here or there not in rank:
                        continue
                    if (here, there) in FORBIDDEN or rank[there] >= rank[here]:
                        bad.append(f"{src}:{number}: {line.strip()}  ({here} may not include {there})")
    for b in bad:
        print(b)
    print(f"layer check: {len(bad)} include(s) against the layer order")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
