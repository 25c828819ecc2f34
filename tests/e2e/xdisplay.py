"""A private X server and the few Xlib calls the whole-program tests need.

Screenshots go through XGetImage (fast enough to poll for a first frame), and the window is
closed the way a window manager closes it: a WM_DELETE_WINDOW message, which GLFW turns into
its close callback. Everything else is done with xdotool.
"""

import ctypes
import os
import subprocess
import time

# Xlib constants.
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1).value
CLIENT_MESSAGE = 33


class _XImage(ctypes.Structure):
    # Only the leading fields are read; the image is freed by XDestroyImage.
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


class _ClientMessageData(ctypes.Union):
    _fields_ = [("l", ctypes.c_long * 5)]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", _ClientMessageData),
    ]


class _XEvent(ctypes.Union):
    # XEvent is a union padded to 24 longs.
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class Image:
    """Pixels of a screen region, read as (r, g, b) with pixel(x, y), x and y in the region."""

    def __init__(self, width, height, stride, data):
        self.width = width
        self.height = height
        self._stride = stride
        self._data = data

    def pixel(self, x, y):
        at = y * self._stride + 4 * x
        d = self._data
        return d[at + 2], d[at + 1], d[at]

    def count(self, predicate, box=None):
        """How many pixels in box (x, y, w, h; the whole image by default) satisfy predicate."""
        x0, y0, w, h = box or (0, 0, self.width, self.height)
        return sum(
            1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if predicate(*self.pixel(x, y))
        )

    def save_ppm(self, path):
        rows = []
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                row.extend(self.pixel(x, y))
            rows.append(bytes(row))
        with open(path, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            out.write(b"".join(rows))


class XServer:
    """Xvfb on a free display number, with a client connection for screenshots."""

    def __init__(self, width=1024, height=768):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.process.kill()
            self.process.wait()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        self._x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self._declare()
        self._dpy = self._x.XOpenDisplay(self.display.encode())
        if not self._dpy:
            self.close()
            raise RuntimeError("cannot connect to " + self.display)
        self._root = self._x.XDefaultRootWindow(self._dpy)

    def _declare(self):
        x = self._x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(_XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(_XEvent)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("XAUTHORITY", None)
        return env

    def grab(self, x=0, y=0, width=800, height=600):
        image = self._x.XGetImage(self._dpy, self._root, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            info = image.contents
            if info.bits_per_pixel != 32:
                raise RuntimeError("unexpected %d bits per pixel" % info.bits_per_pixel)
            data = ctypes.string_at(info.data, info.bytes_per_line * info.height)
            return Image(info.width, info.height, info.bytes_per_line, data)
        finally:
            self._x.XDestroyImage(image)

    def request_close(self, window):
        """Asks the window to close as a window manager would (WM_DELETE_WINDOW)."""
        protocols = self._x.XInternAtom(self._dpy, b"WM_PROTOCOLS", 0)
        delete = self._x.XInternAtom(self._dpy, b"WM_DELETE_WINDOW", 0)
        event = _XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = protocols
        event.xclient.format = 32
        event.xclient.data.l[0] = delete
        event.xclient.data.l[1] = 0  # CurrentTime
        self._x.XSendEvent(self._dpy, window, 0, 0, ctypes.byref(event))
        self._x.XSync(self._dpy, 0)

    def close(self):
        if getattr(self, "_dpy", None):
            self._x.XCloseDisplay(self._dpy)
            self._dpy = None
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def wait_until(condition, timeout, interval=0.05, what="condition"):
    """Polls condition() until it gives a true value, which is returned; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)
