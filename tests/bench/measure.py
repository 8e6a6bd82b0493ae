#!/usr/bin/env python3
"""Measures the built game from outside, as a player's machine would see it.

    measure.py launch BIN DISPLAY RUNS   seconds from start to the title, and CPU while unfocused
    measure.py memory PLAYTEST SCRIPT    resident memory over ten hours in the full village
    measure.py clients BACKEND RUNS      seconds to answer a request while 48 slow clients hold on
"""

import ctypes
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

CREAM = (0xFF, 0xF8, 0xEC)
TICK = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    """User and system ticks of every thread of the process so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def resident_kib(pid, field="VmRSS"):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {field} for {pid}")


class Display:
    """Just enough of the X protocol to find the game's window, look at it and move the focus."""

    def __init__(self, name):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [
            ctypes.c_uint
        ] * 2 + [ctypes.c_ulong, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 4
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        self.x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        self.keep = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        self.x.XSetErrorHandler(ctypes.cast(self.keep, ctypes.c_void_p))  # A window may go meanwhile.
        self.dpy = self.x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {name}")
        self.root = self.x.XDefaultRootWindow(self.dpy)

    def find(self, title):
        root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.x.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
        for i in range(count.value):
            name = ctypes.c_char_p()
            if self.x.XFetchName(self.dpy, children[i], ctypes.byref(name)) and name.value == title.encode():
                return children[i]
        return None

    def size(self, window):
        values = [ctypes.c_int() for _ in range(4)] + [ctypes.c_uint() for _ in range(2)]
        root = ctypes.c_ulong()
        self.x.XGetGeometry(self.dpy, window, ctypes.byref(root), *(ctypes.byref(v) for v in values))
        return values[2].value, values[3].value

    def row(self, window, y, width, points=24):
        image = self.x.XGetImage(self.dpy, window, 0, y, width, 1, 0xFFFFFFFF, 2)
        if not image:
            return []
        pixels = [self.x.XGetPixel(image, (i * width) // points + width // (2 * points), 0) for i in range(points)]
        self.x.XDestroyImage(image)
        return [((p >> 16) & 255, (p >> 8) & 255, p & 255) for p in pixels]

    def focus(self, window):
        self.x.XSetInputFocus(self.dpy, window, 2, 0)
        self.x.XSync(self.dpy, 0)


def near(a, b, slack=12):
    return all(abs(x - y) <= slack for x, y in zip(a, b))


def shows_title(display, window):
    """The loading screen is cream at the top; the title shows the village there."""
    width, height = display.size(window)
    pixels = display.row(window, height // 20, width)
    drawn = [p for p in pixels if p != (0, 0, 0) and not near(p, CREAM)]
    return len(drawn) > len(pixels) * 3 // 4


def launch_once(binary, display_name):
    display = Display(display_name)
    data = tempfile.mkdtemp(prefix="tovalin-bench-")
    environment = dict(os.environ, DISPLAY=display_name, SDL_AUDIODRIVER="dummy")
    start = time.monotonic()
    game = subprocess.Popen([binary, "--data-dir", data], env=environment, stdout=subprocess.DEVNULL)
    try:
        window = None
        while time.monotonic() - start < 30:
            window = window or display.find("Tovalin")
            if window and shows_title(display, window):
                break
            time.sleep(0.002)
        else:
            raise RuntimeError("the title did not show within 30 s")
        to_title = time.monotonic() - start

        def ticks_over(seconds):
            before = cpu_ticks(game.pid)
            time.sleep(seconds)
            return (cpu_ticks(game.pid) - before) / TICK / seconds

        display.focus(window)
        time.sleep(1)
        focused = ticks_over(5)
        display.focus(0)  # To no window at all, as when another program is in front.
        time.sleep(1)
        unfocused = ticks_over(10)
        display.focus(window)  # And it wakes again, with its sound.
        time.sleep(1)
        if game.poll() is not None or ticks_over(2) == 0:
            raise RuntimeError("the game did not wake when its window had the focus again")
        return to_title, focused, unfocused, resident_kib(game.pid)
    finally:
        game.terminate()
        game.wait(10)
        shutil.rmtree(data, ignore_errors=True)


def launch(binary, display_name, runs):
    results = [launch_once(binary, display_name) for _ in range(int(runs))]
    for to_title, focused, unfocused, rss in results:
        print(f"  run: title after {to_title:.3f} s, CPU {focused:.3f} s/s focused, "
              f"{unfocused:.4f} s/s unfocused, {rss // 1024} MB resident")
    median = lambda i: statistics.median(r[i] for r in results)
    print(f"launch to title: median {median(0):.3f} s of {len(results)}")
    print(f"CPU while focused: median {median(1) * 100:.1f}% of a core")
    print(f"CPU while unfocused: median {median(2) * 100:.2f}% of a core")


def memory(playtest, village_script, hours=10):
    data = tempfile.mkdtemp(prefix="tovalin-bench-")
    game = subprocess.Popen([playtest, "--data-dir", data], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def do(command):
        game.stdin.write(command + "\n")
        game.stdin.flush()
        answer = json.loads(game.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer}")
        return answer

    try:
        do(f"include {village_script}")
        do("wait 60 draw")
        samples = [resident_kib(game.pid)]
        print(f"  hour 0: {samples[0] / 1024:.1f} MB resident, {len(do('state')['cats'])} cats")
        for hour in range(1, hours + 1):
            began = time.monotonic()
            do("wait 3600")
            do("wait 1 draw")  # So that what drawing holds is counted too.
            samples.append(resident_kib(game.pid))
            print(f"  hour {hour}: {samples[-1] / 1024:.1f} MB resident ({time.monotonic() - began:.0f} s)")
        peak = resident_kib(game.pid, "VmHWM")
        do("quit")
        print(f"resident memory: peak {peak / 1024:.1f} MB; hour 1 {samples[1] / 1024:.1f} MB, "
              f"hour {hours} {samples[-1] / 1024:.1f} MB, growth {(samples[-1] - samples[1]) / 1024:+.1f} MB")
    finally:
        game.kill()
        game.wait()
        shutil.rmtree(data, ignore_errors=True)


def clients(backend, runs, slow=48, patience=60):
    """Opens as many connections that say nothing, or a part of a request's headers, or all the
    headers and a part of the body, then times a fresh request from connecting to its answer."""
    data = tempfile.mkdtemp(prefix="tovalin-bench-")
    server = subprocess.Popen([backend, "serve", "--db", os.path.join(data, "backend.sqlite"),
                               "--port", "0", "--quiet"], stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().rsplit(":", 1)[1])
        starts = [b"", b"GET /probe HTTP/1.1\r\nX-Slow: 1\r\n",
                  b"POST /api1/main/chatpost HTTP/1.1\r\nContent-Length: 4000\r\n\r\ntest="]
        times = []
        for _ in range(int(runs)):
            held = [socket.create_connection(("127.0.0.1", port)) for _ in range(slow)]
            for i, connection in enumerate(held):
                connection.sendall(starts[i % len(starts)])
            time.sleep(0.2)
            began = time.monotonic()
            with socket.create_connection(("127.0.0.1", port), timeout=patience) as fresh:
                fresh.sendall(b"GET /probe HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")
                answer = b""
                try:
                    while chunk := fresh.recv(4096):
                        answer += chunk
                except socket.timeout:
                    pass
            times.append(time.monotonic() - began)
            if not answer.startswith(b"HTTP/1.1 200"):
                raise RuntimeError(f"no answer in {patience} s beside {slow} slow clients")
            print(f"  run: answered in {times[-1] * 1000:.2f} ms")
            for connection in held:
                connection.close()
        print(f"a request beside {slow} slow clients: median {statistics.median(times) * 1000:.2f} ms "
              f"of {len(times)}")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    {"launch": launch, "memory": memory, "clients": clients}[sys.argv[1]](*sys.argv[2:])
