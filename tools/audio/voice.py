"""A sung and a spoken voice from espeak-ng, tuned and timed with sox."""
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp

VOICE = "en+f3"


def _espeak(text, path, pitch="+0%", pitch_range="0%", speed=90):
    ssml = f'<speak><prosody pitch="{pitch}" range="{pitch_range}">{text}</prosody></speak>'
    subprocess.run(["espeak-ng", "-m", "-v", VOICE, "-s", str(speed), "-w", str(path), ssml],
                   check=True, capture_output=True)


def _sox(source, target, *effects):
    # No dither and fixed random numbers, so that a run gives the same bytes again.
    subprocess.run(["sox", "-D", "-R", str(source), "-r", str(dsp.SAMPLE_RATE), "-b", "16", str(target), *effects],
                   check=True, capture_output=True)


def _trim_silence(x, threshold=0.01):
    loud = np.nonzero(np.abs(x) > threshold)[0]
    return x[loud[0]:loud[-1] + 1] if len(loud) else x


def median_pitch(x, rate):
    """Median fundamental of the voiced frames (autocorrelation), or None when nothing is voiced."""
    frame, hop = int(0.03 * rate), int(0.01 * rate)
    lowest_lag, highest_lag = int(rate / 700), int(rate / 70)
    found = []
    for start in range(0, len(x) - frame, hop):
        segment = x[start:start + frame] * np.hanning(frame)
        if np.sqrt(np.mean(segment ** 2)) < 0.02:
            continue
        corr = np.correlate(segment, segment, "full")[frame - 1:]
        lag = lowest_lag + int(np.argmax(corr[lowest_lag:highest_lag]))
        if corr[lag] > 0.4 * corr[0]:
            # The parabola through the peak and its neighbours finds the lag between samples.
            before, peak, after = corr[lag - 1], corr[lag], corr[lag + 1]
            found.append(rate / (lag + 0.5 * (before - after) / (before - 2 * peak + after)))
    return float(np.median(found)) if found else None


def vibrato(x, depth_semitones=0.25, rate_hz=5.2, onset=0.25):
    """Gentle pitch wobble that grows in after `onset`, as a held sung note does."""
    t = np.arange(len(x)) / dsp.SAMPLE_RATE
    grow = np.clip((t - onset) / 0.3, 0.0, 1.0)
    depth = (2 ** (depth_semitones / 12) - 1) / (2 * np.pi * rate_hz)
    warped = t + grow * depth * np.sin(2 * np.pi * rate_hz * t)
    return np.interp(warped, t, x)


def sing(syllable, note, duration):
    """One syllable held on MIDI `note` for about `duration` seconds."""
    target = dsp.midi_to_hz(note)
    with tempfile.TemporaryDirectory() as work:
        raw, tuned = Path(work) / "raw.wav", Path(work) / "tuned.wav"
        _espeak(syllable, raw, pitch=f"{target:.0f}Hz", speed=80 if duration > 0.8 else 110)
        x, rate = dsp.read_wav(raw)
        x = _trim_silence(x)
        heard = median_pitch(x, rate) or target
        cents = 1200 * np.log2(target / heard)
        tempo = np.clip(len(x) / rate / duration, 0.35, 2.5)
        trimmed = Path(work) / "trimmed.wav"
        dsp.write_wav(trimmed, x, rate)
        _sox(trimmed, tuned, "pitch", f"{cents:.1f}", "tempo", "-s", f"{tempo:.4f}")
        y, _ = dsp.read_wav(tuned)
    return dsp.fade_edges(vibrato(y), 0.01, min(0.08, len(y) / dsp.SAMPLE_RATE / 3))


def say(text, pitch="+40%"):
    """Spoken text with its natural intonation."""
    with tempfile.TemporaryDirectory() as work:
        raw, resampled = Path(work) / "raw.wav", Path(work) / "out.wav"
        _espeak(text, raw, pitch=pitch, pitch_range="120%", speed=140)
        _sox(raw, resampled)
        y, _ = dsp.read_wav(resampled)
    return dsp.fade_edges(_trim_silence(y), 0.005, 0.05)

