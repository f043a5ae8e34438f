#!/usr/bin/python3
"""Draws the client's picture set.

Every picture is drawn large (supersampled), brought down to its natural size with a
Lanczos filter and written as a single-frame palette GIF:

  resources/pictures/NNN.gif   the numbered pictures the client loads by id
  resources/design/NAME.gif    the pictures the window design carries by name
  resources/pictures/small/NNN.gif, resources/design/small/NAME.gif
                               pictures with text drawn again at the size the small table
                               stretches them to (the client draws those pixel for pixel);
                               their small captions come from the font's pixel glyphs, drawn
                               at the natural size

Run from the repository root:  /usr/bin/python3 tools/pictures/draw.py
Needs python3-pil and fonts-wqy-zenhei.  The output is committed, so a build never runs this.
"""

import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"
SHARP_FACE = 2  # the font's face with pixel glyphs at 12 to 16 pixels
SS = 4  # supersampling factor of the drawing canvas

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_PICTURES = os.path.join(ROOT, "resources", "pictures")
OUT_DESIGN = os.path.join(ROOT, "resources", "design")
OUT_SMALL_PICTURES = os.path.join(OUT_PICTURES, "small")
SMALL = 0.78125  # the small table's scale (an 800 x 600 screen)

# ---------------------------------------------------------------------------------------------
# Colours shared by the whole set
# ---------------------------------------------------------------------------------------------

FELT = (33, 104, 62)          # table felt, also the matte behind table pictures
FELT_DARK = (18, 66, 38)
IVORY_HI = (255, 252, 240)
IVORY = (246, 238, 214)
IVORY_SIDE = (226, 212, 176)
IVORY_SIDE_DK = (196, 178, 138)
BACK_HI = (120, 206, 150)
BACK = (38, 140, 84)
BACK_DK = (20, 96, 56)
EDGE = (92, 76, 48)
INK = (28, 36, 64)            # dark ink of numerals and winds
RED = (200, 32, 28)
GREEN = (22, 128, 56)
BLUE = (30, 78, 168)
GOLD = (255, 210, 90)
GOLD_DK = (168, 112, 20)
PARCHMENT = (248, 238, 212)
TITLE_GREEN = (26, 86, 52)

# ---------------------------------------------------------------------------------------------
# Basic drawing helpers
# ---------------------------------------------------------------------------------------------

_fonts = {}


def font(px):
    px = max(4, int(round(px)))
    if px not in _fonts:
        _fonts[px] = ImageFont.truetype(FONT_PATH, px, index=0)
    return _fonts[px]


