"""The background tune in F major at 90 bpm: 24 bars that loop without a seam.

Every note is written into a circular buffer exactly one loop long, so the tails of the last
bar ring on into the first and the reverb wraps too; playing the file end-to-start is continuous.
"""
import numpy as np

import dsp
import voice
from dsp import midi_to_hz

BPM = 90
BEAT = 60.0 / BPM
BAR_BEATS = 4
CHORDS = ["F", "Dm", "Bb", "C",                              # intro
          "F", "Am", "Bb", "C", "F", "Dm", "Gm", "C",        # verse
          "Bb", "C", "Am", "Dm", "Gm", "C", "F", "F",        # chorus
          "Dm", "Bb", "Gm", "C"]                             # turnaround into the intro
LOOP_SAMPLES = dsp.samples(len(CHORDS) * BAR_BEATS * BEAT)

# Chord tones from the root in the marimba's middle octave.
CHORD_TONES = {"F": [65, 69, 72], "Dm": [62, 65, 69], "Bb": [58, 62, 65], "C": [60, 64, 67],
               "Am": [57, 60, 64], "Gm": [55, 58, 62]}

# Tune per bar: (MIDI note or None for a rest, beats, sung syllable).
INTRO = [[(77, 1.5), (76, 0.5), (72, 2)], [(74, 1.5), (72, 0.5), (69, 2)],
         [(70, 1.5), (72, 0.5), (74, 2)], [(72, 3), (None, 1)]]
TURNAROUND = [[(74, 1.5), (72, 0.5), (69, 2)], [(70, 1.5), (74, 0.5), (77, 2)],
              [(74, 1.5), (70, 0.5), (67, 2)], [(72, 2), (76, 1), (79, 1)]]
SUNG = [
    # Little drops of oil / floating on the water / round and round they glide along /
    # shining in the sun.
    [(69, 1, "lit"), (72, 1, "tull"), (77, 1.5, "drops"), (76, 0.5, "of")],
    [(76, 3, "oil"), (None, 1, "")],
    [(74, 1, "flow"), (77, 1, "ting"), (74, 1, "on"), (70, 1, "the")],
    [(72, 1, "wah"), (76, 1, "ter"), (None, 2, "")],
    [(69, 1, "round"), (72, 1, "and"), (77, 1.5, "round"), (76, 0.5, "they")],
    [(74, 2, "glide"), (72, 1, "uh"), (69, 1, "long")],
    [(70, 1, "shy"), (74, 1, "ning"), (72, 1, "in"), (70, 1, "the")],
    [(67, 3, "sun"), (None, 1, "")],
    # Two little drops meet and then they become one / bigger than before / oil upon the pool.
    [(74, 1.5, "two"), (74, 0.5, "lit"), (77, 1, "tull"), (74, 1, "drops")],
    [(76, 2, "meet"), (72, 1, "and"), (76, 1, "then")],
    [(76, 1, "they"), (72, 1, "bee"), (69, 2, "come")],
    [(74, 3, "one"), (None, 1, "")],
    [(70, 1, "big"), (74, 1, "guh"), (79, 1, "than"), (77, 1, "bee")],
    [(76, 3, "for"), (None, 1, "")],
    [(77, 1.5, "oil"), (76, 0.5, "uh"), (74, 1, "pon"), (72, 1, "the")],
    [(69, 3, "pool"), (None, 1, "")],
]
TUNE = [[(n, b, "") for n, b in bar] for bar in INTRO] + SUNG + [[(n, b, "") for n, b in bar] for bar in TURNAROUND]
VOICE_OCTAVE_DOWN = 12


def bar_start(bar):
    return dsp.samples(bar * BAR_BEATS * BEAT)


def beat_sample(bar, beat):
    return dsp.samples((bar * BAR_BEATS + beat) * BEAT)


def tune_notes():
    """(start sample, MIDI note, beats, syllable) of every note of the tune."""
    notes = []
    for bar, content in enumerate(TUNE):
        beat = 0.0
        for note, beats, syllable in content:
            if note is not None:
                notes.append((beat_sample(bar, beat), note, beats, syllable))
            beat += beats
    return notes


def track():
    return np.zeros(LOOP_SAMPLES)


def melody_track():
    out = track()
    for start, note, beats, _ in tune_notes():
        tone = dsp.mallet(midi_to_hz(note), max(beats * BEAT, 0.6) + 0.8, decay=0.55, brightness=1.1)
        dsp.mix_at(out, tone, start, wrap=True)
    return out


