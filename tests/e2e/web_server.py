#!/usr/bin/env python3
"""The web server of the end-to-end tests, on 127.0.0.1 only.

Every page is HTML of one solid colour; each request is logged as a line "GET <path>".
  --page PATH=COLOUR    the page at PATH, e.g. /ad=#ff00ff
  --status PATH=CODE    an error answer (404, 500, ...) at PATH
  --hang PATH           a request for PATH is taken and never answered
  --link PATH=TARGET    the page at PATH is one link to TARGET, over the whole page
  --script PATH=JS      the page at PATH runs the script JS
  --redirect PATH=URL   a redirect (302) from PATH to URL
Any other path is 404. The server ends by itself after --lifetime seconds (default 300).
"""
import argparse
import os
import http.server
import socketserver
import sys
import threading
import time


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port-file", required=True)
    ap.add_argument("--log", required=True)
    ap.add_argument("--page", action="append", default=[])
    ap.add_argument("--status", action="append", default=[])
    ap.add_argument("--hang", action="append", default=[])
    ap.add_argument("--link", action="append", default=[])
    ap.add_argument("--script", action="append", default=[])
    ap.add_argument("--redirect", action="append", default=[])
    ap.add_argument("--lifetime", type=float, default=300)
    a = ap.parse_args()
    pages = dict(p.split("=", 1) for p in a.page)
    statuses = {k: int(v) for k, v in (s.split("=", 1) for s in a.status)}
    hangs = set(a.hang)
    links = dict(l.split("=", 1) for l in a.link)
    scripts = dict(l.split("=", 1) for l in a.script)
    redirects = dict(l.split("=", 1) for l in a.redirect)
    log = open(a.log, "a", buffering=1)

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            log.write("GET %s @%.3f\n" % (self.path, time.time()))
            if self.path in hangs:
                time.sleep(a.lifetime)
                return
            if self.path in pages:
                body = ("<!DOCTYPE html><html><head><style>html,body{margin:0;height:100%%;"
                        "background:%s;overflow:hidden}a{display:block;height:100%%}</style></head>"
                        "<body>%s%s</body></html>"
                        % (pages[self.path],
                           '<a href="%s"></a>' % links[self.path] if self.path in links else "",
                           '<script>%s</script>' % scripts[self.path] if self.path in scripts else "")).encode()
                code = 200
            elif self.path in redirects:
                self.send_response(302)
                self.send_header("Location", redirects[self.path])
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            else:
                code = statuses.get(self.path, 404)
                body = b"<html><body>no such page</body></html>"
            self.send_response(code)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
        daemon_threads = True

    server = Server(("127.0.0.1", 0), Handler)
    with open(a.port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))

    os.rename(a.port_file + ".tmp", a.port_file)
    threading.Timer(a.lifetime, server.shutdown).start()
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
