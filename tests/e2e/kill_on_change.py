"""Kills a process (SIGKILL) the moment a file in a folder is changed, created or renamed into
place: the first write of a save, well before a save that writes in many steps is done.
Usage: kill_on_change.py FOLDER FILE PID TIMEOUT_SECONDS. Exits 0 once it killed, 1 on time-out."""
import ctypes
import os
import select
import signal
import struct
import sys
import time

IN_MODIFY, IN_CLOSE_WRITE, IN_MOVED_TO, IN_CREATE = 0x2, 0x8, 0x80, 0x100

folder, name, pid, timeout = sys.argv[1], sys.argv[2].encode(), int(sys.argv[3]), float(sys.argv[4])
libc = ctypes.CDLL("libc.so.6", use_errno=True)
fd = libc.inotify_init1(os.O_NONBLOCK)
if fd < 0 or libc.inotify_add_watch(fd, folder.encode(), IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE) < 0:
    sys.exit("kill_on_change: cannot watch " + folder)
print("watching", flush=True)
end = time.monotonic() + timeout
while time.monotonic() < end:
    if not select.select([fd], [], [], 0.5)[0]:
        continue
    data = os.read(fd, 65536)
    at = 0
    while at < len(data):
        _, mask, _, length = struct.unpack_from("iIII", data, at)
        event = data[at + 16 : at + 16 + length].rstrip(b"\0")
        at += 16 + length
        if event == name:
            os.kill(pid, signal.SIGKILL)
            print("killed on event 0x%x" % mask, flush=True)
            sys.exit(0)
sys.exit(1)
