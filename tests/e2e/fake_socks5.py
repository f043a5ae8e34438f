#!/usr/bin/env python3
"""A SOCKS5 proxy that misbehaves on purpose, for the end-to-end tests.

fake_socks5.py MODE PORTFILE LOG
  short           answers the greeting with one byte and closes
  method-refused  no acceptable method (05 FF)
  auth-refused    asks for user and password, then refuses them (01 01)
  connect-N       no authentication, then refuses the CONNECT with reply code N (1..8)
  silent          takes the connection and never answers
Each connection is a line "connection" in LOG. The port it listens on goes to PORTFILE.
"""
import os
import socket
import sys
import threading
import time

mode, port_file, log_path = sys.argv[1:4]
log = open(log_path, "a", buffering=1)


def serve(conn):
    log.write("connection %.3f\n" % time.time())
    try:
        conn.recv(16)  # the greeting
        if mode == "short":
            conn.sendall(b"\x05")
        elif mode == "method-refused":
            conn.sendall(b"\x05\xff")
        elif mode == "auth-refused":
            conn.sendall(b"\x05\x02")
            conn.recv(600)
            conn.sendall(b"\x01\x01")
        elif mode.startswith("connect-"):
            conn.sendall(b"\x05\x00")
            conn.recv(64)
            conn.sendall(bytes([5, int(mode[8:]), 0, 1, 0, 0, 0, 0, 0, 0]))
        elif mode == "silent":
            time.sleep(600)
        time.sleep(0.5)
    except OSError:
        pass
    conn.close()


server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(8)
with open(port_file + ".tmp", "w") as f:
    f.write("%d\n" % server.getsockname()[1])
os.rename(port_file + ".tmp", port_file)
while True:
    c, _ = server.accept()
    threading.Thread(target=serve, args=(c,), daemon=True).start()
