"""Small synthesis kit: oscillators, envelopes, FFT filters, reverb, levels and WAV output.

Everything works on float64 numpy arrays at SAMPLE_RATE; mono is 1-D, stereo is (n, 2).
"""
import wave

import numpy as np

SAMPLE_RATE = 44100


def seconds(n):
    return n / SAMPLE_RATE


def samples(duration):
    return int(round(duration * SAMPLE_RATE))


def time_axis(duration):
    return np.arange(samples(duration)) / SAMPLE_RATE


def midi_to_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


# --- envelopes --------------------------------------------------------------

def attack_decay(duration, attack, decay):
    """Linear attack of `attack` seconds, then exponential decay with time constant `decay`."""
    t = time_axis(duration)
    rise = np.clip(t / max(attack, 1e-4), 0.0, 1.0)
    fall = np.exp(-np.maximum(t - attack, 0.0) / decay)
    return rise * fall


def fade_edges(x, fade_in, fade_out):
    """Raised-cosine fades so that every rendered sound starts and ends at zero."""
    y = np.array(x, dtype=float)
    n_in, n_out = min(samples(fade_in), len(y)), min(samples(fade_out), len(y))
    if n_in:
        y[:n_in] *= (0.5 - 0.5 * np.cos(np.linspace(0, np.pi, n_in))).reshape(-1, *[1] * (y.ndim - 1))
    if n_out:
        y[-n_out:] *= (0.5 + 0.5 * np.cos(np.linspace(0, np.pi, n_out))).reshape(-1, *[1] * (y.ndim - 1))
    return y


def swell(duration, attack, release):
    """A pad envelope: smooth rise, sustain, smooth release inside `duration`."""
    return fade_edges(np.ones(samples(duration)), attack, release)


# --- oscillators ------------------------------------------------------------

def sweep_phase(freq):
    """Phase of an oscillator whose frequency (Hz per sample, array) varies over time."""
    return 2.0 * np.pi * np.cumsum(freq) / SAMPLE_RATE


def bubble(f0, duration, rise=1.5, decay=0.05, attack=0.002):
    """A resonating air bubble: a sine whose pitch rises as it dies away."""
    t = time_axis(duration)
    freq = f0 * (1.0 + rise * np.minimum(t, 4 * decay) / (4 * decay))
    return np.sin(sweep_phase(freq)) * attack_decay(duration, attack, decay)


def partials(freq, duration, ratios, amps, decays, attack=0.002):
    """A struck tone: inharmonic partials, each with its own decay."""
    t = time_axis(duration)
    out = np.zeros_like(t)
    for ratio, amp, decay in zip(ratios, amps, decays):
        f = freq * ratio
        if f < SAMPLE_RATE / 2.5:
            out += amp * np.sin(2 * np.pi * f * t) * attack_decay(duration, attack, decay)
    return out


def mallet(freq, duration, decay=0.5, brightness=1.0):
    """Marimba-like bar: fundamental with the bar's tuned 4th and 10th partials, soft attack."""
    tone = partials(freq, duration, [1.0, 3.93, 9.2],
                    [1.0, 0.28 * brightness, 0.07 * brightness],
                    [decay, decay * 0.3, decay * 0.12], attack=0.003)
    return fade_edges(tone, 0.0, min(0.03, duration / 4))


def chime(freq, duration, decay=0.6, brightness=1.0):
    """Small glass bell: bell-like partial ratios, gentle strike."""
    tone = partials(freq, duration, [1.0, 2.0, 2.76, 5.4],
                    [1.0, 0.25 * brightness, 0.3 * brightness, 0.08 * brightness],
                    [decay, decay * 0.6, decay * 0.4, decay * 0.2], attack=0.002)
    return fade_edges(tone, 0.0, min(0.03, duration / 4))


