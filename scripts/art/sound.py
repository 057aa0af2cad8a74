"""Mixes the statements of a `sound` block and writes them as a mono WAV file."""

import io
import random
import re
import struct
import wave

from .source import ArtError, run
from .voices import RATE, VOICES

SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
PEAK = 0.85


def _frequency(text):
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", text)
    if not note:
        return float(text)
    return 440 * 2 ** ((SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]]) / 12 + int(note[3]) - 4)


class _Mix:
    def __init__(self):
        self.samples = []
        self.beat = 1.0
        self.loop_beats = None
        self.volume = 1.0

    def run_all(self, statements):
        for statement in statements:
            action = self.play if statement.word in VOICES else getattr(self, "do_" + statement.word, None)
            if action is None:
                raise ArtError(f"{statement.place}: unknown statement '{statement.word}'")
            run(statement, action)

    def add(self, samples, start, gain):
        end = start + len(samples)
        self.samples += [0.0] * (end - len(self.samples))
        self.samples[start:end] = [old + new * gain for old, new in zip(self.samples[start:end], samples)]

    def do_use(self, statement):
        self.run_all(statement.children)

    def do_tempo(self, statement):
        self.beat = 60 / float(statement.args[0])

    def do_loop(self, statement):
        self.loop_beats = float(statement.args[0])

    def do_volume(self, statement):
        self.volume = float(statement.args[0])

    def do_echo(self, statement):
        dry, delay, gain = list(self.samples), int(float(statement.args[0]) * RATE), float(statement.args[1])
        for bounce in (1, 2):
            self.add(dry, delay * bounce, gain**bounce)

    def play(self, statement):
        """Notes one after another, each PITCH[>PITCH][:BEATS]; `-` is a rest."""
        chance = random.Random(repr(statement))
        time = statement.number("at", 0)
        for note in statement.args * int(statement.number("repeat", 1)):
            pitch, _, beats = note.partition(":")
            beats = float(beats) if beats else statement.number("each", 1)
            if pitch != "-":
                ends = [_frequency(end) for end in pitch.split(">")]
                samples = VOICES[statement.word]((ends[0], ends[-1]), beats * self.beat)
                start = time + chance.random() * statement.number("jitter", 0)
                self.add(samples, int(start * self.beat * RATE), statement.number("gain", 1))
            time += beats

    def finished(self):
        """What rings past the end of a loop is folded onto its start, so that the seam is not heard."""
        if self.loop_beats is None:
            return self.samples
        count = int(self.loop_beats * self.beat * RATE)
        whole, self.samples = self.samples, [0.0] * count
        for start in range(0, len(whole), count):
            self.add(whole[start : start + count], 0, 1)
        return self.samples


def encode(statements):
    mix = _Mix()
    mix.run_all(statements)
    samples = mix.finished()
    gain = 32767 * PEAK * min(mix.volume, 1) / (max(map(abs, samples), default=0) or 1)
    result = io.BytesIO()
    with wave.open(result, "wb") as file:
        file.setparams((1, 2, RATE, len(samples), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(int(sample * gain) for sample in samples)))
    return result.getvalue()
