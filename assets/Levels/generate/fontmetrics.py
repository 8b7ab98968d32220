"""Widths of texts as the engine's Text component lays them out, so that the
generator can centre captions: the pen moves by each glyph's advance at the
font's load size (Font::kPixelHeight pixels, rounded to whole pixels), times
the text's scale. The advances come straight from the font files in
assets/Fonts (their 'head', 'hhea', 'hmtx' and 'cmap' tables)."""

import os
import struct

# Font::kPixelHeight: the size every font is loaded at.
PIXEL_HEIGHT = 100

# Registry names the levels use, and their files (assets/GENERATING.md).
FONT_FILES = {
    "Comic Sans": "ComicNeue-Regular.otf",
    "ChildHood": "ComicNeue-Bold.otf",
    "Tomodachy": "DejaVuSans-Bold.ttf",
    "Fraud.ttf": "DejaVuSerif-Bold.ttf",
    "DejaVuSans": "DejaVuSans.ttf",
}

FONTS_DIR = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "Fonts"))

_cache = {}


def _tables(data):
    count = struct.unpack_from(">H", data, 4)[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        tables[tag.decode("latin-1")] = (offset, length)
    return tables


def _cmap_format4(data, offset):
    """Character code to glyph index for the Windows Unicode BMP subtable."""
    count = struct.unpack_from(">H", data, offset + 2)[0]
    for i in range(count):
        platform, encoding, sub = struct.unpack_from(">HHI", data, offset + 4 + 8 * i)
        start = offset + sub
        if platform == 3 and encoding in (0, 1) and struct.unpack_from(">H", data, start)[0] == 4:
            break
    else:
        raise ValueError("the font has no Unicode cmap of format 4")
    segments = struct.unpack_from(">H", data, start + 6)[0] // 2
    ends = struct.unpack_from(">%dH" % segments, data, start + 14)
    starts_at = start + 16 + 2 * segments
    starts = struct.unpack_from(">%dH" % segments, data, starts_at)
    deltas = struct.unpack_from(">%dh" % segments, data, starts_at + 2 * segments)
    ranges_at = starts_at + 4 * segments
    ranges = struct.unpack_from(">%dH" % segments, data, ranges_at)
    glyphs = {}
    for s in range(segments):
        for code in range(starts[s], ends[s] + 1):
            if code == 0xFFFF:
                continue
            if ranges[s] == 0:
                glyph = (code + deltas[s]) & 0xFFFF
            else:
                at = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                glyph = struct.unpack_from(">H", data, at)[0]
                if glyph != 0:
                    glyph = (glyph + deltas[s]) & 0xFFFF
            glyphs[code] = glyph
    return glyphs


def _load(font):
    if font in _cache:
        return _cache[font]
    with open(os.path.join(FONTS_DIR, FONT_FILES[font]), "rb") as f:
        data = f.read()
    tables = _tables(data)
    units = struct.unpack_from(">H", data, tables["head"][0] + 18)[0]
    metrics = struct.unpack_from(">H", data, tables["hhea"][0] + 34)[0]
    advances = struct.unpack_from(">" + "Hh" * metrics, data, tables["hmtx"][0])[0::2]
    glyphs = _cmap_format4(data, tables["cmap"][0])
    _cache[font] = (units, advances, glyphs)
    return _cache[font]


def text_width(text, scale, font="Comic Sans"):
    """The world width of `text` drawn with the Text scale `scale`."""
    units, advances, glyphs = _load(font)
    pixels = 0
    for ch in text:
        glyph = glyphs.get(ord(ch), 0)
        advance = advances[min(glyph, len(advances) - 1)]
        pixels += int(advance * PIXEL_HEIGHT / units + 0.5)
    return pixels * scale