def soft_saw(freq, duration, harmonics=8, detune_cents=6.0, rng=None):
    """Warm pad voice: two slightly detuned band-limited saws with random phases."""
    t = time_axis(duration)
    rng = rng or np.random.default_rng(0)
    out = np.zeros_like(t)
    for cents in (-detune_cents, detune_cents):
        f = freq * 2 ** (cents / 1200)
        for k in range(1, harmonics + 1):
            if f * k >= 5000:
                break
            out += np.sin(2 * np.pi * f * k * t + rng.uniform(0, 2 * np.pi)) / k ** 1.4
    return out / 2


# --- noise and filters ------------------------------------------------------

def band_gain(freqs, low, high, slope=1.5):
    """Smooth band-pass magnitude: Butterworth-like skirts without phase concerns."""
    g = np.ones_like(freqs)
    if low > 0:
        g /= np.sqrt(1 + (low / np.maximum(freqs, 1e-3)) ** (2 * slope))
    if high:
        g /= np.sqrt(1 + (freqs / high) ** (2 * slope))
    return g


def band_filter(x, low=0.0, high=None, slope=1.5):
    spectrum = np.fft.rfft(x, axis=0)
    freqs = np.fft.rfftfreq(x.shape[0], 1.0 / SAMPLE_RATE)
    g = band_gain(freqs, low, high, slope)
    return np.fft.irfft(spectrum * g.reshape(-1, *[1] * (x.ndim - 1)), n=x.shape[0], axis=0)


def noise(duration, rng):
    return rng.standard_normal(samples(duration))


def moving_band(x, centers, q=3.0, block=1024):
    """Band-pass whose centre frequency follows `centers` (one value per sample).

    Short overlapping Hann blocks, each filtered around its own centre, added back together.
    """
    hop = block // 2
    window = np.hanning(block + 1)[:-1]
    padded = np.concatenate([np.zeros(block), x, np.zeros(block)])
    centers = np.concatenate([np.full(block, centers[0]), centers, np.full(block, centers[-1])])
    out = np.zeros_like(padded)
    freqs = np.fft.rfftfreq(block, 1.0 / SAMPLE_RATE)
    for start in range(0, len(padded) - block, hop):
        c = centers[start + hop]
        g = 1.0 / (1.0 + (q * (freqs / c - c / np.maximum(freqs, 1e-3))) ** 2)
        out[start:start + block] += np.fft.irfft(np.fft.rfft(padded[start:start + block] * window) * g,
                                                 n=block)
    return out[block:block + len(x)]


# --- space ------------------------------------------------------------------

def reverb_impulse(duration, decay, rng, low=200.0, high=5000.0, stereo=False):
    """Diffuse room tail: decaying filtered noise (one column per channel)."""
    n = samples(duration)
    t = np.arange(n) / SAMPLE_RATE
    channels = 2 if stereo else 1
    tail = np.stack([band_filter(rng.standard_normal(n), low, high) for _ in range(channels)], axis=1)
    tail *= np.exp(-t / decay)[:, None]
    tail /= np.sqrt(np.sum(tail ** 2, axis=0, keepdims=True))
    return tail if stereo else tail[:, 0]


def convolve(x, impulse, circular=False):
    """FFT convolution; circular keeps the length and wraps the tail to the start (loops)."""
    n = x.shape[0] if circular else x.shape[0] + impulse.shape[0] - 1
    out = np.fft.irfft(np.fft.rfft(x, n=n, axis=0) * np.fft.rfft(impulse, n=n, axis=0), n=n, axis=0)
    return out


def add_reverb(x, impulse, wet, circular=False):
    wet_signal = convolve(x, impulse, circular)
    dry = x if circular else np.concatenate([x, np.zeros((wet_signal.shape[0] - x.shape[0],) + x.shape[1:])])
    return dry + wet * wet_signal


