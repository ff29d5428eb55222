"""The game's and the interface's sound effects: bubbles, plops, swirls and chimes."""
import numpy as np

import dsp
from dsp import bubble, chime, mallet, midi_to_hz, sequence

ROOM_SEED = 7


def room(x, wet=0.18, duration=0.6, decay=0.18):
    """A small tiled room around every effect, so they sit in one place."""
    impulse = dsp.reverb_impulse(duration, decay, np.random.default_rng(ROOM_SEED), high=4500.0)
    return dsp.add_reverb(x, impulse, wet)


def water_tick(duration, rng, high=4000.0):
    """The soft broadband touch of a drop meeting water."""
    n = dsp.noise(duration, rng) * dsp.attack_decay(duration, 0.0005, duration / 5)
    return dsp.band_filter(n, 300.0, high)


def layer(*sounds):
    """Sounds that start together, of any lengths."""
    return sequence([(0.0, s) for s in sounds])


def arpeggio(notes, step, voice, **kwargs):
    return sequence([(i * step, voice(midi_to_hz(n), **kwargs)) for i, n in enumerate(notes)])


# --- game sounds ------------------------------------------------------------

def burst():
    rng = np.random.default_rng(11)
    pop = layer(bubble(520.0, 0.25, rise=2.2, decay=0.03), 0.5 * bubble(880.0, 0.2, rise=1.2, decay=0.02))
    sparkle = [(0.03 + 0.035 * i, 0.22 * chime(f, 0.35, decay=0.09))
               for i, f in enumerate(rng.uniform(2200, 3600, 5))]
    return room(sequence([(0.0, pop), (0.0, 0.6 * water_tick(0.03, rng, 5500.0))] + sparkle))


def merge_gulp():
    rng = np.random.default_rng(12)
    gulp = sequence([(0.0, bubble(190.0, 0.3, rise=0.7, decay=0.06)),
                     (0.07, 0.8 * bubble(250.0, 0.3, rise=0.9, decay=0.05)),
                     (0.0, 0.3 * water_tick(0.04, rng, 1800.0))])
    return room(dsp.band_filter(gulp, 80.0, 2500.0))


def merge_almighty():
    rng = np.random.default_rng(13)
    gulp = merge_gulp()
    shimmer = arpeggio([79, 83, 86, 91], 0.06, chime, duration=0.7, decay=0.25, brightness=0.7)
    tail = sequence([(0.12 + 0.05 * i, 0.5 * bubble(f, 0.2, rise=1.0, decay=0.03))
                     for i, f in enumerate(rng.uniform(500, 900, 4))])
    return room(sequence([(0.0, gulp), (0.05, 0.45 * shimmer), (0.0, tail)]))


def cant_combine():
    rng = np.random.default_rng(14)
    t = dsp.time_axis(0.3)
    freq = 170.0 * (1.0 - 0.35 * np.minimum(t / 0.08, 1.0))
    body = np.sin(dsp.sweep_phase(freq)) * dsp.attack_decay(0.3, 0.002, 0.06)
    knock = dsp.band_filter(water_tick(0.05, rng), 100.0, 900.0)
    hollow = 0.35 * dsp.partials(330.0, 0.3, [1.0, 2.3], [1.0, 0.4], [0.04, 0.02])
    return room(dsp.band_filter(layer(body, 0.6 * knock, hollow), 60.0, 1500.0), wet=0.1)


def score_add():
    ding = chime(midi_to_hz(91), 0.4, decay=0.12, brightness=0.6)
    return room(layer(ding, 0.3 * bubble(1300.0, 0.1, rise=0.6, decay=0.015)))


def level_up():
    line = arpeggio([72, 76, 79, 84], 0.09, mallet, duration=0.8, decay=0.35)
    top = 0.5 * sequence([(0.36, chime(midi_to_hz(n), 1.0, decay=0.4, brightness=0.6)) for n in (84, 88, 91)])
    lift = 0.4 * bubble(400.0, 0.3, rise=2.0, decay=0.05)
    return room(sequence([(0.0, lift), (0.02, line), (0.0, top)]), wet=0.25)


