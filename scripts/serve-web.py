#!/usr/bin/env python3
"""Serves the web game (build/web/, made by scripts/build-web.sh) on this machine only.

    python3 scripts/serve-web.py [--port N] [--dir DIR]

then open http://127.0.0.1:N/ (the port is printed; 0 picks a free one). The game's threads
share memory, which browsers allow only on a cross-origin isolated page: every answer carries
the two headers that make it so (COOP and COEP), and the .wasm its own type.
"""

import argparse
import functools
import http.server
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_DIR = os.path.join(os.path.dirname(HERE), "build", "web")


class GameHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        # A rebuilt game is fetched again, not taken from the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.quiet:
            return
        super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8026, help="0 picks a free port")
    parser.add_argument("--dir", default=DEFAULT_DIR, help="the folder served (build/web)")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        print(f"serve-web: no game in {args.dir} (run scripts/build-web.sh)", file=sys.stderr)
        return 1
    handler = functools.partial(GameHandler, directory=args.dir)
    # Loopback only: the game is for this machine's browser, nobody else's.
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    server.quiet = args.quiet
    print(f"serving {args.dir} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
