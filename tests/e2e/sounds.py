"""Finding the game's sound effects in what OpenAL Soft's wave writer recorded.

An effect is found by the shape of its loudness over time: the reference file's envelope (RMS
in 10 ms frames) is slid along the recording's, and the best Pearson correlation and its time
are reported. Gains, panning and the Ogg encoding change the level, not the shape.
"""

import array
import math
import struct

FRAME_SECONDS = 0.01


class Recording:
    def __init__(self, rate, samples):
        self.rate = rate
        self.samples = samples  # mono, -1..1

    def seconds(self):
        return len(self.samples) / self.rate if self.rate else 0.0

    def envelope(self):
        step = max(1, int(self.rate * FRAME_SECONDS))
        s = self.samples
        return [math.sqrt(sum(v * v for v in s[i:i + step]) / step)
                for i in range(0, len(s) - step + 1, step)]


def read_wav(path):
    """16-bit PCM or 32-bit float WAV, any channel count, mixed down to one channel. The wave
    writer fills in the data size when it closes, so a size past the end is cut to the file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError(path + " is no WAV file")
    at = 12
    fmt = None
    while at + 8 <= len(data):
        chunk, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        body = at + 8
        if chunk == b"fmt ":
            tag, channels, rate = struct.unpack_from("<HHI", data, body)
            bits = struct.unpack_from("<H", data, body + 14)[0]
            if tag == 0xFFFE:
                tag = struct.unpack_from("<H", data, body + 24)[0]
            fmt = (tag, channels, rate, bits)
        elif chunk == b"data" and fmt:
            tag, channels, rate, bits = fmt
            raw = data[body:min(len(data), body + size)]
            if tag == 3 and bits == 32:
                values = array.array("f")
                scale = 1.0
            elif tag == 1 and bits == 16:
                values = array.array("h")
                scale = 1.0 / 32768.0
            else:
                raise ValueError("%s: unsupported format %d/%d bits" % (path, tag, bits))
            usable = len(raw) - len(raw) % (values.itemsize * channels)
            values.frombytes(raw[:usable])
            mono = [sum(values[i:i + channels]) * scale / channels
                    for i in range(0, len(values), channels)]
            return Recording(rate, mono)
        at = body + size + (size & 1)
    raise ValueError(path + " has no samples")


def _pearson(a, b):
    n = len(a)
    ma = sum(a) / n
    mb = sum(b) / n
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    va = sum((x - ma) ** 2 for x in a)
    vb = sum((y - mb) ** 2 for y in b)
    return cov / math.sqrt(va * vb) if va > 1e-12 and vb > 1e-12 else 0.0


def find(recording, reference, start=0.0):
    """(time in seconds, correlation) of the best match of the reference from `start` on."""
    env = recording.envelope()
    ref = reference.envelope()
    # The quiet tail says little about the effect and is most easily masked.
    peak = max(ref)
    while len(ref) > 5 and ref[-1] < 0.05 * peak:
        ref.pop()
    best = (0.0, 0.0)
    first = int(start / FRAME_SECONDS)
    for i in range(first, len(env) - len(ref) + 1):
        window = env[i:i + len(ref)]
        if max(window) < 1e-4:
            continue
        score = _pearson(window, ref)
        if score > best[1]:
            best = (i * FRAME_SECONDS, score)
    return best
