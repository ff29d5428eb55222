"""Float RGBA pictures (straight alpha, 0..1) and the pixel-field helpers the pictures share."""
import struct
import zlib

import cairo
import numpy as np


def blank(w, h):
    return np.zeros((h, w, 4), np.float32)


def coords(w, h, cx=None, cy=None):
    """Pixel-centre coordinates relative to (cx, cy), the picture's centre by default."""
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    return x + 0.5 - cx, y + 0.5 - cy


def radius(w, h, cx=None, cy=None):
    x, y = coords(w, h, cx, cy)
    return np.hypot(x, y)


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    """Linear blend; a 2-D t blends colours (or colour fields) per pixel."""
    a, b, t = (np.asarray(v, np.float32) for v in (a, b, t))
    if t.ndim >= 2 and max(a.ndim, b.ndim) in (1, t.ndim + 1):
        t = t[..., None]
    return a * (1 - t) + b * t


def fill(colour, alpha):
    """A picture of one colour (or a colour field) with the given alpha field."""
    alpha = np.asarray(alpha, np.float32)
    h, w = alpha.shape
    img = blank(w, h)
    img[..., :3] = colour
    img[..., 3] = alpha
    return img


def over(top, bottom):
    """Straight-alpha 'over' compositing."""
    ta, ba = top[..., 3:], bottom[..., 3:]
    a = ta + ba * (1 - ta)
    rgb = top[..., :3] * ta + bottom[..., :3] * ba * (1 - ta)
    rgb = np.where(a > 1e-6, rgb / np.maximum(a, 1e-6), 0)
    return np.concatenate([rgb, a], axis=-1).astype(np.float32)


def gaussian_blur(field, sigma, wrap=False):
    """Separable Gaussian blur of a 2-D field; wrap (bool, or (rows, columns)) keeps tileable
    fields tileable."""
    if sigma <= 0:
        return field
    wraps = wrap if isinstance(wrap, tuple) else (wrap, wrap)
    r = int(np.ceil(sigma * 3))
    k = np.exp(-0.5 * (np.arange(-r, r + 1) / sigma) ** 2)
    k /= k.sum()
    out = np.asarray(field, np.float32)
    for axis in (0, 1):
        pad = [(0, 0), (0, 0)]
        pad[axis] = (r, r)
        padded = np.pad(out, pad, mode='wrap' if wraps[axis] else 'constant')
        n = out.shape[axis]
        acc = np.zeros_like(out)
        for i, weight in enumerate(k):
            acc += weight * np.take(padded, np.arange(i, i + n), axis=axis)
        out = acc
    return out


def from_surface(surface):
    """A cairo ARGB32 surface (premultiplied BGRA) as a straight-alpha float picture."""
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    raw = np.frombuffer(surface.get_data(), np.uint8).reshape(h, stride)[:, :w * 4]
    bgra = raw.reshape(h, w, 4).astype(np.float32) / 255
    a = bgra[..., 3:]
    rgb = np.where(a > 0, bgra[..., 2::-1] / np.maximum(a, 1e-6), 0)
    return np.concatenate([np.clip(rgb, 0, 1), a], axis=-1).astype(np.float32)


def to_surface(img):
    """A straight-alpha float picture as a cairo ARGB32 surface, to draw on with cairo."""
    h, w = img.shape[:2]
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = surface.get_stride()
    a = np.clip(img[..., 3:], 0, 1)
    pre = np.clip(img[..., :3], 0, 1) * a
    bgra = np.concatenate([pre[..., ::-1], a], axis=-1)
    buf = np.frombuffer(surface.get_data(), np.uint8).reshape(h, stride)
    buf[:, :w * 4] = np.round(bgra * 255).astype(np.uint8).reshape(h, w * 4)
    surface.mark_dirty()
    return surface


def quantise(img, seed):
    """8-bit straight RGBA with a little fixed-seed dither so smooth gradients do not band."""
    noise = np.random.RandomState(seed).uniform(-0.5, 0.5, img.shape[:2] + (1,)).astype(np.float32)
    px = np.clip(img, 0, 1) * 255 + noise
    out = np.clip(np.round(px), 0, 255).astype(np.uint8)
    out[..., 3] = np.clip(np.round(img[..., 3] * 255), 0, 255).astype(np.uint8)
    return out


def write_png(path, img, seed=1, level=9):
    """Writes straight RGBA 8-bit PNG bytes for a float picture; same input, same bytes.
    `level` is zlib's: 0 stores the rows as they are, which decodes about four times faster."""
    px = quantise(img, seed)
    h, w = px.shape[:2]
    rows = b''.join(b'\x00' + px[y].tobytes() for y in range(h))

    def chunk(tag, data):
        body = tag + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                + chunk(b'IDAT', zlib.compress(rows, level)) + chunk(b'IEND', b''))


def paste(dst, src, x, y):
    """Composites src over dst with src's top-left corner at (x, y); parts outside are cut."""
    h, w = src.shape[:2]
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + w, dst.shape[1]), min(y + h, dst.shape[0])
    if x0 >= x1 or y0 >= y1:
        return dst
    dst[y0:y1, x0:x1] = over(src[y0 - y:y1 - y, x0 - x:x1 - x], dst[y0:y1, x0:x1])
    return dst


def tinted(img, colour):
    out = img.copy()
    out[..., :3] *= np.asarray(colour, np.float32)
    return out


def area_matrix(src, dst):
    """dst x src weights: each output pixel averages the input pixels it covers, in part."""
    m = np.zeros((dst, src), np.float32)
    scale = src / dst
    for i in range(dst):
        a, b = i * scale, (i + 1) * scale
        for j in range(int(a), min(int(np.ceil(b)), src)):
            m[i, j] = min(b, j + 1) - max(a, j)
    return m / scale


def downscale(img, w, h):
    """Area-averaged smaller picture, averaged in premultiplied alpha so clear pixels do not
    darken the edges."""
    rows, cols = area_matrix(img.shape[0], h), area_matrix(img.shape[1], w)
    pre = np.concatenate([img[..., :3] * img[..., 3:], img[..., 3:]], axis=-1)
    small = np.einsum('ij,jkc,lk->ilc', rows, pre, cols)
    a = small[..., 3:]
    rgb = np.where(a > 1e-6, small[..., :3] / np.maximum(a, 1e-6), 0)
    return np.concatenate([rgb, a], axis=-1).astype(np.float32)