def new_record():
    line = arpeggio([67, 72, 76, 79, 84], 0.08, mallet, duration=0.8, decay=0.35)
    chord = sequence([(0.42 + 0.02 * i, 0.45 * chime(midi_to_hz(n), 1.4, decay=0.5, brightness=0.7))
                      for i, n in enumerate((79, 84, 88, 91))])
    rng = np.random.default_rng(15)
    fizz = sequence([(0.45 + 0.06 * i, 0.25 * bubble(f, 0.15, rise=1.5, decay=0.02))
                     for i, f in enumerate(rng.uniform(700, 1400, 8))])
    return room(sequence([(0.0, line), (0.0, chord), (0.0, fizz)]), wet=0.25)


def ending():
    """A short fanfare: four chords of mallets over a swelling pad, closing on shimmer."""
    rng = np.random.default_rng(16)
    beat = 0.32
    phrases = [  # (start beat, melody notes, chord)
        (0, [72, 76, 79], [60, 64, 67]),
        (3, [77, 81, 84], [65, 69, 72]),
        (6, [79, 83, 86], [67, 71, 74]),
        (9, [84], [60, 64, 67, 72]),
    ]
    parts = []
    for start, melody, chord in phrases:
        for i, n in enumerate(melody):
            parts.append((beat * (start + i), 0.8 * mallet(midi_to_hz(n), 1.2, decay=0.45)))
        length = beat * 3 + (2.6 if start == 9 else 0.3)
        pad = sum(dsp.soft_saw(midi_to_hz(n), length, harmonics=6, rng=rng) for n in chord)
        parts.append((beat * start, 0.12 * pad * dsp.swell(length, 0.15, 0.35 if start < 9 else 1.8)))
    for i, n in enumerate((84, 88, 91, 96, 91, 96)):
        parts.append((beat * 9 + 0.1 + 0.12 * i, 0.35 * chime(midi_to_hz(n), 1.8, decay=0.6, brightness=0.6)))
    parts += [(beat * 9 + 0.2 + 0.1 * i, 0.2 * bubble(f, 0.2, rise=1.5, decay=0.03))
              for i, f in enumerate(rng.uniform(600, 1200, 10))]
    return room(sequence(parts), wet=0.3, duration=1.5, decay=0.4)


def title_call(voice):
    """The game's name, spoken brightly over a rising bubble and chord."""
    rng = np.random.default_rng(17)
    chord = sequence([(0.05 * i, 0.35 * chime(midi_to_hz(n), 1.6, decay=0.5, brightness=0.5))
                      for i, n in enumerate((72, 76, 79, 84))])
    rise = sequence([(0.03 * i, 0.3 * bubble(f, 0.15, rise=1.5, decay=0.02))
                     for i, f in enumerate(np.sort(rng.uniform(300, 1200, 8)))])
    return room(sequence([(0.0, rise), (0.2, chord), (0.12, voice)]), wet=0.22)


def title_flash():
    rng = np.random.default_rng(18)
    duration = 1.0
    t = dsp.time_axis(duration)
    centers = 500.0 * 2 ** (3.0 * np.minimum(t / 0.6, 1.0))
    whoosh = dsp.moving_band(dsp.noise(duration, rng), centers, q=2.0)
    whoosh *= dsp.attack_decay(duration, 0.35, 0.2)
    glint = sequence([(0.3 + 0.04 * i, 0.25 * chime(midi_to_hz(n), 0.6, decay=0.2, brightness=0.5))
                      for i, n in enumerate((84, 88, 91, 96))])
    return room(layer(0.6 * whoosh, glint), wet=0.25)


# Five swirls of water: the sweep of the churned band, its wobble, and the bubbles it stirs up.
STIR_SHAPES = [
    dict(duration=0.7, low=350.0, high=1100.0, wobble_hz=3.0, wobble=0.25, bubbles=6, pitch=(300, 700)),
    dict(duration=0.8, low=900.0, high=400.0, wobble_hz=5.0, wobble=0.2, bubbles=9, pitch=(450, 900)),
    dict(duration=0.9, low=500.0, high=500.0, wobble_hz=2.0, wobble=0.45, bubbles=4, pitch=(250, 500)),
    dict(duration=0.6, low=300.0, high=1600.0, wobble_hz=7.0, wobble=0.15, bubbles=12, pitch=(600, 1200)),
    dict(duration=1.0, low=1200.0, high=600.0, wobble_hz=1.5, wobble=0.35, bubbles=7, pitch=(350, 800)),
]


