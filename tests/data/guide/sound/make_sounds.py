#!/usr/bin/env python3
"""Writes sounds/honk.wav (a horn for the cannon's shot: 0.5 s of C5) and sounds/barn_dance.ogg
(music: a 2 s loop of E4 and G4 in turn), mono 16-bit at 22050 Hz. The Ogg Vorbis file is
encoded by sox in its repeatable mode, so it comes out the same every time."""
import math
import os
import struct
import subprocess
import tempfile
import wave

RATE = 22050


def tone(freq, seconds, fade=0.02, amplitude=0.5):
    n = int(RATE * seconds)
    ramp = int(RATE * fade)
    out = []
    for i in range(n):
        gain = min(1.0, i / ramp, (n - 1 - i) / ramp) if ramp else 1.0
        out.append(amplitude * gain * math.sin(2 * math.pi * freq * i / RATE))
    return out


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in samples))


def main():
    sounds = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")
    write_wav(os.path.join(sounds, "honk.wav"), tone(523.25, 0.5))
    # Each note fades in and out, so the loop joins without a click.
    music = []
    for _ in range(4):
        music += tone(329.63, 0.25, fade=0.005) + tone(392.00, 0.25, fade=0.005)
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, "barn_dance.wav")
        write_wav(wav, music)
        subprocess.run(["sox", "-R", wav, "-C", "2", os.path.join(sounds, "barn_dance.ogg")],
                       check=True)


if __name__ == "__main__":
    main()
