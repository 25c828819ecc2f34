#!/usr/bin/env python3
"""Synthesises the game's sound effects and music into data/sounds/.

Usage: tools/make_sounds.py [output directory [NAME ...]]   (default: data/sounds beside
tools/; names given make only those sounds)

Every sound is written as a WAV file (16-bit PCM, 22050 Hz, mono) and, through sox, as an
Ogg Vorbis file of the same content. Noise comes from seeded generators and sox runs in its
repeatable mode, so the files come out the same every time.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi

NOTE_INDEX = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8,
              "A": 9, "A#": 10, "B": 11}


def hz(note):
    """'A4' -> 440.0, 'C#5' -> 554.4"""
    name, octave = note[:-1], int(note[-1])
    return 440.0 * 2.0 ** ((NOTE_INDEX[name] + 12 * (octave + 1) - 69) / 12.0)


class Track:
    """A mono buffer that voices are added into; with loop set, what runs past the end comes
    back in at the start, so a piece repeats without a click."""

    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.data = [0.0] * (self.n + (RATE * 3 if loop else 0))
        self.loop = loop

    def add(self, start, samples, gain=1.0):
        i0 = int(round(start * RATE))
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= len(self.data):
                if not self.loop:
                    break
                i %= self.n
            self.data[i] += v * gain

    def finish(self, peak=0.85):
        if self.loop:
            for i in range(self.n, len(self.data)):
                self.data[i % self.n] += self.data[i]
        out = self.data[:self.n]
        top = max(1e-9, max(abs(v) for v in out))
        return [v * peak / top for v in out]


# -- voices --------------------------------------------------------------------------------

def tone(freq, seconds, shape="sine", attack=0.01, decay=None, release=0.05, vibrato=0.0,
         glide_to=None, bright=1.0):
    """One note. freq may glide (exponentially) to glide_to over its length; decay is an
    exponential time constant, release a fade at the end."""
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if glide_to:
            f = freq * (glide_to / freq) ** (t / seconds)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TWO_PI * 5.5 * t)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(TWO_PI * p)
        elif shape == "square":
            v = math.tanh(3.0 * bright * math.sin(TWO_PI * p)) * 0.8
        elif shape == "triangle":
            v = 4.0 * abs(p - 0.5) - 1.0
        elif shape == "saw":
            v = sum(math.sin(TWO_PI * p * h) / h for h in range(1, 7)) * 0.6
        else:
            raise ValueError(shape)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        if release and t > seconds - release:
            env *= max(0.0, (seconds - t) / release)
        out[i] = v * env
    return out


def noise(seconds, seed, decay=None, attack=0.002):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        out.append(rng.uniform(-1.0, 1.0) * env)
    return out


def lowpass(samples, cutoff, passes=1):
    """One-pole low-pass, cutoff in Hz or a function of time."""
    for _ in range(passes):
        y = 0.0
        out = []
        for i, v in enumerate(samples):
            c = cutoff(i / RATE) if callable(cutoff) else cutoff
            a = 1.0 - math.exp(-TWO_PI * c / RATE)
            y += a * (v - y)
            out.append(y)
        samples = out
    return samples


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [v - l for v, l in zip(samples, low)]


def mixed(*parts):
    n = max(len(p) for p, _ in parts)
    out = [0.0] * n
    for p, g in parts:
        for i, v in enumerate(p):
            out[i] += v * g
    return out


def normalised(samples, peak=0.85):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def kick(seconds=0.25):
    return tone(110, seconds, "sine", attack=0.001, decay=0.09, glide_to=40, release=0.02)


def snare(seed, seconds=0.18):
    return mixed((highpass(noise(seconds, seed, decay=0.05), 900), 0.8),
                 (tone(190, seconds, "sine", attack=0.001, decay=0.04), 0.4))


def hat(seed, seconds=0.05):
    return highpass(noise(seconds, seed, decay=0.015), 5000)


# -- effects -------------------------------------------------------------------------------

def shoot():
    thump = tone(160, 0.5, "sine", attack=0.002, decay=0.12, glide_to=42, release=0.05)
    whoosh = lowpass(noise(0.6, 1, decay=0.16, attack=0.02),
                     lambda t: 2500.0 * math.exp(-t / 0.2) + 200.0, 2)
    return normalised(mixed((thump, 1.0), (whoosh, 1.4)))


def empty_cannon():
    """A dry double click: the cannon has nothing to fire."""
    track = Track(0.2)
    click = highpass(noise(0.03, 11, decay=0.006, attack=0.0005), 2500)
    knock = tone(140, 0.06, "sine", attack=0.001, decay=0.015)
    track.add(0.0, mixed((click, 1.0), (knock, 0.6)))
    track.add(0.07, mixed((click, 0.7), (knock, 0.4)))
    return track.finish()


def badger_exp():
    pop = lowpass(noise(0.25, 2, decay=0.03), 3000)
    blip = tone(950, 0.2, "sine", attack=0.001, decay=0.045, glide_to=260)
    return normalised(mixed((pop, 1.0), (blip, 0.8)))


def cow_hit_badger():
    """A short synthetic moo: a buzzing tone whose brightness opens and closes like a mouth."""
    n = 0.85
    moo = tone(200, n, "saw", attack=0.06, release=0.25, vibrato=0.012, glide_to=150)

    def mouth(t):
        return 350.0 + 1100.0 * math.sin(math.pi * min(1.0, t / n)) ** 1.5
    voice = lowpass(moo, mouth, 2)
    boing = tone(420, 0.18, "sine", attack=0.001, decay=0.06, glide_to=700)
    return normalised(mixed((voice, 1.0), (boing, 0.25)))


def cow_hit_cow():
    rumble = lowpass(noise(1.5, 3, decay=0.35, attack=0.005), 180, 3)
    body = tone(58, 1.2, "sine", attack=0.003, decay=0.3, glide_to=38)
    crack = highpass(noise(0.2, 4, decay=0.03), 1200)
    boom = mixed((rumble, 3.0), (body, 0.9), (crack, 0.25))
    return normalised([math.tanh(1.8 * v) for v in boom])


def cow_hit_ground():
    thud = tone(95, 0.45, "sine", attack=0.001, decay=0.08, glide_to=45)
    dirt = lowpass(noise(0.35, 5, decay=0.06), 400, 2)
    return normalised(mixed((thud, 1.0), (dirt, 2.0)))


def game_over():
    """Four falling notes, the last one long and wobbling."""
    track = Track(3.4)
    notes = [("D4", 0.0, 0.42), ("C#4", 0.45, 0.42), ("C4", 0.9, 0.42), ("B3", 1.35, 1.9)]
    for k, (note, start, length) in enumerate(notes):
        last = k == len(notes) - 1
        voice = tone(hz(note), length, "saw", attack=0.03, release=0.25 if last else 0.1,
                     vibrato=0.018 if last else 0.004,
                     glide_to=hz(note) * (0.94 if last else 0.99))
        wah = lowpass(voice, lambda t, L=length: 500.0 + 1500.0 * math.sin(
            math.pi * min(1.0, t / L)), 2)
        track.add(start, wah)
    return track.finish()


def bell(freq, seconds, decay):
    partials = [(1.0, 1.0, 1.0), (2.76, 0.45, 0.5), (5.4, 0.25, 0.3), (8.93, 0.12, 0.2)]
    out = [0.0] * int(seconds * RATE)
    for ratio, amp, d in partials:
        p = tone(freq * ratio, seconds, "sine", attack=0.002, decay=decay * d, release=0.05)
        for i, v in enumerate(p):
            out[i] += v * amp
    return out


def wave_appear():
    track = Track(1.5)
    for k, note in enumerate(["E5", "A5", "C#6", "E6"]):
        track.add(k * 0.11, bell(hz(note), 1.1, 0.45))
    return track.finish()


def woohoo():
    track = Track(1.2)
    for k, note in enumerate(["C5", "E5", "G5", "C6", "E6"]):
        track.add(k * 0.085, tone(hz(note), 0.16, "square", attack=0.004, release=0.05,
                                  bright=0.6))
    for note in ("C6", "E6", "G6"):
        track.add(0.43, tone(hz(note), 0.7, "square", attack=0.01, decay=0.3, release=0.2,
                             vibrato=0.006, bright=0.5), 0.6)
    return track.finish()


# -- music ---------------------------------------------------------------------------------

CHORDS = {
    "C": ["C", "E", "G"], "G": ["G", "B", "D"], "Am": ["A", "C", "E"], "F": ["F", "A", "C"],
    "Dm": ["D", "F", "A"], "E": ["E", "G#", "B"],
}


def chord_notes(name, octave):
    notes = CHORDS[name]
    root = NOTE_INDEX[notes[0]]
    out = []
    for n in notes:
        o = octave + (1 if NOTE_INDEX[n] < root else 0)
        out.append("%s%d" % (n, o))
    return out


def title_music():
    """A jaunty farmyard tune in C: melody, oom-pah bass, off-beat chords and light drums;
    eight bars at 96 beats a minute, 20 seconds, made to loop."""
    beat = 60.0 / 96
    bars = ["C", "G", "Am", "F", "C", "F", "G", "C"]
    melody = [
        [("E4", 1), ("G4", .5), ("E4", .5), ("C4", 1), ("G3", 1)],
        [("D4", 1), ("F4", .5), ("D4", .5), ("B3", 1), ("G3", 1)],
        [("C4", .5), ("E4", .5), ("A4", 1), ("G4", .5), ("E4", .5), ("C4", 1)],
        [("F4", 1), ("A4", 1), ("G4", 1), ("F4", .5), ("E4", .5)],
        [("E4", 1), ("G4", .5), ("C5", .5), ("B4", .5), ("A4", .5), ("G4", 1)],
        [("A4", 1), ("F4", .5), ("A4", .5), ("C5", 1), ("A4", 1)],
        [("G4", .5), ("F4", .5), ("E4", .5), ("D4", .5), ("B3", 1), ("D4", 1)],
        [("C4", 1.5), ("G3", .5), ("C4", 2)],
    ]
    track = Track(len(bars) * 4 * beat, loop=True)
    for b, (chord, phrase) in enumerate(zip(bars, melody)):
        t0 = b * 4 * beat
        t = t0
        for note, length in phrase:
            track.add(t, tone(hz(note) * 2, length * beat * 0.92, "square", attack=0.01,
                              decay=0.6, release=0.06, vibrato=0.004, bright=0.55), 0.32)
            t += length * beat
        root, third, fifth = chord_notes(chord, 2)
        for k, note in enumerate((root, fifth, root, fifth)):
            track.add(t0 + k * beat, tone(hz(note), beat * 0.8, "triangle", attack=0.005,
                                          decay=0.35, release=0.05), 0.5)
        for k in range(4):
            for note in chord_notes(chord, 4):
                track.add(t0 + (k + 0.5) * beat, tone(hz(note), beat * 0.3, "square",
                                                      attack=0.003, decay=0.06,
                                                      release=0.03, bright=0.4), 0.07)
        for k in range(4):
            if k % 2 == 0:
                track.add(t0 + k * beat, kick(), 0.55)
            else:
                track.add(t0 + k * beat, snare(100 + b * 4 + k), 0.22)
            track.add(t0 + (k + 0.5) * beat, hat(200 + b * 4 + k), 0.12)
    return track.finish()


def game_music():
    """A driving tune in A minor: arpeggiated lead, eighth-note bass and a steady beat; twelve
    bars at 140 beats a minute, about 20.6 seconds, made to loop."""
    beat = 60.0 / 140
    bars = ["Am", "F", "C", "G", "Am", "F", "G", "E", "F", "G", "Am", "E"]
    patterns = [[0, 1, 2, 3, 2, 1, 2, 1], [0, 2, 3, 2, 1, 2, 0, 1], [3, 2, 1, 0, 1, 2, 3, 2]]
    track = Track(len(bars) * 4 * beat, loop=True)
    for b, chord in enumerate(bars):
        t0 = b * 4 * beat
        tones = chord_notes(chord, 4)
        tones.append(tones[0][:-1] + str(int(tones[0][-1]) + 1))
        pattern = patterns[b % len(patterns)] if b % 4 != 3 else [0, 0, 1, 1, 2, 2, 3, 3]
        for k, degree in enumerate(pattern):
            track.add(t0 + k * beat / 2, tone(hz(tones[degree]), beat * 0.45, "square",
                                              attack=0.004, decay=0.25, release=0.03,
                                              bright=0.7), 0.22)
        root = chord_notes(chord, 2)[0]
        for k in range(8):
            f = hz(root) * (2 if k % 4 == 3 else 1)
            track.add(t0 + k * beat / 2, tone(f, beat * 0.42, "saw", attack=0.003, decay=0.2,
                                              release=0.03), 0.35)
        for k in range(4):
            track.add(t0 + k * beat, kick(), 0.6)
            if k % 2 == 1:
                track.add(t0 + k * beat, snare(300 + b * 4 + k), 0.3)
            track.add(t0 + (k + 0.5) * beat, hat(400 + b * 4 + k), 0.14)
        # A long pad of the chord under it all.
        for note in chord_notes(chord, 3):
            track.add(t0, lowpass(tone(hz(note), 4 * beat, "saw", attack=0.2, release=0.3),
                                  900), 0.05)
    return track.finish()


SOUNDS = [
    ("SHOOT", shoot, "a thump and a whoosh", 3),
    ("EMPTY_CANNON", empty_cannon, "a dry double click", 3),
    ("BADGER_EXP", badger_exp, "a pop", 3),
    ("COW_HIT_BADGER", cow_hit_badger, "a synthetic moo", 3),
    ("COW_HIT_COW", cow_hit_cow, "a boom", 3),
    ("COW_HIT_GROUND", cow_hit_ground, "a thud", 3),
    ("GAME_OVER", game_over, "four falling notes", 3),
    ("WAVE_APPEAR", wave_appear, "a rising chime", 3),
    ("WOOHOO", woohoo, "a happy rising arpeggio", 3),
    ("TITLE_MUSIC", title_music, "title music, 20 s loop", 2),
    ("GAME_MUSIC", game_music, "game music, 20.6 s loop", 2),
]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                      for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "sounds")
    os.makedirs(out, exist_ok=True)
    sox = shutil.which("sox")
    if not sox:
        raise SystemExit("make_sounds: sox is needed for the Ogg Vorbis files")
    # Names given after the folder make only those sounds.
    only = {name.upper() for name in sys.argv[2:]}
    for name, make, _, quality in SOUNDS:
        if only and name not in only:
            continue
        wav = os.path.join(out, name.lower() + ".wav")
        write_wav(wav, make())
        subprocess.run([sox, "-R", wav, "-C", str(quality), os.path.join(out, name.lower() +
                                                                           ".ogg")],
                       check=True)


if __name__ == "__main__":
    main()