def pan(mono, position):
    """Constant-power pan, position -1 (left) .. 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.stack([mono * np.cos(angle), mono * np.sin(angle)], axis=1)


# --- mixing -----------------------------------------------------------------

def mix_at(dest, sound, start, wrap=False):
    """Adds `sound` into `dest` at sample `start`; wrap folds overflow to the start (loops)."""
    n = len(dest)
    if not wrap:
        end = min(n, start + len(sound))
        if end > start:
            dest[start:end] += sound[:end - start]
        return
    offset = 0
    while offset < len(sound):
        at = (start + offset) % n
        count = min(n - at, len(sound) - offset)
        dest[at:at + count] += sound[offset:offset + count]
        offset += count


def sequence(parts):
    """Concatenates (offset seconds, sound) pairs into one buffer long enough for all."""
    length = max(samples(offset) + len(sound) for offset, sound in parts)
    out = np.zeros(length)
    for offset, sound in parts:
        mix_at(out, sound, samples(offset))
    return out


# --- levels -----------------------------------------------------------------

PEAK_CEILING_DB = -3.0
LOUDNESS_TARGET_DB = -12.0


def loudness_db(x):
    """Loudest 150 ms of the sound, weighted against lows (which sound quieter than they measure)."""
    mono = x if x.ndim == 1 else x.mean(axis=1)
    weighted = band_filter(mono, 150.0, None, slope=1.0)
    window = min(len(weighted), samples(0.15))
    power = np.convolve(weighted ** 2, np.ones(window) / window, mode="valid")
    return 10 * np.log10(max(power.max(), 1e-12))


def limit(x, ceiling_db=PEAK_CEILING_DB, release=0.05):
    """Peak limiter: gain follows the loudest nearby peak, so nothing passes the ceiling."""
    ceiling = db_to_gain(ceiling_db)
    level = np.abs(x) if x.ndim == 1 else np.abs(x).max(axis=1)
    hold = samples(0.004)
    padded = np.concatenate([np.zeros(hold), level, np.zeros(hold)])
    peaks = np.lib.stride_tricks.sliding_window_view(padded, 2 * hold + 1).max(axis=1)
    gain = np.minimum(1.0, ceiling / np.maximum(peaks, 1e-9))
    smooth = samples(release)
    kernel = np.exp(-np.arange(smooth) / (smooth / 4))
    kernel /= kernel.sum()
    # Smoothing a minimum-gain curve may lift it; take the lower of raw and smoothed.
    gain = np.minimum(gain, np.convolve(gain, kernel, mode="full")[:len(gain)])
    gain = np.minimum(gain, np.convolve(gain[::-1], kernel, mode="full")[:len(gain)][::-1])
    shaped = x * (gain if x.ndim == 1 else gain[:, None])
    peak = np.abs(shaped).max()
    return shaped * min(1.0, ceiling / peak)


def trim_tail(x, floor_db=-54.0):
    """Drops the inaudible end of a decaying tail."""
    audible = np.nonzero(np.abs(x) > db_to_gain(floor_db) * np.abs(x).max())[0]
    return x[:audible[-1] + 1] if len(audible) else x


def finish_effect(x, loudness_offset_db=0.0):
    """Loudness-matched effect with clean ends and peaks held under the ceiling."""
    x = x * db_to_gain(LOUDNESS_TARGET_DB + loudness_offset_db - loudness_db(x))
    return fade_edges(limit(trim_tail(x)), 0.001, 0.02)


def normalize_peak(x, peak_db=PEAK_CEILING_DB):
    return x * (db_to_gain(peak_db) / np.abs(x).max())


def write_wav(path, x, rate=SAMPLE_RATE):
    """16-bit PCM WAV, mono for 1-D input, stereo for (n, 2)."""
    data = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1 if x.ndim == 1 else x.shape[1])
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(data.tobytes())


def read_wav(path):
    """Reads a 16-bit PCM WAV as floats (mono mixed down) and its sample rate."""
    with wave.open(str(path), "rb") as f:
        rate, channels = f.getframerate(), f.getnchannels()
        data = np.frombuffer(f.readframes(f.getnframes()), dtype="<i2").astype(float) / 32768.0
    if channels > 1:
        data = data.reshape(-1, channels).mean(axis=1)
    return data, rate
