#!/usr/bin/python3
"""Serves the browser build's site, compressed as a web server would send it.

    serve.py SITE_DIR [--host 127.0.0.1] [--port 8080]

Files go out gzip-compressed to browsers that accept it (compressed once and kept), with the
types the page needs (application/wasm for the module, the manifest's own type) and asking
the browser to check back before reusing a copy (an unchanged file is answered "not
modified"), so a new build is seen at once. With
OILPOOL_SERVE_COUNT set, each file sent is printed with its size on the wire.
"""
import argparse
import gzip
import http.server
import os
import pathlib
import socket
import sys

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".json": "application/json"}


def handler_for(site):
    compressed = {}

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_GET(self):
            self.answer(with_body=True)

        def do_HEAD(self):
            self.answer(with_body=False)

        def answer(self, with_body):
            path = self.path.split("?", 1)[0].split("#", 1)[0]
            if path.endswith("/"):
                path += "index.html"
            file = (site / path.lstrip("/")).resolve()
            if site not in file.parents or not file.is_file():
                self.send_error(404)
                return
            stamp = file.stat().st_mtime_ns
            tag = f'"{stamp:x}-{file.stat().st_size:x}"'
            if self.headers.get("If-None-Match") == tag:
                self.send_response(304)
                self.send_header("ETag", tag)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            body = file.read_bytes()
            gzip_ok = "gzip" in self.headers.get("Accept-Encoding", "")
            if gzip_ok:
                key = (file, stamp)
                if key not in compressed:
                    compressed[key] = gzip.compress(body, 6)
                body = compressed[key]
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-cache")
            self.send_header("ETag", tag)
            self.send_header("Last-Modified", self.date_time_string(int(stamp / 1e9)))
            if gzip_ok:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            if with_body:
                try:
                    self.wfile.write(body)
                except (BrokenPipeError, ConnectionResetError):
                    return  # the page went away (a reload) before the file was sent
                if os.environ.get("OILPOOL_SERVE_COUNT"):
                    print(f"sent {path} {len(body)}", flush=True)

        def log_message(self, fmt, *args):
            if os.environ.get("OILPOOL_SERVE_LOG"):
                super().log_message(fmt, *args)

    return Handler


def addresses(host, port):
    if host not in ("0.0.0.0", ""):
        return [f"http://{host}:{port}/"]
    found = ["http://127.0.0.1:%d/" % port]
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # no packet is sent; this only picks the outgoing address
            found.append("http://%s:%d/" % (s.getsockname()[0], port))
    except OSError:
        pass
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("site")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    args = ap.parse_args()
    site = pathlib.Path(args.site).resolve()
    if not (site / "index.html").is_file():
        sys.exit(f"serve: no site in {site} (run make web)")
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler_for(site))
    for address in addresses(args.host, server.server_address[1]):
        print(f"Oilpool is served at {address}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
