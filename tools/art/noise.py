"""Periodic noise fields: everything here tiles across the picture's edges."""
import numpy as np


def periodic_warp(w, h, amount, octaves, seed):
    """Smooth displacement (dx, dy) built from sines with whole periods across the picture."""
    rng = np.random.RandomState(seed)
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    u, v = x / w, y / h
    dx = np.zeros((h, w), np.float32)
    dy = np.zeros((h, w), np.float32)
    for _ in range(octaves):
        kx, ky = rng.randint(-3, 4, 2)
        kx = kx if kx or ky else 1
        for d in (dx, dy):
            phase = rng.uniform(0, 2 * np.pi)
            d += amount * np.sin(2 * np.pi * (kx * u + ky * v) + phase)
        amount *= 0.55
    return dx, dy


def cell_borders(w, h, cells_x, cells_y, seed, warp=None):
    """Closeness to the borders between Worley cells, F1 / F2: 1 on a border, falling towards
    each cell's seed. The cell grid wraps around, so the field tiles; warp bends the borders."""
    rng = np.random.RandomState(seed)
    jitter = rng.uniform(0.1, 0.9, (cells_y, cells_x, 2)).astype(np.float32)
    cw, ch = w / cells_x, h / cells_y
    y, x = np.mgrid[0:h, 0:w].astype(np.float32) + 0.5
    if warp is not None:
        x, y = x + warp[0], y + warp[1]
    gx, gy = np.floor(x / cw).astype(int), np.floor(y / ch).astype(int)
    f1 = np.full((h, w), np.inf, np.float32)
    f2 = np.full((h, w), np.inf, np.float32)
    for oy in (-1, 0, 1):
        for ox in (-1, 0, 1):
            cx, cy = gx + ox, gy + oy
            j = jitter[cy % cells_y, cx % cells_x]
            px, py = (cx + j[..., 0]) * cw, (cy + j[..., 1]) * ch
            d = np.hypot(x - px, y - py)
            f2 = np.where(d < f1, f1, np.minimum(f2, d))
            f1 = np.minimum(f1, d)
    return f1 / np.maximum(f2, 1e-6)


def caustic(w, h, cells_x, cells_y, seed, sharpness):
    """Soft caustic net 0..1: bright curved lines around rounded dim cells; tiles."""
    cell = min(w / cells_x, h / cells_y)
    warp = periodic_warp(w, h, cell * 0.22, 5, seed + 1)
    lines = cell_borders(w, h, cells_x, cells_y, seed, warp) ** sharpness
    # light gathers unevenly along the lines: brighter knots, fainter stretches
    gx, gy = periodic_warp(w, h, 1.0, 3, seed + 5)
    lines *= 0.75 + 0.25 * np.tanh(1.5 * (gx + gy))
    # a finer, fainter net inside the cells keeps the pattern from looking like plain tiles
    warp2 = periodic_warp(w, h, cell * 0.1, 5, seed + 7)
    fine = cell_borders(w, h, cells_x * 2, cells_y * 2, seed + 3, warp2) ** (sharpness * 1.3)
    return np.clip(0.85 * lines + 0.12 * fine, 0, 1).astype(np.float32)