def stir(index):
    shape = STIR_SHAPES[index]
    rng = np.random.default_rng(20 + index)
    duration = shape["duration"]
    t = dsp.time_axis(duration)
    sweep = shape["low"] * (shape["high"] / shape["low"]) ** (t / duration)
    centers = sweep * (1.0 + shape["wobble"] * np.sin(2 * np.pi * shape["wobble_hz"] * t))
    swirl = dsp.moving_band(dsp.noise(duration, rng), centers, q=4.0)
    swirl *= dsp.swell(duration, duration * 0.3, duration * 0.6)
    starts = np.sort(rng.uniform(0.05, duration * 0.8, shape["bubbles"]))
    pops = sequence([(s, 0.35 * bubble(f, 0.15, rise=rng.uniform(0.8, 2.0), decay=rng.uniform(0.015, 0.03)))
                     for s, f in zip(starts, rng.uniform(*shape["pitch"], shape["bubbles"]))])
    return room(dsp.band_filter(sequence([(0.0, swirl), (0.0, pops)]), 120.0, 3500.0), wet=0.2)


# --- interface sounds -------------------------------------------------------

def ui_decide():
    return room(sequence([(0.0, 0.8 * chime(midi_to_hz(81), 0.25, decay=0.06, brightness=0.4)),
                          (0.06, chime(midi_to_hz(88), 0.35, decay=0.1, brightness=0.4)),
                          (0.0, 0.4 * bubble(700.0, 0.08, rise=1.0, decay=0.012))]), wet=0.12)


def ui_cancel():
    return room(sequence([(0.0, mallet(midi_to_hz(76), 0.25, decay=0.07)),
                          (0.07, 0.9 * mallet(midi_to_hz(69), 0.3, decay=0.09))]), wet=0.12)


def ui_cursor():
    return room(0.6 * bubble(1100.0, 0.07, rise=0.5, decay=0.01), wet=0.08)


def ui_click():
    rng = np.random.default_rng(31)
    return room(layer(mallet(midi_to_hz(84), 0.12, decay=0.025), 0.3 * water_tick(0.015, rng, 3000.0)), wet=0.08)


def ui_pause():
    return room(sequence([(0.0, bubble(420.0, 0.2, rise=0.6, decay=0.04)),
                          (0.11, 0.8 * bubble(320.0, 0.25, rise=0.5, decay=0.05))]), wet=0.15)


def ui_tips():
    return room(sequence([(0.0, chime(midi_to_hz(84), 0.6, decay=0.25, brightness=0.5)),
                          (0.12, chime(midi_to_hz(91), 0.8, decay=0.3, brightness=0.5))]), wet=0.25)


def ui_beep():
    tone = dsp.partials(midi_to_hz(81), 0.2, [1.0, 2.0], [1.0, 0.15], [1.0, 1.0], attack=0.008)
    return room(tone * dsp.swell(0.2, 0.01, 0.06), wet=0.1)


def ui_disp_capture():
    rng = np.random.default_rng(32)
    shutter = sequence([(0.0, water_tick(0.03, rng, 4000.0)), (0.07, 0.7 * water_tick(0.03, rng, 3000.0))])
    return room(sequence([(0.0, 0.7 * shutter), (0.02, 0.6 * bubble(600.0, 0.25, rise=1.5, decay=0.04))]), wet=0.15)


def game_sounds(title_voice):
    """Every game sound by its file name under Sound/."""
    sounds = {
        "TitleCall": title_call(title_voice),
        "TitleFlash": title_flash(),
        "NewRecord": new_record(),
        "Burst": burst(),
        "CantCombine": cant_combine(),
        "ScoreAdd": score_add(),
        "LevelUp": level_up(),
        "Bubble": merge_gulp(),
        "Bubble_Almighty": merge_almighty(),
        "Ending": ending(),
    }
    for i in range(len(STIR_SHAPES)):
        sounds[f"Stir/Stir_{i}"] = stir(i)
    return sounds


def interface_sounds():
    return {
        "Decide": ui_decide(),
        "Cancel": ui_cancel(),
        "Cursor": ui_cursor(),
        "Click": ui_click(),
        "Pause": ui_pause(),
        "Tips": ui_tips(),
        "Beep": ui_beep(),
        "DispCapture": ui_disp_capture(),
    }


# Quieter than the game's sounds: ticks and clicks that happen often; the stirs run under play.
LOUDNESS_OFFSETS_DB = {"Cursor": -6.0, "Click": -4.0, "ScoreAdd": -4.0,
                       **{f"Stir/Stir_{i}": -3.0 for i in range(len(STIR_SHAPES))}}
