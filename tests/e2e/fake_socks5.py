#!/usr/bin/env python3
"""A SOCKS5 proxy that misbehaves on purpose, for the end-to-end tests.

fake_socks5.py MODE PORTFILE LOG
  short           answers the greeting with one byte and closes
  method-refused  no acceptable method (05 FF)
  auth-refused    asks for user and password, then refuses them (01 01)
  connect-N       no authentication, then refuses the CONNECT with reply code N (1..8)
  silent          takes the connection and never answers
  long-greeting   answers the greeting with 05 00 and 1,098 bytes more (a reply of 1,100)
  long-auth       asks for user and password, then accepts them with 01 00 and 1,098 bytes more
  long-connect    no authentication, then answers the CONNECT with a success reply of 1,100
                  bytes
  relay-then-long-connect
                  the first connection is relayed to the server the CONNECT names (no
                  authentication), the next two get long-connect, every later one is relayed
Each connection is a line "connection N TIME" in LOG (a relayed one also "relay to HOST:PORT").
The port it listens on goes to PORTFILE.
"""
import os
import socket
import sys
import threading
import time

mode, port_file, log_path = sys.argv[1:4]
log = open(log_path, "a", buffering=1)


LONG = 1100
CONNECT_OK = bytes([5, 0, 0, 1, 0, 0, 0, 0, 0, 0])
count = 0
count_lock = threading.Lock()


def pump(src, dst):
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            dst.sendall(data)
    except OSError:
        pass
    for s in (src, dst):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def relay(conn):
    conn.sendall(b"\x05\x00")
    req = conn.recv(64)
    host = socket.inet_ntoa(req[4:8])
    port = req[8] * 256 + req[9]
    log.write("relay to %s:%d\n" % (host, port))
    far = socket.create_connection((host, port))
    conn.sendall(CONNECT_OK)
    threading.Thread(target=pump, args=(far, conn), daemon=True).start()
    pump(conn, far)


def serve(conn):
    global count
    with count_lock:
        count += 1
        n = count
    log.write("connection %d %.3f\n" % (n, time.time()))
    how = mode
    if mode == "relay-then-long-connect":
        how = "long-connect" if n in (2, 3) else "relay"
    try:
        conn.recv(16)  # the greeting
        if how == "relay":
            relay(conn)
        elif how == "long-greeting":
            conn.sendall(b"\x05\x00" + bytes(LONG - 2))
        elif how == "long-auth":
            conn.sendall(b"\x05\x02")
            conn.recv(600)
            conn.sendall(b"\x01\x00" + bytes(LONG - 2))
        elif how == "long-connect":
            conn.sendall(b"\x05\x00")
            conn.recv(64)
            conn.sendall(CONNECT_OK + bytes(LONG - len(CONNECT_OK)))
        elif mode == "short":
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
        if how != "relay":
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
