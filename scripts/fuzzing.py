"""What the fuzzers (fuzz-content.py, fuzz-record.py) share: putting a mutated file or a special
file in place, running the game on it with a time limit, and spotting a sanitizer's report."""

import os
import re
import subprocess
import time

# A case that runs longer than this is a hang.
TIMEOUT = 20
SANITIZER = re.compile(
    rb"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: \w+Sanitizer")
# What a special file in place of a real one links to.
LINKS = {"device": "/dev/zero", "random": "/dev/urandom", "mem": "/proc/self/mem"}


def put_file(target, action):
    """Puts `action` at `target`: bytes become the file; "folder", "fifo", "loop" (a link to
    itself) and the names in LINKS make that thing instead; "missing" leaves nothing."""
    if os.path.lexists(target):
        os.remove(target)
    if isinstance(action, bytes):
        with open(target, "wb") as f:
            f.write(action)
    elif action == "folder":
        os.mkdir(target)
    elif action == "fifo":
        os.mkfifo(target)
    elif action in LINKS:
        os.symlink(LINKS[action], target)
    elif action == "loop":
        os.symlink(target, target)


def run(exe, args, env):
    """(exit code or None on a hang, stderr bytes, seconds) of the game with these arguments."""
    start = time.monotonic()
    try:
        p = subprocess.run([exe] + args, env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=TIMEOUT)
        return p.returncode, p.stderr, time.monotonic() - start
    except subprocess.TimeoutExpired as e:
        return None, e.stderr or b"", time.monotonic() - start