def arpeggio_track():
    """Eighth notes over the chord: root, fifth, octave, tenth and back; first beats lean."""
    out = track()
    pattern = [0, 2, 3, 4, 3, 2, 1, 2]
    for bar, chord in enumerate(CHORDS):
        root, third, fifth = CHORD_TONES[chord]
        tones = [root, third, fifth, root + 12, third + 12]
        singing = 4 <= bar < 20
        for step, index in enumerate(pattern):
            accent = 1.0 if step % 4 == 0 else 0.7
            tone = dsp.mallet(midi_to_hz(tones[index]), 0.9, decay=0.3, brightness=0.8)
            dsp.mix_at(out, tone * accent * (0.6 if singing else 0.85), beat_sample(bar, step / 2), wrap=True)
    return out


def pad_track(rng, octave_shift):
    """Soft held chords that overlap into the next bar."""
    out = track()
    length = BAR_BEATS * BEAT + 0.8
    for bar, chord in enumerate(CHORDS):
        voices = [n - 12 + octave_shift for n in CHORD_TONES[chord]]
        pad = sum(dsp.soft_saw(midi_to_hz(n), length, harmonics=7, rng=rng) for n in voices)
        dsp.mix_at(out, pad * dsp.swell(length, 0.6, 1.2), bar_start(bar), wrap=True)
    return dsp.band_filter(out, 90.0, 1800.0)


def bass_track():
    out = track()
    for bar, chord in enumerate(CHORDS):
        root, _, fifth = CHORD_TONES[chord]
        for beat, note in ((0, root - 24), (2, fifth - 24 if fifth - 24 >= 36 else fifth - 12)):
            length = 2 * BEAT + 0.3
            tone = dsp.partials(midi_to_hz(note), length, [1.0, 2.0, 3.0], [1.0, 0.25, 0.08],
                                [0.9, 0.4, 0.2], attack=0.012)
            dsp.mix_at(out, dsp.fade_edges(tone, 0.0, 0.25), beat_sample(bar, beat), wrap=True)
    return out


def percussion_track(rng):
    """A shaker on the eighths, a soft low drum on one and three, a water drop on four."""
    out = track()
    for bar in range(len(CHORDS)):
        for step in range(8):
            hit = dsp.band_filter(dsp.noise(0.08, rng), 2000.0, 5500.0) * dsp.attack_decay(0.08, 0.004, 0.018)
            dsp.mix_at(out, hit * (0.12 if step % 2 else 0.07), beat_sample(bar, step / 2), wrap=True)
        for beat, level in ((0, 1.0), (2, 0.6)):
            t = dsp.time_axis(0.35)
            drum = np.sin(dsp.sweep_phase(55.0 + 60.0 * np.exp(-t / 0.03))) * dsp.attack_decay(0.35, 0.003, 0.09)
            dsp.mix_at(out, 0.5 * level * drum, beat_sample(bar, beat), wrap=True)
        drop = dsp.bubble(700.0 if bar % 2 else 820.0, 0.2, rise=1.2, decay=0.03)
        dsp.mix_at(out, 0.18 * drop, beat_sample(bar, 3.5), wrap=True)
    return out


def vocal_track():
    out = track()
    for start, note, beats, syllable in tune_notes():
        if syllable:
            sung = voice.sing(syllable, note - VOICE_OCTAVE_DOWN, beats * BEAT * 0.92)
            dsp.mix_at(out, sung, start, wrap=True)
    return out


def stereo_reverb(x, impulse, wet):
    return x + wet * dsp.convolve(x, impulse, circular=True)


def render(with_voice):
    """The whole loop as (LOOP_SAMPLES, 2) floats peaking at the ceiling."""
    rng = np.random.default_rng(90)
    impulse = dsp.reverb_impulse(2.5, 0.6, rng, low=150.0, high=4500.0, stereo=True)
    melody_level = 0.2 if with_voice else 0.5
    mix = (dsp.pan(melody_level * melody_track(), 0.15)
           + dsp.pan(0.45 * arpeggio_track(), -0.35)
           + dsp.pan(0.07 * pad_track(rng, 0), -0.6)
           + dsp.pan(0.07 * pad_track(rng, 12), 0.6)
           + dsp.pan(0.35 * bass_track(), 0.0)
           + dsp.pan(percussion_track(rng), 0.25))
    if with_voice:
        mix += dsp.pan(2.0 * vocal_track(), 0.0)
    mix = stereo_reverb(mix, impulse, 0.3)
    return dsp.normalize_peak(mix)