def canvas(w, h, fill=(0, 0, 0, 0)):
    return Image.new("RGBA", (int(round(w)), int(round(h))), fill)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def vgradient(w, h, stops):
    """Vertical gradient image; stops = [(pos 0..1, colour), ...]."""
    w, h = int(round(w)), int(round(h))
    col = Image.new("RGBA", (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if t <= p1 or i == len(stops) - 2:
                u = 0 if p1 == p0 else min(1, max(0, (t - p0) / (p1 - p0)))
                c = mix(c0, c1, u)
                px[0, y] = rgba(c)
                break
    return col.resize((w, h))


def radial(w, h, inner, outer, cx=0.5, cy=0.5, power=1.0):
    w, h = int(round(w)), int(round(h))
    sw, sh = max(2, w // 8), max(2, h // 8)
    img = Image.new("RGBA", (sw, sh))
    px = img.load()
    for y in range(sh):
        for x in range(sw):
            dx = (x + 0.5) / sw - cx
            dy = (y + 0.5) / sh - cy
            d = min(1.0, math.sqrt(dx * dx + dy * dy) / 0.7071)
            px[x, y] = rgba(mix(inner, outer, d ** power))
    return img.resize((w, h), Image.BICUBIC)


def rr_mask(size, box, r):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle([int(v) for v in box], radius=int(r), fill=255)
    return m


def ellipse_mask(size, box):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).ellipse([int(v) for v in box], fill=255)
    return m


def paint(img, src, mask):
    """Composite a full-size source (image or colour) onto img through mask."""
    if not isinstance(src, Image.Image):
        src = Image.new("RGBA", img.size, rgba(src))
    elif src.size != img.size:
        full = Image.new("RGBA", img.size, (0, 0, 0, 0))
        full.paste(src, (0, 0))
        src = full
    layer = src.copy()
    layer.putalpha(ImageChops.multiply(src.getchannel("A"), mask))
    img.alpha_composite(layer)


def fill_rr(img, box, r, fill):
    """Rounded rectangle filled with a colour or a gradient (stops list)."""
    mask = rr_mask(img.size, box, r)
    if isinstance(fill, list):
        x0, y0, x1, y1 = [int(v) for v in box]
        g = vgradient(x1 - x0 + 1, y1 - y0 + 1, fill)
        full = Image.new("RGBA", img.size, (0, 0, 0, 0))
        full.paste(g, (x0, y0))
        paint(img, full, mask)
    else:
        paint(img, fill, mask)


def soft_shadow(img, mask, offset, radius, alpha):
    sh = Image.new("L", img.size, 0)
    sh.paste(mask, (int(offset[0]), int(offset[1])))
    sh = sh.filter(ImageFilter.GaussianBlur(radius))
    sh = sh.point(lambda v: v * alpha // 255)
    paint(img, (0, 0, 0), sh)


def glow(img, mask, colour, radius, strength=255):
    g = mask.filter(ImageFilter.GaussianBlur(radius))
    g = g.point(lambda v: min(255, v * strength // 128))
    paint(img, colour, g)


# ---------------------------------------------------------------------------------------------
# Text
# ---------------------------------------------------------------------------------------------


def _line_boxes(lines, px, stroke):
    f = font(px)
    return [f.getbbox(line, stroke_width=stroke) for line in lines]


def fit_font(lines, w, h, stroke_frac=0.0, max_px=None, gap=0.08):
    """Largest font size at which the lines (each centred) fit w x h."""
    lo, hi = 4, int(max_px or h)
    best = lo
    while lo <= hi:
        px = (lo + hi) // 2
        stroke = int(px * stroke_frac)
        boxes = _line_boxes(lines, px, stroke)
        tw = max(b[2] - b[0] for b in boxes)
        th = sum(b[3] - b[1] for b in boxes) + gap * px * (len(lines) - 1)
        if tw <= w and th <= h:
            best = px
            lo = px + 1
        else:
            hi = px - 1
    return best


def text_mask(size, box, lines, px, stroke, gap=0.08, align="center"):
    """Mask of the lines centred in box, drawn at px with a stroke of the given width."""
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    f = font(px)
    boxes = _line_boxes(lines, px, stroke)
    heights = [b[3] - b[1] for b in boxes]
    total = sum(heights) + gap * px * (len(lines) - 1)
    x0, y0, x1, y1 = box
    y = y0 + (y1 - y0 - total) / 2
    for line, b, hgt in zip(lines, boxes, heights):
        tw = b[2] - b[0]
        if align == "left":
            x = x0 - b[0]
        else:
            x = x0 + (x1 - x0 - tw) / 2 - b[0]
        d.text((x, y - b[1]), line, font=f, fill=255, stroke_width=stroke, stroke_fill=255)
        y += hgt + gap * px
    return m


def sharp_fits(text, box, px=12):
    """Whether one line of pixel glyphs at px fits box with its outline."""
    l, t, r, b = ImageFont.truetype(FONT_PATH, px, index=SHARP_FACE).getbbox(text)
    return r - l + 2 <= box[2] - box[0] and b - t + 2 <= box[3] - box[1]


def sharp_text(img, box, text, fill, outline, px=12):
    """Draws one line of text centred in box on a picture at its natural size, from the font's
    pixel glyphs (12 to 16 pixels) with a one-pixel outline: text drawn large and brought down
    blurs at these sizes."""
    x0, y0, x1, y1 = box
    f = ImageFont.truetype(FONT_PATH, px, index=SHARP_FACE)
    l, t, r, b = f.getbbox(text)
    x = int(round(x0 + (x1 - x0 - (r - l)) / 2 - l))
    y = int(round(y0 + (y1 - y0 - (b - t)) / 2 - t))
    body = Image.new("L", img.size, 0)
    ImageDraw.Draw(body).text((x, y), text, font=f, fill=255)
    paint(img, outline, body.filter(ImageFilter.MaxFilter(3)))
    paint(img, fill, body)


def split_lines(text):
    return text.split("\n")


def draw_text(img, box, text, layers, max_px=None, min_px_ratio=None, gap=0.08, align="center"):
    """Draws text fitted into box.

    layers: list of (stroke fraction of the font size, fill) from the outermost outline to the
    glyph body; fill is a colour or a gradient stops list (vertical over the box).
    When min_px_ratio is given and a single line would come out smaller than that share of the
    box height, the text is split into two lines.
    """
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    lines = split_lines(text)
    outer = max(l[0] for l in layers)
    px = fit_font(lines, w, h, outer, max_px, gap)
    if min_px_ratio and len(lines) == 1 and len(text) > 2 and px < min_px_ratio * h:
        half = (len(text) + 1) // 2
        two = [text[:half], text[half:]]
        px2 = fit_font(two, w, h, outer, max_px, gap)
        if px2 > px:
            lines, px = two, px2
    for frac, fill in layers:
        m = text_mask(img.size, box, lines, px, int(round(px * frac)), gap, align)
        if isinstance(fill, list):
            g = vgradient(int(w) + 1, int(h) + 1, fill)
            full = Image.new("RGBA", img.size, rgba(fill[-1][1]))
            full.paste(g, (int(x0), int(y0)))
            paint(img, full, m)
        else:
            paint(img, fill, m)
    return px


# ---------------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------------


def finish(img, size, path, matte=FELT, key=None, dither=False, opaque=False, after=None):
    """Brings the drawing to its natural size and writes a palette GIF.

    after, when given, draws on the picture at its natural size (text drawn pixel for pixel).

    Pixels that are mostly transparent become the transparent index (whose palette colour is the
    matte, so a viewer that ignores transparency shows the matte).  With key set, the outside is
    painted in that exact colour instead and the GIF has no transparency: the window is shaped by
    the colour key.
    """
    w, h = size
    small = img.resize((w, h), Image.LANCZOS)
    if after:
        after(small)
    alpha = small.getchannel("A")
    back = key_edge = None
    if key is not None:
        key_edge = matte
    back = Image.new("RGBA", (w, h), rgba(key_edge if key is not None else matte))
    rgb = Image.alpha_composite(back, small).convert("RGB")
    hole = alpha.point(lambda v: 255 if v < 100 else 0)
    has_hole = (not opaque) and hole.getbbox() is not None
    colours = 255 if has_hole else 256
    pal = rgb.quantize(colors=colours, method=Image.Quantize.MEDIANCUT,
                       dither=Image.Dither.FLOYDSTEINBERG if dither else Image.Dither.NONE)
    palette = pal.getpalette()[: colours * 3]
    palette += [0, 0, 0] * (256 - len(palette) // 3)
    if has_hole:
        fill_colour = key if key is not None else matte
        palette[255 * 3: 256 * 3] = list(fill_colour)
        pal.putpalette(palette)
        pal.paste(255, (0, 0, w, h), hole)
    else:
        pal.putpalette(palette)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if has_hole and key is None:
        pal.save(path, "GIF", transparency=255)
    else:
        pal.save(path, "GIF")
    WRITTEN.append((path, w, h))


WRITTEN = []


def out_id(n):
    return os.path.join(OUT_PICTURES, "%03d.gif" % n)


def small_id(n):
    return os.path.join(OUT_SMALL_PICTURES, "%03d.gif" % n)


def small_size(w, h):
    """The size in whole pixels at which the small table shows a place of w x h on the full one."""
    return (int(round(w * SMALL)), int(round(h * SMALL)))


def small_name(name):
    return os.path.join(OUT_DESIGN, "small", name + ".gif")


def out_name(name):
    return os.path.join(OUT_DESIGN, name + ".gif")


class Art:
    """A supersampled canvas for a picture of natural size (w, h).

    disp is the size at which the client usually shows the picture; the drawing is made in
    those proportions and then squeezed into the natural size, so that it looks right once the
    layout stretches it back."""

    def __init__(self, w, h, disp=None):
        self.nat = (w, h)
        dw, dh = disp or (w, h)
        k = SS * max(w / dw, h / dh)
        self.k = k
        self.img = canvas(dw * k, dh * k)
        self.W, self.H = self.img.size

    def save(self, path, **kw):
        finish(self.img, self.nat, path, **kw)

    def natural(self, box):
        """A box on the canvas in pixels of the natural size."""
        sx, sy = self.nat[0] / self.W, self.nat[1] / self.H
        return [box[0] * sx, box[1] * sy, box[2] * sx, box[3] * sy]


# ---------------------------------------------------------------------------------------------
# Tiles
# ---------------------------------------------------------------------------------------------

NUMERALS = "一二三四五六七八九"
WINDS = "東南西北"
HONOURS = ["東", "南", "西", "北", "中", "發", "白"]


def draw_dot(d, cx, cy, r, colour):
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=rgba(darken(colour, 0.25)))
    r1 = r * 0.88
    d.ellipse([cx - r1, cy - r1, cx + r1, cy + r1], fill=rgba(colour))
    r2 = r * 0.6
    d.ellipse([cx - r2, cy - r2, cx + r2, cy + r2], fill=rgba(IVORY_HI))
    r3 = r * 0.42
    d.ellipse([cx - r3, cy - r3, cx + r3, cy + r3], fill=rgba(colour))
    r4 = r * 0.14
    d.ellipse([cx - r4 - r * 0.1, cy - r4 - r * 0.1, cx + r4 - r * 0.1, cy + r4 - r * 0.1],
              fill=rgba(lighten(colour, 0.7)))


def draw_big_dot(d, cx, cy, r):
    rings = [(1.0, darken(GREEN, 0.2)), (0.92, GREEN), (0.78, IVORY_HI), (0.7, BLUE),
             (0.55, IVORY_HI), (0.46, RED), (0.2, IVORY_HI), (0.12, RED)]
    for f, c in rings:
        rr = r * f
        d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=rgba(c))
    for i in range(8):
        a = i * math.pi / 4
        px, py = cx + math.cos(a) * r * 0.625, cy + math.sin(a) * r * 0.625
        q = r * 0.06
        d.ellipse([px - q, py - q, px + q, py + q], fill=rgba(IVORY_HI))
    for i in range(6):
        a = i * math.pi / 3 + math.pi / 6
        px, py = cx + math.cos(a) * r * 0.33, cy + math.sin(a) * r * 0.33
        q = r * 0.07
        d.ellipse([px - q, py - q, px + q, py + q], fill=rgba(lighten(RED, 0.5)))


DOTS = {
    2: ((0.30, 0.22), [(0.5, 0.26, GREEN), (0.5, 0.74, BLUE)]),
    3: ((0.18, 0.16), [(0.22, 0.19, BLUE), (0.5, 0.5, RED), (0.78, 0.81, GREEN)]),
    4: ((0.21, 0.2), [(0.28, 0.26, BLUE), (0.72, 0.26, GREEN), (0.28, 0.74, GREEN),
                      (0.72, 0.74, BLUE)]),
    5: ((0.19, 0.16), [(0.25, 0.2, BLUE), (0.75, 0.2, GREEN), (0.5, 0.5, RED),
                       (0.25, 0.8, GREEN), (0.75, 0.8, BLUE)]),
    6: ((0.2, 0.14), [(0.29, 0.17, GREEN), (0.71, 0.17, GREEN), (0.29, 0.55, RED),
                      (0.71, 0.55, RED), (0.29, 0.84, RED), (0.71, 0.84, RED)]),
    7: ((0.15, 0.115), [(0.2, 0.12, GREEN), (0.5, 0.25, GREEN), (0.8, 0.38, GREEN),
                        (0.3, 0.63, RED), (0.7, 0.63, RED), (0.3, 0.87, RED), (0.7, 0.87, RED)]),
    8: ((0.2, 0.112), [(x, y, BLUE) for y in (0.13, 0.38, 0.62, 0.87) for x in (0.29, 0.71)]),
    9: ((0.155, 0.15), [(x, y, c) for y, c in ((0.17, BLUE), (0.5, RED), (0.83, GREEN))
                        for x in (0.2, 0.5, 0.8)]),
}


def dots_face(img, box, rank):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if rank == 1:
        draw_big_dot(d, x0 + w / 2, y0 + h / 2, min(w, h) * 0.47)
        return
    (fx, fy), spots = DOTS[rank]
    r = min(w * fx, h * fy)
    for ux, uy, c in spots:
        draw_dot(d, x0 + ux * w, y0 + uy * h, r, c)


def draw_stick(img, cx, cy, sw, sh, colour):
    d = ImageDraw.Draw(img)
    dark = darken(colour, 0.35)
    x0, y0, x1, y1 = cx - sw / 2, cy - sh / 2, cx + sw / 2, cy + sh / 2
    r = sw * 0.45
    d.rounded_rectangle([x0, y0, x1, y1], radius=r, fill=rgba(dark))
    ins = max(1.0, sw * 0.16)
    d.rounded_rectangle([x0 + ins, y0 + ins, x1 - ins, y1 - ins], radius=r * 0.7,
                        fill=rgba(colour))
    # highlight along the stick
    hx = x0 + sw * 0.32
    d.rounded_rectangle([hx, y0 + sh * 0.1, hx + sw * 0.16, y1 - sh * 0.1], radius=sw * 0.08,
                        fill=rgba(lighten(colour, 0.45)))
    # knots at the ends and the middle
    for t in (0.0, 0.5, 1.0):
        ky = y0 + sh * (0.08 + 0.84 * t)
        kh = max(1.0, sh * 0.07)
        d.rounded_rectangle([x0 - sw * 0.06, ky - kh / 2, x1 + sw * 0.06, ky + kh / 2],
                            radius=kh / 2, fill=rgba(dark))


BAMBOO = {
    2: ((0.2, 0.4), [(0.5, 0.26, GREEN), (0.5, 0.74, GREEN)]),
    3: ((0.2, 0.4), [(0.5, 0.26, GREEN), (0.28, 0.74, GREEN), (0.72, 0.74, GREEN)]),
    4: ((0.2, 0.4), [(0.28, 0.26, GREEN), (0.72, 0.26, BLUE), (0.28, 0.74, BLUE),
                     (0.72, 0.74, GREEN)]),
    5: ((0.17, 0.4), [(0.2, 0.26, GREEN), (0.8, 0.26, BLUE), (0.5, 0.5, RED),
                      (0.2, 0.74, BLUE), (0.8, 0.74, GREEN)]),
    6: ((0.17, 0.4), [(x, y, GREEN if y < 0.5 else BLUE) for y in (0.26, 0.74)
                      for x in (0.2, 0.5, 0.8)]),
    7: ((0.17, 0.29), [(0.5, 0.165, RED)] + [(x, y, GREEN) for y in (0.5, 0.835)
                                              for x in (0.2, 0.5, 0.8)]),
    8: ((0.14, 0.4), [(x, y, GREEN if (i % 2 == 0) else BLUE) for y in (0.26, 0.74)
                      for i, x in enumerate((0.14, 0.38, 0.62, 0.86))]),
    9: ((0.17, 0.29), [(x, y, RED if x == 0.5 else (GREEN if y != 0.5 else BLUE))
                       for y in (0.165, 0.5, 0.835) for x in (0.2, 0.5, 0.8)]),
}


def bamboo_face(img, box, rank):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if rank == 1:
        # one tall stick with leaves: the first of the suit, drawn bigger than the rest
        d = ImageDraw.Draw(img)
        cx, cy = x0 + w / 2, y0 + h / 2
        lw, lh = w * 0.34, h * 0.2
        for sx, sy in ((-1, -0.18), (1, 0.05), (-1, 0.26)):
            lx = cx + sx * lw * 0.62
            ly = cy + sy * h
            pts = [(cx, ly + lh * 0.15), (lx, ly - lh * 0.55), (cx + sx * lw * 1.05, ly - lh * 0.35)]
            d.polygon(pts, fill=rgba(darken(GREEN, 0.1)))
        draw_stick(img, cx, cy, min(w * 0.3, h * 0.2), h * 0.9, GREEN)
        rr = min(w, h) * 0.11
        d.ellipse([cx - rr, y0 + h * 0.04 - rr * 0.2, cx + rr, y0 + h * 0.04 + rr * 1.8],
                  fill=rgba(RED))
        return
    (fw, fh), spots = BAMBOO[rank]
    sw = w * fw
    sh = h * fh
    sw = min(sw, sh * 0.42)
    for ux, uy, c in spots:
        draw_stick(img, x0 + ux * w, y0 + uy * h, sw, sh, c)


def characters_face(img, box, rank):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    split = y0 + h * 0.44
    draw_text(img, (x0, y0, x1, split), NUMERALS[rank - 1], [(0.09, INK)])
    draw_text(img, (x0, split + h * 0.03, x1, y1), "万", [(0.07, RED)])


def honour_face(img, box, rank):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    if rank == 7:
        d = ImageDraw.Draw(img)
        bw, bh = w * 0.7, min(h * 0.78, w * 0.95)
        bx0, by0 = x0 + (w - bw) / 2, y0 + (h - bh) / 2
        t = min(bw, bh) * 0.1
        d.rounded_rectangle([bx0, by0, bx0 + bw, by0 + bh], radius=t, fill=rgba(BLUE))
        d.rounded_rectangle([bx0 + t, by0 + t, bx0 + bw - t, by0 + bh - t], radius=t * 0.5,
                            fill=rgba(IVORY))
        i = t * 1.7
        d.rectangle([bx0 + i, by0 + i, bx0 + bw - i, by0 + bh - i], fill=rgba(BLUE))
        j = t * 2.2
        d.rectangle([bx0 + j, by0 + j, bx0 + bw - j, by0 + bh - j], fill=rgba(IVORY))
        return
    colour = {5: RED, 6: GREEN}.get(rank, INK)
    pad = min(w, h) * 0.04
    draw_text(img, (x0 + pad, y0 + pad, x1 - pad, y1 - pad), HONOURS[rank - 1],
              [(0.06, colour)])


def face_content(img, box, suit, rank):
    if suit == 0:
        honour_face(img, box, rank)
    elif suit == 1:
        bamboo_face(img, box, rank)
    elif suit == 2:
        characters_face(img, box, rank)
    else:
        dots_face(img, box, rank)


def content_layer(size, box, rotate, painter):
    """Paints face content in its own upright frame and turns it into place.

    rotate is the quarter turns (counter-clockwise) of the face's top: 0 upright,
    1 top to the left, 2 upside down, 3 top to the right."""
    x0, y0, x1, y1 = [int(v) for v in box]
    w, h = x1 - x0, y1 - y0
    if rotate % 2:
        w, h = h, w
    layer = canvas(w, h)
    painter(layer, (0, 0, w, h))
    if rotate:
        layer = layer.transpose({1: Image.ROTATE_90, 2: Image.ROTATE_180,
                                 3: Image.ROTATE_270}[rotate])
    full = canvas(*size)
    full.paste(layer, (x0, y0))
    return full


def tile_body(img, r):
    """Outline of the whole tile; returns its mask."""
    W, H = img.size
    m = rr_mask(img.size, (0, 0, W - 1, H - 1), r)
    return m


def lying_face_tile(art, suit, rank, rotate):
    """Face-up tile lying on the table, seen from the own seat: the edge shows at the bottom."""
    img = art.img
    W, H = img.size
    t = H * (0.16 if H > W else 0.19)            # visible thickness
    r = min(W, H) * 0.16
    line = max(2, int(art.k * 0.9))
    fill_rr(img, (0, 0, W - 1, H - 1), r, darken(EDGE, 0.1))
    fill_rr(img, (line * 0.6, line * 0.6, W - 1 - line * 0.6, H - 1 - line * 0.6), r,
            [(0, BACK_HI), (0.6, BACK), (1, BACK_DK)])
    fill_rr(img, (line * 0.6, line * 0.6, W - 1 - line * 0.6, H - 1 - t * 0.48), r,
            [(0, IVORY_SIDE), (1, IVORY_SIDE_DK)])
    face_box = (line, line, W - 1 - line, H - 1 - t)
    fill_rr(img, face_box, r * 0.9, [(0, IVORY_HI), (1, IVORY)])
    # soft bevel inside the face
    bevel = rr_mask(img.size, face_box, r * 0.9)
    inner = rr_mask(img.size, (face_box[0] + line * 1.5, face_box[1] + line * 1.5,
                               face_box[2] - line * 0.8, face_box[3] - line * 0.8), r * 0.8)
    rim = ImageChops.subtract(bevel, inner).filter(ImageFilter.GaussianBlur(line * 0.6))
    paint(img, (214, 198, 160), rim.point(lambda v: v * 120 // 255))
    fx0, fy0, fx1, fy1 = face_box
    fw, fh = fx1 - fx0, fy1 - fy0
    mx, my = (fw * 0.1, fh * 0.09) if rotate % 2 == 0 else (fw * 0.08, fh * 0.1)
    box = (fx0 + mx, fy0 + my, fx1 - mx, fy1 - my)
    layer = content_layer(img.size, box, rotate, lambda l, b: face_content(l, b, suit, rank))
    img.alpha_composite(layer)


def standing_face_tile(art, painter):
    """The own standing tile, facing the player; the green back shows along its top."""
    img = art.img
    W, H = img.size
    r = W * 0.14
    line = max(2, int(art.k * 0.9))
    top = H * 0.085
    fill_rr(img, (0, 0, W - 1, H - 1), r, darken(EDGE, 0.1))
    fill_rr(img, (line * 0.6, line * 0.6, W - 1 - line * 0.6, H - 1 - line * 0.6), r,
            [(0, BACK_HI), (1, BACK)])
    face_box = (line, top, W - 1 - line, H - 1 - line)
    fill_rr(img, face_box, r * 0.85, [(0, IVORY_HI), (0.85, IVORY), (1, IVORY_SIDE)])
    # the lower edge turns away from the viewer
    bottom = rr_mask(img.size, (face_box[0], H - 1 - H * 0.06, face_box[2], face_box[3]), r * 0.5)
    paint(img, IVORY_SIDE_DK, bottom.point(lambda v: v * 150 // 255))
    fx0, fy0, fx1, fy1 = face_box
    fw, fh = fx1 - fx0, fy1 - fy0
    box = (fx0 + fw * 0.1, fy0 + fh * 0.08, fx1 - fw * 0.1, fy1 - fh * 0.1)
    layer = content_layer(img.size, box, 0, painter)
    img.alpha_composite(layer)


def back_panel(img, box, r, line):
    """Green back with a lighter edge."""
    fill_rr(img, box, r, [(0, BACK_HI), (1, lighten(BACK, 0.2))])
    x0, y0, x1, y1 = box
    ins = line * 1.6
    fill_rr(img, (x0 + ins, y0 + ins, x1 - ins, y1 - ins), r * 0.8,
            [(0, lighten(BACK, 0.1)), (1, BACK_DK)])


def lying_back_tile(art):
    """Face-down tile lying on the table: green on top, the ivory layer shows at the bottom."""
    img = art.img
    W, H = img.size
    t = H * (0.16 if H > W else 0.19)
    r = min(W, H) * 0.16
    line = max(2, int(art.k * 0.9))
    fill_rr(img, (0, 0, W - 1, H - 1), r, darken(EDGE, 0.1))
    fill_rr(img, (line * 0.6, line * 0.6, W - 1 - line * 0.6, H - 1 - line * 0.6), r,
            [(0, IVORY), (1, IVORY_SIDE_DK)])
    fill_rr(img, (line * 0.6, line * 0.6, W - 1 - line * 0.6, H - 1 - t * 0.5), r,
            [(0, BACK), (1, BACK_DK)])
    back_panel(img, (line, line, W - 1 - line, H - 1 - t), r * 0.9, line)


def standing_back_tile(art, side):
    """Standing tile seen from behind (side 'front') or edge-on from the left/right seat."""
    img = art.img
    W, H = img.size
    r = min(W, H) * 0.16
    line = max(2, int(art.k * 0.9))
    fill_rr(img, (0, 0, W - 1, H - 1), r, darken(EDGE, 0.1))
    inner = (line * 0.6, line * 0.6, W - 1 - line * 0.6, H - 1 - line * 0.6)
    if side == "front":
        # the top edge shows the ivory layer behind the back
        fill_rr(img, inner, r, [(0, IVORY_HI), (1, IVORY_SIDE)])
        back_panel(img, (line, H * 0.09, W - 1 - line, H - 1 - line), r * 0.9, line)
        return
    # edge-on: the ivory face layer on the side of the seat, the green back towards the table
    fill_rr(img, inner, r, [(0, BACK_HI), (1, BACK)])
    strip = W * 0.34
    if side == "left":
        box = (line * 0.6, line * 0.6, strip, H - 1 - line * 0.6)
        back = (strip - line, line, W - 1 - line, H - 1 - line)
    else:
        box = (W - 1 - strip, line * 0.6, W - 1 - line * 0.6, H - 1 - line * 0.6)
        back = (line, line, W - strip + line, H - 1 - line)
    back_panel(img, back, r * 0.9, line)
    fill_rr(img, box, r * 0.8, [(0, IVORY_HI), (1, IVORY_SIDE)])


# view: natural face size, display face size, rotation of the face
TILE_VIEWS = {
    0: ((50, 58), (36, 50), 0),
    1: ((59, 46), (48, 35), 3),
    2: ((34, 37), (30, 36), 2),
    3: ((59, 46), (48, 35), 1),
    4: ((50, 77), (48, 78), None),
}
STANDING_BACKS = {0: ((50, 77), (48, 78), "front"), 1: ((33, 66), (35, 66), "left"),
                  2: ((34, 50), (36, 50), "front"), 3: ((34, 66), (35, 66), "right"),
                  4: ((50, 77), (48, 78), "front")}
LYING_BACKS = {0: ((38, 56), (36, 50)), 1: ((50, 44), (48, 35)), 2: ((33, 37), (30, 36)),
               3: ((50, 44), (48, 35)), 4: ((38, 56), (36, 50))}


def draw_tiles():
    for view in range(5):
        nat, disp, rot = TILE_VIEWS[view]
        for suit in range(4):
            for rank in range(1, 10):
                pid = 201 + view * 36 + suit * 9 + rank - 1
                if suit == 0 and rank == 8:
                    n, dsp, side = STANDING_BACKS[view]
                    art = Art(*n, disp=dsp)
                    standing_back_tile(art, side)
                elif suit == 0 and rank == 9:
                    n, dsp = LYING_BACKS[view]
                    art = Art(*n, disp=dsp)
                    lying_back_tile(art)
                elif view == 4:
                    art = Art(*nat, disp=disp)
                    standing_face_tile(art, lambda l, b, s=suit, r=rank: face_content(l, b, s, r))
                else:
                    art = Art(*nat, disp=disp)
                    lying_face_tile(art, suit, rank, rot)
                art.save(out_id(pid))


def draw_set_choices():
    """445: the four winds as one set, 446: the three dragons, for the kong chooser."""
    def winds(layer, box):
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        for i, ch in enumerate(WINDS):
            cx = x0 + (i % 2) * w / 2
            cy = y0 + (i // 2) * h / 2
            draw_text(layer, (cx + w * 0.02, cy + h * 0.04, cx + w / 2 - w * 0.02, cy + h / 2 - h * 0.04),
                      ch, [(0.05, INK)])

    def dragons(layer, box):
        x0, y0, x1, y1 = box
        w, h = x1 - x0, y1 - y0
        third = h / 3
        draw_text(layer, (x0, y0, x1, y0 + third), "中", [(0.05, RED)])
        draw_text(layer, (x0, y0 + third, x1, y0 + 2 * third), "發", [(0.05, GREEN)])
        honour_face(layer, (x0 + w * 0.12, y0 + 2 * third + h * 0.02, x1 - w * 0.12, y1), 7)

    for pid, painter in ((445, winds), (446, dragons)):
        art = Art(50, 77, disp=(48, 78))
        standing_face_tile(art, painter)
        art.save(out_id(pid))


# ---------------------------------------------------------------------------------------------
# Buttons
# ---------------------------------------------------------------------------------------------

THEMES = {
    # name: (top colour, bottom colour, border, text, text outline)
    "bar": ((190, 104, 36), (118, 52, 14), (244, 200, 110), (255, 246, 222), (80, 30, 6)),
    "bar_hi": ((255, 196, 84), (228, 120, 24), (255, 246, 180), (255, 255, 255), (150, 60, 0)),
    "jade": ((70, 170, 110), (24, 104, 62), (210, 240, 200), (255, 255, 240), (10, 60, 30)),
    "jade_hi": ((120, 220, 150), (40, 150, 86), (255, 255, 210), (255, 255, 255), (14, 90, 40)),
    "brick": ((200, 84, 60), (130, 36, 24), (250, 200, 160), (255, 246, 230), (80, 16, 6)),
    "brick_hi": ((250, 130, 96), (196, 60, 38), (255, 236, 200), (255, 255, 255), (120, 24, 8)),
    "slate": ((112, 132, 160), (62, 78, 104), (210, 222, 240), (255, 255, 255), (24, 32, 52)),
    "slate_hi": ((160, 184, 220), (92, 116, 160), (255, 255, 220), (255, 255, 255), (30, 44, 80)),
    "grey": ((150, 150, 150), (104, 104, 104), (176, 176, 176), (214, 214, 214), (90, 90, 90)),
}


def button(pid_or_path, size, label, theme, glow_on=False, pressed=False, radius=0.28,
           matte=FELT, text_frac=0.62, min_px_ratio=0.4, sharp=False):
    """A rounded button with its label; sharp draws the label from pixel glyphs at the natural
    size where it fits them (for buttons shown at the small table's size)."""
    w, h = size
    art = Art(w, h)
    img = art.img
    W, H = img.size
    top, bottom, border, text, outline = THEMES[theme]
    k = art.k
    r = min(W, H) * radius
    m = 1.2 * k
    body = (m, m, W - 1 - m, H - 1 - m)
    # drop shadow inside the picture
    shadow = rr_mask(img.size, (body[0], body[1] + k * 0.8, body[2], body[3]), r)
    soft_shadow(img, shadow, (0, k * 0.3), k * 0.8, 150)
    if glow_on:
        glow(img, rr_mask(img.size, body, r), (255, 240, 150), k * 1.3, 220)
    fill_rr(img, body, r, darken(border, 0.45))
    fill_rr(img, (body[0] + k * 0.6, body[1] + k * 0.6, body[2] - k * 0.6, body[3] - k * 0.6), r * 0.9,
            [(0, lighten(border, 0.3)), (1, border)])
    inner = (body[0] + k * 1.5, body[1] + k * 1.5, body[2] - k * 1.5, body[3] - k * 1.5)
    if pressed:
        top, bottom = bottom, top
    fill_rr(img, inner, r * 0.8, [(0, lighten(top, 0.15)), (0.5, top), (1, bottom)])
    # glossy upper half
    gx0, gy0, gx1, gy1 = inner
    gloss = rr_mask(img.size, (gx0 + k, gy0 + k * 0.5, gx1 - k, gy0 + (gy1 - gy0) * 0.48), r * 0.6)
    paint(img, (255, 255, 255), gloss.point(lambda v: v * 70 // 255))
    after = None
    if label and sharp and sharp_fits(label, art.natural(inner)):
        after = lambda small: sharp_text(small, art.natural(inner), label, text, outline)
    elif label:
        tw = (gx1 - gx0) * 0.88
        th = (gy1 - gy0) * text_frac
        cx, cy = (gx0 + gx1) / 2, (gy0 + gy1) / 2 + (k * 0.4 if pressed else 0)
        draw_text(img, (cx - tw / 2, cy - th / 2, cx + tw / 2, cy + th / 2), label,
                  [(0.16, outline), (0.05, text)], min_px_ratio=min_px_ratio)
    path = out_id(pid_or_path) if isinstance(pid_or_path, int) else pid_or_path
    art.save(path, matte=matte, after=after)


BAR_LABELS = ["发送", "聊天", "开始", "继续", "设置", "隐藏", "战绩", "历史", "规则", "退出"]


def draw_bar_buttons():
    for i, label in enumerate(BAR_LABELS):
        for hi in (0, 1):
            theme = "bar_hi" if hi else "bar"
            if i == 0:
                button(101 + hi, (48, 30), label, theme, glow_on=bool(hi))
                button(small_id(101 + hi), small_size(50, 30), label, theme, glow_on=bool(hi),
                       sharp=True)
                continue
            button(101 + 2 * i + hi, (55, 31), label, theme, glow_on=bool(hi))
            button(379 + 2 * i + hi, (43, 24), label, theme, glow_on=bool(hi), sharp=True)
            button(small_id(379 + 2 * i + hi), small_size(60, 30), label, theme, glow_on=bool(hi),
                   sharp=True)
    button(450, (55, 31), "仓库", "jade")
    button(451, (55, 31), "仓库", "jade_hi", glow_on=True)


CLAIM_COLOURS = {
    "碰": ((250, 150, 40), (196, 86, 10)),
    "杠": ((60, 176, 90), (16, 110, 52)),
    "胡": ((236, 64, 48), (160, 18, 14)),
    "过": ((76, 130, 220), (28, 70, 160)),
    "上台": ((180, 96, 220), (110, 40, 160)),
    "独暴": ((230, 60, 120), (150, 20, 70)),
}


def claim_button(pid_or_path, size, label, state):
    """Tall claim button: 'grey' not offered, 'on' offered, 'hi' highlighted."""
    w, h = size
    art = Art(w, h)
    img = art.img
    W, H = img.size
    k = art.k
    r = W * 0.24
    top, bottom = CLAIM_COLOURS[label]
    border = GOLD
    if state == "grey":
        top, bottom, border = (150, 150, 150), (98, 98, 98), (170, 170, 170)
    if state == "hi":
        top, bottom, border = lighten(top, 0.25), lighten(bottom, 0.15), (255, 250, 200)
    m = 1.5 * k
    body = (m, m, W - 1 - m, H - 1 - m)
    soft_shadow(img, rr_mask(img.size, body, r), (0, k * 0.8), k, 150)
    if state == "hi":
        glow(img, rr_mask(img.size, body, r), (255, 240, 160), k * 1.6, 240)
    fill_rr(img, body, r, darken(border, 0.5))
    fill_rr(img, (body[0] + k * 0.7, body[1] + k * 0.7, body[2] - k * 0.7, body[3] - k * 0.7), r * 0.92,
            [(0, lighten(border, 0.3)), (1, border)])
    inner = (body[0] + k * 2, body[1] + k * 2, body[2] - k * 2, body[3] - k * 2)
    fill_rr(img, inner, r * 0.8, [(0, lighten(top, 0.2)), (0.45, top), (1, bottom)])
    gx0, gy0, gx1, gy1 = inner
    gloss = rr_mask(img.size, (gx0 + k, gy0 + k * 0.6, gx1 - k, gy0 + (gy1 - gy0) * 0.42), r * 0.6)
    paint(img, (255, 255, 255), gloss.point(lambda v: v * (50 if state == "grey" else 80) // 255))
    if state == "grey":
        layers = [(0.1, (84, 84, 84)), (0.03, (196, 196, 196))]
    else:
        layers = [(0.14, darken(bottom, 0.55)), (0.1, (255, 236, 160)), (0.03, (255, 255, 255))]
    text = label if len(label) == 1 else "\n".join(label)
    pad = (gx1 - gx0) * 0.1
    draw_text(img, (gx0 + pad, gy0 + pad * 1.5, gx1 - pad, gy1 - pad * 1.5), text, layers)
    art.save(out_id(pid_or_path) if isinstance(pid_or_path, int) else pid_or_path)


def draw_claim_buttons():
    # The small table stretches every claim button into a place of 50 x 71.
    small = small_size(50, 71)
    for k, label in enumerate("碰杠胡过"):
        base = 144 + 3 * k
        for i, state in enumerate(("grey", "on", "hi")):
            claim_button(base + i, (50, 71 if state == "hi" else 69), label, state)
            claim_button(small_id(base + i), small, label, state)
    button(156, (70, 28), "报告错误", "grey")
    button(157, (70, 28), "报告错误", "brick")
    button(158, (70, 28), "报告错误", "brick_hi", glow_on=True)
    for pid, label in ((504, "上台"), (505, "独暴")):
        claim_button(pid, (50, 71), label, "on")
        claim_button(small_id(pid), small, label, "on")


def draw_dialog_buttons():
    button(130, (70, 29), "确定", "jade", matte=PARCHMENT)
    button(131, (70, 29), "确定", "jade_hi", glow_on=True, matte=PARCHMENT)
    button(132, (70, 29), "取消", "brick", matte=PARCHMENT)
    button(133, (70, 29), "取消", "brick_hi", glow_on=True, matte=PARCHMENT)
    button(134, (64, 26), "关闭", "brick", matte=PARCHMENT)
    button(135, (64, 26), "开启", "jade", matte=PARCHMENT)
    button(136, (64, 26), "普通话", "slate", matte=PARCHMENT)
    button(137, (64, 26), "方言", "slate", matte=PARCHMENT)


def draw_challenge_buttons():
    labels = ["拉庄", "再拉一下", "庄踹", "过"]
    themes = ["brick", "brick", "bar", "slate"]
    # Each also drawn at the size of its place on the small table (66 x 38 on the full one).
    small = small_size(66, 38)
    for i, (label, theme) in enumerate(zip(labels, themes)):
        for pid, hi in ((430 + i, False), (434 + i, True)):
            for where, size in ((pid, (66, 38)), (small_id(pid), small)):
                button(where, size, label, theme + ("_hi" if hi else ""), glow_on=hi, text_frac=0.58,
                       sharp=where != pid)
    for i, label in enumerate(["黄庄黄杠", "黄庄不黄杠"]):
        for pid, hi in ((452 + 2 * i, False), (453 + 2 * i, True)):
            for where, size in ((pid, (66, 38)), (small_id(pid), small)):
                button(where, size, label, "jade_hi" if hi else "jade", glow_on=hi, text_frac=0.72,
                       min_px_ratio=0.36, sharp=where != pid)


def draw_phrase_buttons():
    for i, label in enumerate(["快捷回复", "语音短语"]):
        for hi in (0, 1):
            art = Art(57, 13)
            img = art.img
            W, H = img.size
            k = art.k
            col = (255, 236, 150) if hi else (250, 246, 230)
            if hi:
                fill_rr(img, (0, 0, W - 1, H - 1), H * 0.45,
                        [(0, (120, 72, 20)), (1, (80, 40, 8))])
            else:
                fill_rr(img, (0, 0, W - 1, H - 1), H * 0.45,
                        [(0, (46, 84, 60)), (1, (24, 54, 36))])
            draw_text(img, (k * 2, k * 0.5, W - k * 2, H - k * 0.5), label,
                      [(0.04, col)])
            art.save(out_id(500 + 2 * i + hi), matte=(30, 40, 36))


# ---------------------------------------------------------------------------------------------
# Dice
# ---------------------------------------------------------------------------------------------

PIPS = {
    1: [(0.5, 0.5)],
    2: [(0.28, 0.28), (0.72, 0.72)],
    3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
    4: [(0.28, 0.28), (0.72, 0.28), (0.28, 0.72), (0.72, 0.72)],
    5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
    6: [(0.3, 0.22), (0.7, 0.22), (0.3, 0.5), (0.7, 0.5), (0.3, 0.78), (0.7, 0.78)],
}
PIP_INK = (30, 30, 44)


def pips(img, box, n):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    s = min(x1 - x0, y1 - y0)
    colour = RED if n in (1, 4) else PIP_INK
    r = s * (0.17 if n == 1 else 0.085)
    for ux, uy in PIPS[n]:
        cx, cy = x0 + ux * (x1 - x0), y0 + uy * (y1 - y0)
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=rgba(darken(colour, 0.3)))
        d.ellipse([cx - r * 0.82, cy - r * 0.82 + r * 0.1, cx + r * 0.82, cy + r * 0.82],
                  fill=rgba(colour))


def die_texture(n, size=240):
    img = canvas(size, size)
    fill_rr(img, (0, 0, size - 1, size - 1), size * 0.2, [(0, (255, 255, 255)), (1, (232, 230, 226))])
    pips(img, (size * 0.06, size * 0.06, size * 0.94, size * 0.94), n)
    return img


def draw_die_faces():
    for n in range(1, 7):
        art = Art(50, 56)
        img = art.img
        W, H = img.size
        k = art.k
        r = W * 0.2
        face_h = W - 2 * k
        soft_shadow(img, rr_mask(img.size, (k, k * 2, W - 1 - k, H - 1 - k), r), (0, k * 0.6), k, 170)
        fill_rr(img, (k, k, W - 1 - k, H - 1 - k * 1.2), r, [(0, (214, 210, 204)), (1, (160, 156, 150))])
        fill_rr(img, (k, k, W - 1 - k, k + face_h), r, [(0, (255, 255, 255)), (1, (236, 234, 230))])
        pips(img, (k * 3, k * 3, W - 1 - k * 3, k + face_h - k * 2), n)
        art.save(out_id(160 + n))
    for n in range(1, 7):
        art = Art(24, 24)
        img = art.img
        W, H = img.size
        k = art.k
        fill_rr(img, (k * 0.5, k * 0.5, W - 1 - k * 0.5, H - 1 - k * 0.5), W * 0.2, (120, 116, 110))
        fill_rr(img, (k, k, W - 1 - k, H - 1 - k * 1.6), W * 0.18, [(0, (255, 255, 255)), (1, (230, 228, 222))])
        pips(img, (k * 2, k * 2, W - 1 - k * 2, H - 1 - k * 2.6), n)
        art.save(out_id(599 + n))


def rot_matrix(ax, ay, az):
    cx, sx = math.cos(ax), math.sin(ax)
    cy, sy = math.cos(ay), math.sin(ay)
    cz, sz = math.cos(az), math.sin(az)
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]

    return mul(rz, mul(ry, rx))


def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


# faces of the unit cube: (pips, centre normal, u axis, v axis); opposite faces add up to 7
CUBE = [
    (1, (0, 0, 1), (1, 0, 0), (0, 1, 0)),
    (6, (0, 0, -1), (-1, 0, 0), (0, 1, 0)),
    (2, (1, 0, 0), (0, 0, -1), (0, 1, 0)),
    (5, (-1, 0, 0), (0, 0, 1), (0, 1, 0)),
    (3, (0, -1, 0), (1, 0, 0), (0, 0, 1)),
    (4, (0, 1, 0), (1, 0, 0), (0, 0, -1)),
]


def tumbling_die(size, angles, seed):
    w, h = size
    art = Art(w, h)
    img = art.img
    W, H = img.size
    m = rot_matrix(*angles)
    light = (-0.35, -0.55, 0.76)
    scale = min(W, H) * 0.5 / 1.75
    cx, cy = W / 2, H / 2
    tex = {n: die_texture(n) for n in range(1, 7)}
    faces = []
    for n, c, u, v in CUBE:
        nrm = apply(m, c)
        if nrm[2] <= 0.02:
            continue
        cc, uu, vv = apply(m, c), apply(m, u), apply(m, v)
        p0 = [cc[i] - uu[i] - vv[i] for i in range(3)]
        faces.append((n, nrm, p0, uu, vv))
    for n, nrm, p0, uu, vv in faces:
        # screen position = centre + scale * (p0 + s*2u + t*2v), s,t in 0..1
        ox, oy = cx + scale * p0[0], cy + scale * p0[1]
        ax_, ay_ = scale * 2 * uu[0], scale * 2 * uu[1]
        bx_, by_ = scale * 2 * vv[0], scale * 2 * vv[1]
        det = ax_ * by_ - bx_ * ay_
        if abs(det) < 1e-6:
            continue
        T = tex[n].size[0]
        # inverse: (s, t) from (x - ox, y - oy); texture pixel = (s*T, t*T)
        ia, ib = by_ / det, -bx_ / det
        ic, id_ = -ay_ / det, ax_ / det
        data = (T * ia, T * ib, -T * (ia * ox + ib * oy),
                T * ic, T * id_, -T * (ic * ox + id_ * oy))
        face = tex[n].transform((W, H), Image.AFFINE, data, resample=Image.BICUBIC)
        shade = max(0.0, sum(nrm[i] * light[i] for i in range(3)))
        dim = 0.55 + 0.45 * shade
        rgb = face.convert("RGB").point(lambda v: int(v * dim))
        face = Image.merge("RGBA", (*rgb.split(), face.getchannel("A")))
        img.alpha_composite(face)
    # motion streaks behind the die
    rnd = random.Random(seed)
    streak = canvas(W, H)
    d = ImageDraw.Draw(streak)
    for _ in range(3):
        y = H * rnd.uniform(0.25, 0.75)
        d.line([(W * 0.02, y), (W * 0.2, y - H * 0.05)], fill=(255, 255, 255, 90), width=int(art.k))
    streak.alpha_composite(img)
    art.img = streak
    return art


def draw_tumbling_dice():
    sizes = [(45, 44), (47, 46), (50, 48), (53, 51), (56, 54), (58, 56), (55, 53), (52, 50),
             (49, 47), (46, 45)]
    for i, size in enumerate(sizes):
        t = i / len(sizes)
        angles = (0.6 + t * 2 * math.pi * 1.0, 0.5 + t * 2 * math.pi * 0.75, 0.3 + t * 2 * math.pi * 0.5)
        art = tumbling_die(size, angles, i)
        art.save(out_id(167 + i))


# ---------------------------------------------------------------------------------------------
# Words: the action words shown over a claim bubble
# ---------------------------------------------------------------------------------------------

WORD_FILL = [(0, (255, 120, 60)), (0.5, (226, 30, 20)), (1, (150, 8, 8))]


def word(pid, size, text):
    w, h = size
    art = Art(w, h)
    img = art.img
    W, H = img.size
    k = art.k
    box = (k * 1.2, k * 1.2, W - k * 1.2, H - k * 1.6)
    # shadow first, then dark outline, gold outline and the red body
    sh = canvas(W, H)
    draw_text(sh, (box[0] + k, box[1] + k * 1.2, box[2] + k, box[3] + k * 1.2), text,
              [(0.2, (0, 0, 0))])
    sh = sh.filter(ImageFilter.GaussianBlur(k * 0.8))
    img.alpha_composite(sh)
    draw_text(img, box, text, [(0.2, (70, 20, 0)), (0.14, GOLD), (0.06, WORD_FILL)])
    art.save(out_id(pid))


def draw_words():
    word(184, (56, 56), "碰")
    word(185, (58, 58), "杠")
    word(186, (78, 38), "暗杠")
    word(187, (84, 27), "红中杠")
    word(188, (83, 27), "财神杠")
    word(189, (78, 38), "开杠")
    word(190, (43, 32), "胡")
    word(447, (84, 27), "风头杠")
    word(506, (84, 27), "上台")
    word(507, (78, 38), "独暴")


# ---------------------------------------------------------------------------------------------
# Avatars
# ---------------------------------------------------------------------------------------------

SKINS = [(255, 224, 189), (241, 194, 150), (224, 172, 128), (255, 214, 170), (198, 140, 96)]

MEN = [
    # background, shirt, hair colour, hair style, skin, extras
    ((120, 180, 240), (40, 90, 170), (40, 30, 24), "short", 0, ()),
    ((250, 190, 110), (200, 70, 40), (20, 20, 20), "spiky", 1, ()),
    ((160, 220, 150), (40, 120, 70), (90, 56, 30), "side", 3, ("glasses",)),
    ((240, 150, 150), (120, 40, 60), (30, 24, 20), "cap", 2, ()),
    ((200, 170, 240), (90, 60, 150), (60, 40, 30), "curly", 0, ()),
    ((140, 210, 220), (30, 110, 130), (130, 130, 130), "side", 1, ("glasses", "moustache")),
    ((250, 220, 120), (170, 120, 20), (50, 34, 20), "flat", 4, ()),
    ((190, 200, 210), (60, 70, 90), (20, 20, 24), "short", 3, ("beard",)),
    ((250, 170, 200), (180, 50, 100), (120, 70, 30), "spiky", 0, ("glasses",)),
    ((170, 230, 190), (50, 140, 90), (30, 30, 30), "bald", 2, ("moustache",)),
]

WOMEN = [
    ((255, 190, 210), (220, 80, 130), (60, 34, 20), "long", 0, ("bow",)),
    ((180, 210, 255), (70, 110, 200), (20, 20, 24), "bob", 1, ()),
    ((255, 220, 150), (230, 140, 40), (150, 80, 30), "ponytail", 0, ("earrings",)),
    ((200, 240, 200), (60, 160, 100), (30, 24, 20), "bun", 3, ()),
    ((230, 200, 250), (140, 80, 190), (90, 50, 30), "twintails", 0, ("bow",)),
    ((250, 180, 160), (200, 70, 60), (210, 170, 90), "long", 2, ("earrings",)),
    ((170, 230, 240), (40, 150, 170), (40, 28, 22), "bob", 4, ("glasses",)),
    ((255, 240, 180), (200, 160, 40), (110, 60, 30), "bun", 1, ("earrings",)),
    ((240, 190, 240), (170, 70, 170), (20, 18, 30), "ponytail", 3, ("bow",)),
    ((200, 220, 180), (110, 140, 60), (70, 40, 20), "long", 0, ("glasses",)),
]


def avatar(pid, size, look, female):
    bg, shirt, hair, style, skin_i, extras = look
    w, h = size
    art = Art(w, h)
    img = art.img
    W, H = img.size
    k = art.k
    skin = SKINS[skin_i]
    skin_dk = darken(skin, 0.18)
    d = ImageDraw.Draw(img)
    # background card
    fill_rr(img, (0, 0, W - 1, H - 1), W * 0.16, darken(bg, 0.35))
    fill_rr(img, (k, k, W - 1 - k, H - 1 - k), W * 0.15,
            [(0, lighten(bg, 0.45)), (1, darken(bg, 0.1))])
    # soft light behind the head
    halo = ellipse_mask(img.size, (W * 0.12, H * 0.08, W * 0.88, H * 0.78))
    paint(img, (255, 255, 255), halo.filter(ImageFilter.GaussianBlur(W * 0.06)).point(lambda v: v * 90 // 255))
    body = canvas(W, H)
    bd = ImageDraw.Draw(body)
    hx, hy = W * 0.5, H * 0.45          # head centre
    rx, ry = W * 0.25, H * 0.235
    # long hair behind the head
    if female and style in ("long", "twintails", "ponytail"):
        if style == "long":
            bd.rounded_rectangle([hx - rx * 1.22, hy - ry * 1.05, hx + rx * 1.22, H * 0.86], radius=rx,
                                 fill=rgba(hair))
        if style == "twintails":
            for s in (-1, 1):
                bd.ellipse([hx + s * rx * 1.25 - rx * 0.42, hy - ry * 0.2, hx + s * rx * 1.25 + rx * 0.42,
                            hy + ry * 1.4], fill=rgba(hair))
        if style == "ponytail":
            bd.ellipse([hx + rx * 0.7, hy - ry * 0.9, hx + rx * 1.6, hy + ry * 1.2], fill=rgba(hair))
    # shoulders and shirt
    bd.ellipse([W * 0.1, H * 0.76, W * 0.9, H * 1.35], fill=rgba(shirt))
    bd.polygon([(hx - rx * 0.42, H * 0.74), (hx + rx * 0.42, H * 0.74), (hx, H * 0.86)],
               fill=rgba(lighten(shirt, 0.8) if not female else lighten(shirt, 0.5)))
    bd.rectangle([hx - rx * 0.32, hy + ry * 0.7, hx + rx * 0.32, H * 0.8], fill=rgba(darken(skin, 0.08)))
    if not female:
        bd.polygon([(hx, H * 0.8), (hx - rx * 0.12, H * 0.86), (hx, H * 0.98), (hx + rx * 0.12, H * 0.86)],
                   fill=rgba(darken(shirt, 0.4)))
    # ears and head
    for s in (-1, 1):
        bd.ellipse([hx + s * rx - rx * 0.18, hy - ry * 0.05, hx + s * rx + rx * 0.18, hy + ry * 0.42],
                   fill=rgba(skin_dk))
    bd.ellipse([hx - rx, hy - ry, hx + rx, hy + ry * 1.02], fill=rgba(skin))
    # hair on top
    if style == "short" or style == "flat":
        top = hy - ry * (1.22 if style == "flat" else 1.1)
        bd.chord([hx - rx * 1.05, top, hx + rx * 1.05, hy + ry * 0.5], 180, 360, fill=rgba(hair))
        if style == "flat":
            bd.rectangle([hx - rx * 0.95, top + ry * 0.05, hx + rx * 0.95, hy - ry * 0.5], fill=rgba(hair))
        bd.rectangle([hx - rx * 1.02, hy - ry * 0.45, hx - rx * 0.86, hy + ry * 0.1], fill=rgba(hair))
        bd.rectangle([hx + rx * 0.86, hy - ry * 0.45, hx + rx * 1.02, hy + ry * 0.1], fill=rgba(hair))
    elif style == "spiky":
        bd.chord([hx - rx * 1.04, hy - ry * 1.1, hx + rx * 1.04, hy + ry * 0.45], 180, 360, fill=rgba(hair))
        n = 6
        for i in range(n):
            a0 = math.pi * (1.05 + 0.9 * i / n)
            a1 = math.pi * (1.05 + 0.9 * (i + 1) / n)
            am = (a0 + a1) / 2
            base0 = (hx + math.cos(a0) * rx * 0.98, hy - ry * 0.3 + math.sin(a0) * ry * 0.8)
            base1 = (hx + math.cos(a1) * rx * 0.98, hy - ry * 0.3 + math.sin(a1) * ry * 0.8)
            tip = (hx + math.cos(am) * rx * 1.3, hy - ry * 0.3 + math.sin(am) * ry * 1.15)
            bd.polygon([base0, tip, base1, (hx, hy - ry * 0.4)], fill=rgba(hair))
    elif style == "side":
        bd.chord([hx - rx * 1.05, hy - ry * 1.12, hx + rx * 1.05, hy + ry * 0.45], 180, 360, fill=rgba(hair))
        bd.polygon([(hx - rx * 0.2, hy - ry * 0.95), (hx + rx * 1.05, hy - ry * 0.5), (hx + rx * 1.0, hy - ry * 0.1),
                    (hx + rx * 0.1, hy - ry * 0.5)], fill=rgba(hair))
        bd.line([(hx - rx * 0.35, hy - ry * 1.0), (hx - rx * 0.2, hy - ry * 0.6)], fill=rgba(lighten(hair, 0.3)),
                width=int(k))
    elif style == "curly":
        for i in range(9):
            a = math.pi + i * math.pi / 8
            cxx, cyy = hx + math.cos(a) * rx * 0.95, hy - ry * 0.2 + math.sin(a) * ry * 0.95
            q = rx * 0.3
            bd.ellipse([cxx - q, cyy - q, cxx + q, cyy + q], fill=rgba(hair))
        bd.chord([hx - rx, hy - ry * 1.0, hx + rx, hy + ry * 0.1], 180, 360, fill=rgba(hair))
    elif style == "cap":
        bd.chord([hx - rx * 1.08, hy - ry * 1.3, hx + rx * 1.08, hy + ry * 0.35], 180, 360,
                 fill=rgba(darken(bg, 0.5)))
        bd.rounded_rectangle([hx - rx * 1.1, hy - ry * 0.5, hx + rx * 1.55, hy - ry * 0.3], radius=ry * 0.1,
                             fill=rgba(darken(bg, 0.6)))
        bd.ellipse([hx - rx * 0.12, hy - ry * 1.38, hx + rx * 0.12, hy - ry * 1.18], fill=rgba(GOLD))
    elif style == "bald":
        bd.chord([hx - rx * 1.02, hy - ry * 0.3, hx - rx * 0.7, hy + ry * 0.3], 90, 270, fill=rgba(hair))
        bd.chord([hx + rx * 0.7, hy - ry * 0.3, hx + rx * 1.02, hy + ry * 0.3], 270, 90, fill=rgba(hair))
        bd.ellipse([hx - rx * 0.45, hy - ry * 0.9, hx - rx * 0.1, hy - ry * 0.65], fill=rgba(lighten(skin, 0.5)))
    elif female:
        # fringe common to the women's styles
        bd.chord([hx - rx * 1.08, hy - ry * 1.12, hx + rx * 1.08, hy + ry * 0.5], 180, 360, fill=rgba(hair))
        bd.pieslice([hx - rx * 1.3, hy - ry * 1.5, hx + rx * 0.3, hy + ry * 0.1], 0, 90, fill=rgba(hair))
        bd.pieslice([hx - rx * 0.1, hy - ry * 1.5, hx + rx * 1.3, hy + ry * 0.0], 90, 180, fill=rgba(hair))
        if style in ("long", "bob"):
            for s in (-1, 1):
                bd.rounded_rectangle([hx + s * rx * 1.0 - rx * 0.25, hy - ry * 0.6, hx + s * rx * 1.0 + rx * 0.25,
                                      hy + ry * (1.2 if style == "long" else 0.75)], radius=rx * 0.2,
                                     fill=rgba(hair))
        if style == "bun":
            bd.ellipse([hx - rx * 0.45, hy - ry * 1.75, hx + rx * 0.45, hy - ry * 0.85], fill=rgba(hair))
        if style == "twintails":
            for s in (-1, 1):
                bd.ellipse([hx + s * rx * 1.05 - rx * 0.14, hy - ry * 0.5, hx + s * rx * 1.05 + rx * 0.14,
                            hy - ry * 0.22], fill=rgba(RED))
    img.alpha_composite(body)
    d = ImageDraw.Draw(img)
    # face
    ey = hy + ry * 0.08
    for s in (-1, 1):
        ex = hx + s * rx * 0.4
        er = rx * 0.13
        d.ellipse([ex - er, ey - er * 1.25, ex + er, ey + er * 1.25], fill=rgba((34, 28, 30)))
        d.ellipse([ex - er * 0.2 - er * 0.35, ey - er * 0.75, ex - er * 0.2 + er * 0.35, ey - er * 0.05],
                  fill=(255, 255, 255, 255))
        if female:
            d.line([(ex - er * 1.2 * s * -1 if False else ex + s * er * 0.6, ey - er * 1.1),
                    (ex + s * er * 1.5, ey - er * 1.6)], fill=rgba((34, 28, 30)), width=int(k * 0.9))
        by = ey - ry * 0.32
        d.line([(ex - er * 1.3, by + (0 if female else er * 0.2)), (ex + er * 1.3, by - (er * 0.1 if female else 0))],
               fill=rgba(darken(hair, 0.2) if style != "bald" else (90, 70, 60)), width=int(k * (1.0 if female else 1.5)))
    # cheeks, blended over the skin
    cheeks = Image.new("L", img.size, 0)
    cd = ImageDraw.Draw(cheeks)
    for s in (-1, 1):
        cxx = hx + s * rx * 0.6
        q = rx * 0.16
        cd.ellipse([cxx - q, ey + ry * 0.28 - q * 0.6, cxx + q, ey + ry * 0.28 + q * 0.6],
                   fill=120 if female else 70)
    paint(img, (255, 130, 130), cheeks.filter(ImageFilter.GaussianBlur(k * 0.6)))
    # nose and smile
    d.arc([hx - rx * 0.08, ey + ry * 0.05, hx + rx * 0.08, ey + ry * 0.3], 300, 60, fill=rgba(skin_dk), width=int(k))
    mouth_col = (200, 40, 60) if female else (120, 40, 40)
    d.chord([hx - rx * 0.3, ey + ry * 0.3, hx + rx * 0.3, ey + ry * 0.7], 0, 180, fill=rgba(mouth_col))
    d.chord([hx - rx * 0.2, ey + ry * 0.5, hx + rx * 0.2, ey + ry * 0.68], 0, 180, fill=(255, 150, 150, 255))
    if "glasses" in extras:
        for s in (-1, 1):
            ex = hx + s * rx * 0.4
            q = rx * 0.25
            d.ellipse([ex - q, ey - q, ex + q, ey + q], outline=rgba((40, 40, 60)), width=int(k * 1.1))
        d.line([(hx - rx * 0.15, ey - rx * 0.05), (hx + rx * 0.15, ey - rx * 0.05)], fill=rgba((40, 40, 60)),
               width=int(k))
    if "moustache" in extras:
        d.chord([hx - rx * 0.32, ey + ry * 0.2, hx + rx * 0.32, ey + ry * 0.46], 180, 360, fill=rgba(hair))
    if "beard" in extras:
        beard = Image.new("L", img.size, 0)
        ImageDraw.Draw(beard).chord([hx - rx * 0.75, hy + ry * 0.3, hx + rx * 0.75, hy + ry * 1.08], 0, 180,
                                    fill=210)
        paint(img, hair, beard)
        d.chord([hx - rx * 0.3, ey + ry * 0.3, hx + rx * 0.3, ey + ry * 0.7], 0, 180, fill=rgba(mouth_col))
    if "earrings" in extras:
        for s in (-1, 1):
            q = rx * 0.09
            ex = hx + s * rx * 1.0
            d.ellipse([ex - q, hy + ry * 0.45 - q, ex + q, hy + ry * 0.45 + q], fill=rgba(GOLD))
    if "bow" in extras:
        bx, byy = hx + rx * 0.62, hy - ry * 0.95
        q = rx * 0.28
        d.polygon([(bx, byy), (bx - q, byy - q * 0.7), (bx - q, byy + q * 0.7)], fill=rgba((240, 60, 110)))
        d.polygon([(bx, byy), (bx + q, byy - q * 0.7), (bx + q, byy + q * 0.7)], fill=rgba((240, 60, 110)))
        d.ellipse([bx - q * 0.25, byy - q * 0.25, bx + q * 0.25, byy + q * 0.25], fill=rgba((200, 30, 80)))
    art.save(out_id(pid))


def draw_avatars():
    for i, look in enumerate(MEN):
        avatar(191 + i, (87, 92) if i == 1 else (85, 90), look, False)
    for i, look in enumerate(WOMEN):
        avatar(401 + i, (85, 90), look, True)


# ---------------------------------------------------------------------------------------------
# Bubbles
# ---------------------------------------------------------------------------------------------


def bubble_shape(W, H, tail, tail_len=0.16):
    """Mask of a rounded speech bubble whose tail points 'left', 'up', 'right' or 'down'."""
    m = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(m)
    x0, y0, x1, y1 = 0, 0, W - 1, H - 1
    tl = tail_len
    if tail == "left":
        x0 = W * tl
        tip = (W * 0.01, H * 0.3)
        base = [(x0 + W * 0.04, H * 0.28), (x0 + W * 0.06, H * 0.5)]
    elif tail == "right":
        x1 = W * (1 - tl)
        tip = (W * 0.99, H * 0.3)
        base = [(x1 - W * 0.04, H * 0.28), (x1 - W * 0.06, H * 0.5)]
    elif tail == "up":
        y0 = H * tl
        tip = (W * 0.34, H * 0.01)
        base = [(W * 0.3, y0 + H * 0.05), (W * 0.5, y0 + H * 0.06)]
    else:
        y1 = H * (1 - tl)
        tip = (W * 0.3, H * 0.99)
        base = [(W * 0.24, y1 - H * 0.06), (W * 0.44, y1 - H * 0.05)]
    r = min(x1 - x0, y1 - y0) * 0.38
    d.rounded_rectangle([x0, y0, x1, y1], radius=r, fill=255)
    d.polygon([base[0], tip, base[1]], fill=255)
    return m, (x0, y0, x1, y1)


def bubble(size, tail, text, path, body=(255, 253, 240), border=(214, 150, 40), key=None,
           text_layers=None, tail_len=0.16):
    w, h = size
    art = Art(w, h)
    img = art.img
    W, H = img.size
    k = art.k
    outer, box = bubble_shape(W, H, tail, tail_len)
    inner = outer.filter(ImageFilter.MinFilter(int(k * 2.2) | 1))
    if key is None:
        soft = outer.filter(ImageFilter.MinFilter(int(k * 1.2) | 1))
        soft_shadow(img, soft, (k * 0.6, k * 0.9), k * 0.9, 120)
    paint(img, border, outer)
    grad = vgradient(W, H, [(0, lighten(body, 0.4)), (1, darken(body, 0.06))])
    paint(img, grad, inner)
    if text:
        x0, y0, x1, y1 = box
        pw, ph = (x1 - x0) * 0.16, (y1 - y0) * 0.16
        layers = text_layers or [(0.18, (90, 20, 0)), (0.12, GOLD), (0.05, WORD_FILL)]
        draw_text(img, (x0 + pw, y0 + ph, x1 - pw, y1 - ph), text, layers, min_px_ratio=0.3)
    if key is not None:
        art.save(path, matte=border, key=key)
    else:
        art.save(path)


def draw_bubbles():
    tails = ["left", "up", "right"]
    for i, tail in enumerate(tails):
        bubble((130, 102), tail, "拉庄", out_id(420 + i))
        bubble((130, 102), tail, "坐庄", out_id(423 + i))
        bubble((215, 141), tail, "再拉\n一下", out_id(426 + i))
        bubble((93, 116), tail, "铲", out_id(440 + i))


# ---------------------------------------------------------------------------------------------
# Compass, notices and the unused panel pictures
# ---------------------------------------------------------------------------------------------

SEAT_WIND = {0: "北", 1: "西", 2: "南", 3: "東"}   # the own wind of each seat index


def draw_compass():
    for own in range(4):
        art = Art(77, 77)
        img = art.img
        W, H = img.size
        k = art.k
        cx, cy, R = W / 2, H / 2, W / 2 - k
        soft_shadow(img, ellipse_mask(img.size, (k, k, W - 1 - k, H - 1 - k)), (0, k * 0.8), k, 150)
        paint(img, (90, 50, 18), ellipse_mask(img.size, (cx - R, cy - R, cx + R, cy + R)))
        g = radial(W, H, (200, 140, 60), (120, 70, 24))
        r1 = R * 0.92
        paint(img, g, ellipse_mask(img.size, (cx - r1, cy - r1, cx + r1, cy + r1)))
        r2 = R * 0.78
        paint(img, GOLD_DK, ellipse_mask(img.size, (cx - r2, cy - r2, cx + r2, cy + r2)))
        r3 = R * 0.74
        paint(img, radial(W, H, (255, 250, 230), (226, 214, 180)),
              ellipse_mask(img.size, (cx - r3, cy - r3, cx + r3, cy + r3)))
        d = ImageDraw.Draw(img)
        # compass rose: the long points at the four seats
        for i in range(8):
            a = i * math.pi / 4
            L = r3 * (0.88 if i % 2 == 0 else 0.55)
            wdt = r3 * 0.12
            tipp = (cx + math.cos(a) * L, cy + math.sin(a) * L)
            left = (cx + math.cos(a + math.pi / 2) * wdt, cy + math.sin(a + math.pi / 2) * wdt)
            right = (cx + math.cos(a - math.pi / 2) * wdt, cy + math.sin(a - math.pi / 2) * wdt)
            c1 = (60, 110, 80) if i % 2 else (30, 70, 50)
            d.polygon([tipp, left, (cx, cy)], fill=rgba(c1))
            d.polygon([tipp, right, (cx, cy)], fill=rgba(lighten(c1, 0.3)))
        d.ellipse([cx - r3 * 0.1, cy - r3 * 0.1, cx + r3 * 0.1, cy + r3 * 0.1], fill=rgba(GOLD))
        # winds: relative seat p sits at bottom, left, top, right
        spots = {0: (cx, cy + R * 0.85), 1: (cx - R * 0.85, cy), 2: (cx, cy - R * 0.85), 3: (cx + R * 0.85, cy)}
        for p in range(4):
            wind = SEAT_WIND[(own - p) & 3]
            sx, sy = spots[p]
            q = R * 0.21
            if p == 0:
                paint(img, (200, 30, 24), ellipse_mask(img.size, (sx - q * 1.1, sy - q * 1.1, sx + q * 1.1, sy + q * 1.1)))
                layers = [(0.1, (90, 10, 0)), (0.04, (255, 236, 150))]
            else:
                paint(img, (250, 238, 200), ellipse_mask(img.size, (sx - q, sy - q, sx + q, sy + q)))
                layers = [(0.04, INK)]
            draw_text(img, (sx - q * 0.8, sy - q * 0.8, sx + q * 0.8, sy + q * 0.8), wind, layers)
        art.save(out_id(126 + own))


def notice(path, text, size=(114, 37), sharp=False):
    """A notice plaque drawn in the proportions of 114 x 37; sharp draws its text from pixel
    glyphs at the natural size where they fit."""
    art = Art(size[0], size[1], disp=(114, 37))
    img = art.img
    W, H = img.size
    k = art.k
    soft_shadow(img, rr_mask(img.size, (k, k, W - 1 - k, H - 1 - k), H * 0.2), (0, k * 0.8), k, 150)
    fill_rr(img, (k, k, W - 1 - k, H - 1 - k), H * 0.22, GOLD_DK)
    fill_rr(img, (k * 2, k * 2, W - 1 - k * 2, H - 1 - k * 2), H * 0.18,
            [(0, (176, 36, 28)), (1, (110, 14, 10))])
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([k * 3.5, k * 3.5, W - 1 - k * 3.5, H - 1 - k * 3.5], radius=H * 0.12,
                        outline=rgba(GOLD), width=int(k * 0.6))
    box = (k * 7, k * 5, W - k * 7, H - k * 5)
    ink, outline = (255, 226, 120), (70, 10, 0)
    wide = art.natural((k * 4.5, k * 4.5, W - k * 4.5, H - k * 4.5))  # inside the gold line
    if sharp and sharp_fits(text, wide):
        art.save(path, after=lambda small: sharp_text(small, wide, text, ink, outline))
        return
    draw_text(img, box, text, [(0.12, outline), (0.04, ink)])
    art.save(path)


def draw_notices():
    # The tables stretch them into a place of 125 x 37.
    for pid, text in ((456, "本桌黄庄黄杠"), (457, "本桌黄庄不黄杠")):
        notice(out_id(pid), text)
        notice(small_id(pid), text, small_size(125, 37), sharp=True)


def framed_panel(art, title=None):
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (0, 0, W - 1, H - 1), k * 5, (90, 50, 18))
    fill_rr(img, (k * 1.2, k * 1.2, W - 1 - k * 1.2, H - 1 - k * 1.2), k * 4,
            [(0, (214, 160, 70)), (1, (140, 84, 28))])
    fill_rr(img, (k * 3, k * 3, W - 1 - k * 3, H - 1 - k * 3), k * 3,
            [(0, (36, 96, 60)), (1, (16, 56, 34))])


def draw_misc():
    emblems = [("福", (220, 40, 30)), ("财", (230, 160, 20)), ("喜", (210, 40, 110))]
    for i, (ch, col) in enumerate(emblems):
        art = Art(82, 80)
        framed_panel(art)
        img = art.img
        W, H = img.size
        k = art.k
        cx, cy = W / 2, H / 2
        s = W * 0.3
        diamond = Image.new("L", img.size, 0)
        ImageDraw.Draw(diamond).polygon([(cx, cy - s), (cx + s, cy), (cx, cy + s), (cx - s, cy)], fill=255)
        paint(img, GOLD, diamond)
        inner = diamond.filter(ImageFilter.MinFilter(int(k * 2) | 1))
        paint(img, col, inner)
        draw_text(img, (cx - s * 0.62, cy - s * 0.62, cx + s * 0.62, cy + s * 0.62), ch,
                  [(0.1, (90, 30, 0)), (0.03, (255, 236, 150))])
        art.save(out_id(123 + i))


# ---------------------------------------------------------------------------------------------
# Design pictures
# ---------------------------------------------------------------------------------------------


def felt(W, H, seed, rim):
    """Green felt with a fine weave and a darker rim; returns an RGB image of W x H."""
    rnd = random.Random(seed)
    base = radial(W, H, (46, 132, 80), (22, 84, 48), power=1.3).convert("RGB")
    noise = Image.frombytes("L", (W, H), rnd.randbytes(W * H))
    noise = noise.point(lambda v: 128 + (v - 128) * 0.3).filter(ImageFilter.GaussianBlur(0.6))
    weave = Image.new("L", (W, H), 128)
    wd = ImageDraw.Draw(weave)
    for x in range(0, W, 3):
        wd.line([(x, 0), (x, H)], fill=136)
    for y in range(0, H, 3):
        wd.line([(0, y), (W, y)], fill=122)
    tex = ImageChops.add(noise, weave, scale=2.0)
    tex = tex.point(lambda v: 128 + (v - 128) * 0.35)
    light = Image.merge("RGB", (tex, tex, tex))
    out = ImageChops.overlay(base, light)
    # darker rim with a thin gold inlay
    vign = Image.new("L", (W, H), 0)
    ImageDraw.Draw(vign).rectangle([rim * 0.4, rim * 0.4, W - rim * 0.4, H - rim * 0.4], fill=255)
    vign = vign.filter(ImageFilter.GaussianBlur(rim * 0.6))
    dark = ImageChops.multiply(out, Image.new("RGB", (W, H), (120, 140, 125)))
    out = Image.composite(out, dark, vign)
    d = ImageDraw.Draw(out)
    e = rim * 0.25
    d.rectangle([e, e, W - 1 - e, H - 1 - e], outline=(180, 150, 80), width=max(1, int(rim * 0.06)))
    return out


def table_background(W, H, path, s):
    """Table surface at design scale s (1.0 or 0.78125)."""
    img = felt(W, H, 1, 26 * s).convert("RGBA")
    d = ImageDraw.Draw(img)
    # faint centre ring where the discards lie
    cx, cy = W / 2, H * 0.47
    for rr, a in ((200 * s, 16), (196 * s, 9)):
        d.ellipse([cx - rr * 1.35, cy - rr, cx + rr * 1.35, cy + rr], outline=(255, 255, 255, a),
                  width=max(1, int(2 * s)))
    # bands behind the player panels at the top and the own console at the bottom
    band = canvas(W, H)
    bd = ImageDraw.Draw(band)
    bd.rounded_rectangle([4 * s, 8 * s, W - 4 * s, 84 * s], radius=10 * s, fill=(0, 30, 14, 70))
    bd.rounded_rectangle([4 * s, 650 * s, W - 4 * s, H - 4 * s], radius=12 * s, fill=(0, 24, 10, 95))
    img.alpha_composite(band)
    d = ImageDraw.Draw(img)
    d.line([(20 * s, 650 * s), (W - 20 * s, 650 * s)], fill=(200, 170, 90, 140), width=max(1, int(2 * s)))
    # chat icon beside the chat line (under the chat-log label)
    icon = chat_icon(int(round(25 * s)), int(round(33 * s)))
    img.alpha_composite(icon, (int(round(594 * s)), int(round(694 * s))))
    img = img.convert("RGB").convert("RGBA")
    finish(img, (W, H), path, dither=True, opaque=True)


def chat_icon(w, h):
    art_k = 4
    img = canvas(w * art_k, h * art_k)
    W, H = img.size
    m, _ = bubble_shape(W, int(H * 0.7), "down", 0.2)
    full = Image.new("L", (W, H), 0)
    full.paste(m, (0, int(H * 0.15)))
    paint(img, (120, 70, 20), full)
    inner = full.filter(ImageFilter.MinFilter(int(art_k * 2) | 1))
    paint(img, vgradient(W, H, [(0, (255, 250, 220)), (1, (240, 200, 110))]), inner)
    d = ImageDraw.Draw(img)
    for i in range(3):
        x = W * (0.3 + 0.2 * i)
        y = H * 0.15 + H * 0.7 * 0.4
        r = W * 0.07
        d.ellipse([x - r, y - r, x + r, y + r], fill=(120, 70, 20, 255))
    return img.resize((w, h), Image.LANCZOS)


def save_design(art, name, **kw):
    art.save(out_name(name), **kw)


def title_strip(img, box, k, title=None, close_at=None):
    x0, y0, x1, y1 = box
    fill_rr(img, box, k * 2, [(0, (48, 120, 78)), (1, TITLE_GREEN)])
    d = ImageDraw.Draw(img)
    d.line([(x0 + k * 2, y1), (x1 - k * 2, y1)], fill=rgba(GOLD), width=int(k))
    if title:
        draw_text(img, (x0 + k * 4, y0 + (y1 - y0) * 0.18, x1 - k * 4, y1 - (y1 - y0) * 0.18), title,
                  [(0.1, (10, 40, 20)), (0.02, (255, 240, 190))])


def close_glyph(img, box, k, pressed=False):
    x0, y0, x1, y1 = box
    fill_rr(img, box, (y1 - y0) * 0.25, [(0, (230, 96, 70)), (1, (160, 36, 24))])
    d = ImageDraw.Draw(img)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    q = min(x1 - x0, y1 - y0) * 0.24
    d.line([(cx - q, cy - q), (cx + q, cy + q)], fill=(255, 255, 255, 255), width=int(k * 1.5))
    d.line([(cx - q, cy + q), (cx + q, cy - q)], fill=(255, 255, 255, 255), width=int(k * 1.5))


def min_glyph(img, box, k):
    x0, y0, x1, y1 = box
    fill_rr(img, box, (y1 - y0) * 0.25, [(0, (90, 160, 110)), (1, (30, 96, 58))])
    d = ImageDraw.Draw(img)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    q = min(x1 - x0, y1 - y0) * 0.26
    d.line([(cx - q, cy + q * 0.6), (cx + q, cy + q * 0.6)], fill=(255, 255, 255, 255), width=int(k * 1.6))


def dialog(size, name, title, buttons_row=None):
    w, h = size
    art = Art(w, h)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (0, 0, W - 1, H - 1), k * 6, (70, 44, 14))
    fill_rr(img, (k, k, W - 1 - k, H - 1 - k), k * 5, [(0, GOLD), (1, GOLD_DK)])
    fill_rr(img, (k * 3, k * 3, W - 1 - k * 3, H - 1 - k * 3), k * 4,
            [(0, lighten(PARCHMENT, 0.4)), (1, darken(PARCHMENT, 0.05))])
    title_strip(img, (k * 3, k * 3, W - 1 - k * 3, k * 24), k, title)
    # light paper grain
    rnd = random.Random(len(name))
    d = ImageDraw.Draw(img)
    for _ in range(int(W * H / (k * k * 40))):
        x, y = rnd.uniform(k * 4, W - k * 4), rnd.uniform(k * 26, H - k * 4)
        d.point((x, y), fill=(200, 180, 140, 60))
    if buttons_row:
        y = buttons_row * k
        d.line([(k * 10, y), (W - k * 10, y)], fill=(200, 180, 130, 180), width=int(k))
    save_design(art, name, opaque=True)


def board(size, name, title, columns, header_h, closes, matte_dark=(60, 24, 14)):
    w, h = size
    art = Art(w, h)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (0, 0, W - 1, H - 1), k * 8, (40, 16, 8))
    fill_rr(img, (k * 1.5, k * 1.5, W - 1 - k * 1.5, H - 1 - k * 1.5), k * 7, [(0, GOLD), (1, GOLD_DK)])
    wood = vgradient(W, H, [(0, (128, 46, 26)), (1, (74, 22, 12))])
    paint(img, wood, rr_mask(img.size, (k * 4, k * 4, W - 1 - k * 4, H - 1 - k * 4), k * 6))
    draw_text(img, (W * 0.35, k * 4, W * 0.65, k * 22), title, [(0.14, (60, 10, 0)), (0.05, GOLD)])
    for x0, y0, x1, y1 in columns:
        panel = rr_mask(img.size, (x0 * k, y0 * k, x1 * k, y1 * k), k * 4)
        paint(img, (30, 8, 2), panel.point(lambda v: v * 110 // 255))
        d = ImageDraw.Draw(img)
        d.rounded_rectangle([x0 * k, y0 * k, x1 * k, y1 * k], radius=k * 4, outline=rgba((200, 150, 70)),
                            width=int(k * 0.8))
    if header_h:
        d = ImageDraw.Draw(img)
        d.line([(k * 8, header_h * k), (W - k * 8, header_h * k)], fill=rgba((220, 170, 80)), width=int(k))
    for kind, (x, y, cw, ch) in closes:
        box = (x * k, y * k, (x + cw) * k - 1, (y + ch) * k - 1)
        if kind == "close":
            close_glyph(img, box, k)
        else:
            min_glyph(img, box, k)
    save_design(art, name, opaque=True)


def wild_tile_panel(path, size, sharp=False):
    """The wild-tile panel, drawn in the proportions of 125 x 137: the indicator slot at +24,+64
    and the wild slot at +65,+64, each 41 x 53. sharp draws its labels from pixel glyphs at the
    natural size."""
    art = Art(size[0], size[1], disp=(125, 137))
    framed_panel(art)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (k * 10, k * 8, W - k * 10, k * 30), k * 10, [(0, (220, 60, 40)), (1, (150, 20, 12))])
    labels = [((k * 14, k * 10, W - k * 14, k * 28), "本局财神", (255, 230, 130), (70, 10, 0))]
    for x, label in ((24, "翻牌"), (65, "财神")):
        labels.append(((x * k, 38 * k, (x + 41) * k, 58 * k), label, (250, 236, 190), None))
        fill_rr(img, ((x - 1) * k, 63 * k, (x + 42) * k, 118 * k), k * 4, (8, 30, 16))
    if sharp:
        # The labels without an outline get a dark one, of the panel's felt.
        art.save(path, after=lambda small: [sharp_text(small, art.natural(box), text, ink, outline or (8, 30, 16))
                                            for box, text, ink, outline in labels])
        return
    for box, text, ink, outline in labels:
        draw_text(img, box, text, ([(0.12, outline)] if outline else []) + [(0.04, ink)])
    art.save(path)


def draw_design():
    table_background(1024, 768, out_name("Pic1"), 1.0)
    table_background(800, 600, out_name("Pic2"), 0.78125)

    # window frame skin: corners 0-8 and 38-46, stretched column 8-16; title 0-20, sides, bottom 212-220
    art = Art(46, 220)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (0, 0, W - 1, H - 1), k * 4, (12, 40, 22))
    paint(img, vgradient(W, 20 * k, [(0, (70, 150, 100)), (0.5, (34, 104, 64)), (1, (18, 70, 40))]),
          rr_mask(img.size, (k, k, W - 1 - k, 20 * k), k * 3))
    d = ImageDraw.Draw(img)
    d.line([(k, 20 * k - k), (W - k, 20 * k - k)], fill=rgba(GOLD), width=int(k))
    side = vgradient(W, H, [(0, (30, 94, 58)), (1, (20, 70, 42))])
    m = Image.new("L", img.size, 0)
    ImageDraw.Draw(m).rectangle([k, 20 * k, W - 1 - k, H - 1 - k], fill=255)
    paint(img, side, m)
    d.rectangle([7 * k, 20 * k, W - 7 * k, 213 * k], fill=rgba((8, 24, 14)))
    d.rectangle([7 * k, 20 * k, 7.6 * k, 213 * k], fill=rgba(GOLD_DK))
    d.rectangle([W - 7.6 * k, 20 * k, W - 7 * k, 213 * k], fill=rgba(GOLD_DK))
    d.rectangle([7 * k, 212.4 * k, W - 7 * k, 213 * k], fill=rgba(GOLD_DK))
    save_design(art, "Skin", opaque=True)

    for i, (name, fn) in enumerate((("ImgClose", close_glyph), ("ImgMin", min_glyph))):
        for state in (1, 2, 3):
            art = Art(20, 20)
            img = art.img
            W, H = img.size
            k = art.k
            if state == 2:
                glow(img, rr_mask(img.size, (k * 2, k * 2, W - 1 - k * 2, H - 1 - k * 2), k * 3),
                     (255, 240, 160), k * 1.2, 255)
            off = k if state == 3 else 0
            box = (k * 1.5 + off, k * 1.5 + off, W - 1 - k * 1.5 + off * 0.3, H - 1 - k * 1.5 + off * 0.3)
            fn(img, box, k)
            if state == 2:
                paint(img, (255, 255, 255), rr_mask(img.size, box, k * 4).point(lambda v: v * 50 // 255))
            if state == 3:
                paint(img, (0, 0, 0), rr_mask(img.size, box, k * 4).point(lambda v: v * 60 // 255))
            art.save(out_name("%s%d" % (name, state)), matte=(30, 94, 58))

    # program icon
    for name, size in (("icon", 32),):
        art = Art(size, size)
        img = art.img
        W, H = img.size
        k = art.k
        tile = Art(24, 31, disp=(24, 31))
        standing_face_tile(tile, lambda l, b: honour_face(l, b, 5))
        t = tile.img.resize((int(W * 0.62), int(H * 0.86)), Image.LANCZOS)
        t2 = tile.img.copy()
        back = Art(24, 31)
        standing_back_tile(back, "front")
        b = back.img.resize((int(W * 0.62), int(H * 0.86)), Image.LANCZOS).rotate(14, expand=True,
                                                                                      resample=Image.BICUBIC)
        img.alpha_composite(b, (int(W * 0.02), int(H * 0.0)))
        t = t.rotate(-8, expand=True, resample=Image.BICUBIC)
        img.alpha_composite(t, (int(W * 0.3), int(H * 0.08)))
        del t2
        art.save(out_name(name), matte=(40, 40, 40))

    # dealer marker: the plaque 庄 with room on the right for the wind label
    art = Art(71, 25)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (k, k, W - 1 - k, H - 1 - k), H * 0.35, GOLD_DK)
    fill_rr(img, (k * 2, k * 2, W - 1 - k * 2, H - 1 - k * 2), H * 0.3, [(0, (220, 60, 40)), (1, (140, 20, 12))])
    fill_rr(img, (W * 0.56, k * 3.5, W - 1 - k * 3.5, H - 1 - k * 3.5), H * 0.22, [(0, (255, 246, 214)), (1, (236, 214, 160))])
    draw_text(img, (k * 5, k * 3, W * 0.52, H - k * 3), "庄家", [(0.12, (70, 10, 0)), (0.04, (255, 230, 130))])
    save_design(art, "Host")

    # countdown clock: a clock on the left, the digit window at +48,+5 (24 x 24)
    art = Art(81, 38)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (k, k, W - 1 - k, H - 1 - k), H * 0.4, (20, 40, 30))
    fill_rr(img, (k * 2, k * 2, W - 1 - k * 2, H - 1 - k * 2), H * 0.36, [(0, (70, 110, 90)), (1, (30, 60, 44))])
    cx, cy, r = 22 * k, 19 * k, 14 * k
    d = ImageDraw.Draw(img)
    for s in (-1, 1):
        d.ellipse([cx + s * r * 0.75 - r * 0.3, cy - r * 1.05, cx + s * r * 0.75 + r * 0.3, cy - r * 0.45],
                  fill=rgba(GOLD_DK))
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=rgba(GOLD_DK))
    d.ellipse([cx - r * 0.82, cy - r * 0.82, cx + r * 0.82, cy + r * 0.82], fill=rgba((255, 252, 236)))
    for i in range(12):
        a = i * math.pi / 6
        d.line([(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62),
                (cx + math.cos(a) * r * 0.74, cy + math.sin(a) * r * 0.74)], fill=rgba(INK), width=int(k * 0.8))
    d.line([(cx, cy), (cx, cy - r * 0.55)], fill=rgba(INK), width=int(k * 1.3))
    d.line([(cx, cy), (cx + r * 0.4, cy + r * 0.1)], fill=rgba(RED), width=int(k * 1.3))
    fill_rr(img, (46 * k, 4 * k, 74 * k, 31 * k), 4 * k, [(0, (10, 16, 12)), (1, (30, 40, 34))])
    d.rounded_rectangle([46 * k, 4 * k, 74 * k, 31 * k], radius=4 * k, outline=rgba(GOLD_DK), width=int(k * 0.8))
    save_design(art, "Time_Img")

    # ready mark
    art = Art(41, 49)
    img = art.img
    W, H = img.size
    k = art.k
    cx, cy, r = W / 2, 18 * k, 16 * k
    soft_shadow(img, ellipse_mask(img.size, (cx - r, cy - r, cx + r, cy + r)), (0, k), k, 160)
    paint(img, (250, 240, 200), ellipse_mask(img.size, (cx - r, cy - r, cx + r, cy + r)))
    r2 = r * 0.86
    paint(img, radial(W, H, (90, 200, 110), (20, 120, 50), cy=0.3),
          ellipse_mask(img.size, (cx - r2, cy - r2, cx + r2, cy + r2)))
    d = ImageDraw.Draw(img)
    d.line([(cx - r * 0.45, cy + r * 0.02), (cx - r * 0.1, cy + r * 0.38), (cx + r * 0.5, cy - r * 0.35)],
           fill=(255, 255, 255, 255), width=int(k * 3.2), joint="curve")
    fill_rr(img, (k * 2, 36 * k, W - 1 - k * 2, H - 1 - k), 5 * k, [(0, (220, 60, 40)), (1, (150, 20, 12))])
    draw_text(img, (k * 4, 37 * k, W - k * 4, H - k * 2), "准备", [(0.1, (70, 10, 0)), (0.03, (255, 240, 180))])
    save_design(art, "OK")

    # ready-hand mark
    art = Art(30, 30)
    img = art.img
    W, H = img.size
    k = art.k
    paint(img, GOLD, ellipse_mask(img.size, (k, k, W - 1 - k, H - 1 - k)))
    paint(img, radial(W, H, (255, 150, 60), (200, 70, 10), cy=0.35),
          ellipse_mask(img.size, (k * 2.5, k * 2.5, W - 1 - k * 2.5, H - 1 - k * 2.5)))
    draw_text(img, (k * 6, k * 6, W - k * 6, H - k * 6), "听", [(0.12, (100, 30, 0)), (0.04, (255, 255, 240))])
    save_design(art, "imgTing")

    wild_tile_panel(out_name("Hexel"), (125, 137))
    wild_tile_panel(small_name("Hexel"), small_size(125, 137), sharp=True)

    # location and quick-phrase bar
    art = Art(394, 39)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (0, 0, W - 1, H - 1), k * 8, (20, 36, 26))
    fill_rr(img, (k, k, W - 1 - k, H - 1 - k), k * 7, [(0, (60, 96, 74)), (1, (26, 52, 36))])
    d = ImageDraw.Draw(img)
    d.line([(k * 8, k * 2), (W - k * 8, k * 2)], fill=(255, 255, 255, 60), width=int(k))
    # location pin in front of the location text (which starts at +128,+14)
    px_, py_ = 118 * k, 19 * k
    d.ellipse([px_ - 5 * k, py_ - 9 * k, px_ + 5 * k, py_ + 1 * k], fill=rgba((230, 70, 50)))
    d.polygon([(px_ - 4.5 * k, py_ - 3 * k), (px_ + 4.5 * k, py_ - 3 * k), (px_, py_ + 7 * k)], fill=rgba((230, 70, 50)))
    d.ellipse([px_ - 2 * k, py_ - 6 * k, px_ + 2 * k, py_ - 2 * k], fill=rgba((255, 240, 220)))
    d.line([(124 * k, 6 * k), (124 * k, 33 * k)], fill=(255, 255, 255, 40), width=int(k))
    save_design(art, "imgLocation", opaque=True)

    # advert anchor
    art = Art(82, 80)
    framed_panel(art)
    save_design(art, "Bird", opaque=True)

    # The option plaques: their caption in two lines of pixel glyphs at the left, clear of the
    # figure (lblDifen, lbwealth) that the table writes on the plaque from 47 pixels on at either
    # scale; a gold rule parts the caption from the figure's field.
    for name, text in (("imgBeishu", "底分倍数"), ("Imgwealth", "财富倍数")):
        art = Art(80, 29)
        img = art.img
        W, H = img.size
        k = art.k
        fill_rr(img, (k, k, W - 1 - k, H - 1 - k), H * 0.3, GOLD_DK)
        fill_rr(img, (k * 2, k * 2, W - 1 - k * 2, H - 1 - k * 2), H * 0.26,
                [(0, (120, 60, 20)), (1, (70, 30, 8))])
        ImageDraw.Draw(img).line([(38 * k, 6 * k), (38 * k, H - 6 * k)], fill=rgba(GOLD_DK), width=int(k))
        lines = lambda small: [sharp_text(small, (5, top, 35, top + 12), part, GOLD, (92, 44, 14))
                               for top, part in ((2.5, text[:2]), (14.5, text[2:]))]
        save_design(art, name, after=lines)

    # claim bubbles of the other seats; the word goes in their middle
    for i, tail in enumerate(("left", "up", "right")):
        bubble((120, 100), tail, None, out_name("Speak%d" % i), tail_len=0.12)

    # chat speech bubbles, shaped by the colour of pixel (0, 0)
    key = (255, 0, 255)
    for i, tail in enumerate(("down", "left", "up", "right")):
        bubble((160, 110), tail, None, out_name("imgSpeakBox%d" % i), body=(255, 255, 236),
               border=(120, 80, 30), key=key, tail_len=0.18)

    dialog((278, 200), "frmReconnect", "网络断开", buttons_row=150)
    dialog((250, 130), "frmExit", "退出", buttons_row=88)
    dialog((250, 130), "frmOtherExit", "退出", buttons_row=88)
    dialog((230, 300), "VosSet", "音效设置", buttons_row=256)
    for i, text in enumerate(("背景音乐", "系统音效", "功能音效", "方言选择")):
        art = Art(96, 26)
        img = art.img
        W, H = img.size
        k = art.k
        fill_rr(img, (k, k, W - 1 - k, H - 1 - k), H * 0.3, [(0, (236, 220, 180)), (1, (214, 192, 140))])
        draw_text(img, (k * 6, k * 4, W - k * 6, H - k * 4), text, [(0.04, (80, 40, 10))])
        save_design(art, "VosSetLabel%d" % i, matte=PARCHMENT)

    # player card
    art = Art(220, 331)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (0, 0, W - 1, H - 1), k * 8, (70, 44, 14))
    fill_rr(img, (k * 1.2, k * 1.2, W - 1 - k * 1.2, H - 1 - k * 1.2), k * 7, [(0, GOLD), (1, GOLD_DK)])
    fill_rr(img, (k * 3.5, k * 3.5, W - 1 - k * 3.5, H - 1 - k * 3.5), k * 6,
            [(0, lighten(PARCHMENT, 0.5)), (1, darken(PARCHMENT, 0.06))])
    title_strip(img, (k * 3.5, k * 3.5, W - 1 - k * 3.5, k * 26), k, "玩家信息")
    save_design(art, "Information", opaque=True)

    # scoreboard: four columns of avatar, name, list and final score; close at (620,4) 21x19
    cols = [(4, 24, 158, 466), (162, 24, 322, 466), (326, 24, 486, 466), (490, 24, 642, 466)]
    board((647, 471), "Score", "战绩板", cols, 76, [("close", (620, 4, 21, 19)), ("min", (600, 6, 21, 17))])
    cols = [(6, 22, 130, 400), (134, 22, 262, 400), (262, 22, 390, 400), (390, 22, 524, 400),
            (524, 22, 648, 400)]
    board((655, 454), "Hero", "英雄榜", cols, 70, [("close", (624, 8, 25, 17)), ("min", (598, 8, 25, 17))])

    for name, title, size in (("Talk", "聊天记录", (319, 181)), ("huifu", "快捷回复", (319, 180))):
        art = Art(*size)
        img = art.img
        W, H = img.size
        k = art.k
        fill_rr(img, (0, 0, W - 1, H - 1), k * 4, (30, 50, 36))
        fill_rr(img, (k, k, W - 1 - k, H - 1 - k), k * 3, [(0, (250, 244, 226)), (1, (236, 226, 200))])
        title_strip(img, (k, k, W - 1 - k, 17 * k), k * 0.8, title)
        close_glyph(img, (W - 17 * k, 2.5 * k, W - 3 * k, 15 * k), k * 0.8)
        save_design(art, name, opaque=True)


def draw_shuffle():
    # the seat-shuffle banner ImgShuffle: a dark felt bar framed in gold across the middle of the
    # table; the label LblShuffle writes "正在随机换座中.." on it
    art = Art(752, 40)
    img = art.img
    W, H = img.size
    k = art.k
    fill_rr(img, (0, 0, W - 1, H - 1), H * 0.45, (70, 36, 10))
    fill_rr(img, (k * 1.5, k * 1.5, W - 1 - k * 1.5, H - 1 - k * 1.5), H * 0.42,
            [(0, (250, 206, 96)), (1, (150, 92, 24))])
    fill_rr(img, (k * 4, k * 4, W - 1 - k * 4, H - 1 - k * 4), H * 0.36,
            [(0, (46, 34, 24)), (0.5, (22, 16, 12)), (1, (40, 28, 18))])
    save_design(art, "ImgShuffle")


# ---------------------------------------------------------------------------------------------


def main():
    random.seed(7)
    os.makedirs(OUT_PICTURES, exist_ok=True)
    os.makedirs(OUT_DESIGN, exist_ok=True)
    steps = [draw_tiles, draw_set_choices, draw_bar_buttons, draw_claim_buttons, draw_dialog_buttons,
             draw_challenge_buttons, draw_phrase_buttons, draw_die_faces, draw_tumbling_dice, draw_words,
             draw_avatars, draw_bubbles, draw_compass, draw_notices, draw_misc, draw_design,
             draw_shuffle]
    only = set(sys.argv[1:])
    for step in steps:
        if only and step.__name__ not in only:
            continue
        step()
    print("drew %d pictures" % len(WRITTEN))


if __name__ == "__main__":
    main()
