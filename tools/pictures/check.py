#!/usr/bin/python3
"""Checks the drawn picture set: every picture the client loads exists, is a single-frame
palette GIF and has exactly its natural size (read from the GIF header, no imaging library).

Run from the repository root:  python3 tools/pictures/check.py
Exits 1 and lists the faults when anything is missing or wrong.
"""

import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def numbered_sizes():
    sizes = {}

    def put(ids, size):
        for i in ids:
            sizes[i] = size

    put([101, 102], (48, 30))
    put(range(103, 121), (55, 31))
    put([450, 451], (55, 31))
    put(range(381, 399), (43, 24))
    put(range(123, 126), (82, 80))
    put(range(126, 130), (77, 77))
    put(range(130, 134), (70, 29))
    put(range(134, 138), (64, 26))
    for first in range(144, 156, 3):
        put([first, first + 1], (50, 69))
        put([first + 2], (50, 71))
    put(range(156, 159), (70, 28))
    put(range(161, 167), (50, 56))
    tumbling = [(45, 44), (47, 46), (50, 48), (53, 51), (56, 54), (58, 56), (55, 53), (52, 50),
                (49, 47), (46, 45)]
    for i, size in enumerate(tumbling):
        sizes[167 + i] = size
    sizes.update({184: (56, 56), 185: (58, 58), 186: (78, 38), 189: (78, 38), 187: (84, 27),
                  188: (83, 27), 447: (84, 27), 190: (43, 32)})
    put(range(191, 201), (85, 90))
    put(range(401, 411), (85, 90))
    sizes[192] = (87, 92)
    faces = [(50, 58), (59, 46), (34, 37), (59, 46), (50, 77)]
    standing = [(50, 77), (33, 66), (34, 50), (34, 66), (50, 77)]
    lying = [(38, 56), (50, 44), (33, 37), (50, 44), (38, 56)]
    for view in range(5):
        for k in range(36):
            pid = 201 + view * 36 + k
            sizes[pid] = standing[view] if k == 7 else lying[view] if k == 8 else faces[view]
    put(range(420, 426), (130, 102))
    put(range(426, 429), (215, 141))
    put(range(430, 438), (66, 38))
    put(range(452, 456), (66, 38))
    put(range(440, 443), (93, 116))
    put([445, 446], (50, 77))
    put([456, 457], (114, 37))
    put(range(500, 504), (57, 13))
    put([504, 505], (50, 71))
    sizes[506] = (84, 27)
    sizes[507] = (78, 38)
    put(range(600, 606), (24, 24))
    return sizes


# Design pictures: the sizes the window design gives them, or the ones chosen for this set.
DESIGN_SIZES = {
    "Pic1": (1024, 768), "Pic2": (800, 600), "Skin": (46, 220), "Host": (71, 25),
    "Time_Img": (81, 38), "OK": (41, 49), "Hexel": (125, 137), "imgLocation": (394, 39),
    "Bird": (82, 80), "imgBeishu": (80, 29), "Imgwealth": (80, 29), "ImgShuffle": (752, 40), "Information": (220, 331),
    "Score": (647, 471), "Hero": (655, 454), "Talk": (319, 181), "huifu": (319, 180),
    "frmReconnect": (278, 200), "frmExit": (250, 130), "frmOtherExit": (250, 130),
    "VosSet": (230, 300), "imgTing": (30, 30), "icon": (32, 32),
    "Speak0": (120, 100), "Speak1": (120, 100), "Speak2": (120, 100),
    "imgSpeakBox0": (160, 110), "imgSpeakBox1": (160, 110), "imgSpeakBox2": (160, 110),
    "imgSpeakBox3": (160, 110),
    "ImgClose1": (20, 20), "ImgClose2": (20, 20), "ImgClose3": (20, 20),
    "ImgMin1": (20, 20), "ImgMin2": (20, 20), "ImgMin3": (20, 20),
    "VosSetLabel0": (96, 26), "VosSetLabel1": (96, 26), "VosSetLabel2": (96, 26),
    "VosSetLabel3": (96, 26),
}


def skip_sub_blocks(b, i):
    while True:
        n = b[i]
        i += 1
        if n == 0:
            return i
        i += n


def small_sizes():
    """The numbered pictures drawn again at the size the small table stretches them to."""
    sizes = {}
    for ids, size in (([101, 102], (39, 23)), (range(381, 399), (47, 23)),
                      (list(range(144, 156)) + [504, 505], (39, 55)),
                      (list(range(430, 438)) + list(range(452, 456)), (52, 30)),
                      ([456, 457], (98, 29))):
        for i in ids:
            sizes[i] = size
    return sizes


SMALL_DESIGN_SIZES = {"Hexel": (98, 107)}


def gif_info(path):
    """(width, height, frames, has global palette) of a GIF; raises ValueError when malformed."""
    with open(path, "rb") as f:
        b = f.read()
    if b[:6] not in (b"GIF87a", b"GIF89a"):
        raise ValueError("not a GIF")
    w = b[6] | (b[7] << 8)
    h = b[8] | (b[9] << 8)
    flags = b[10]
    palette = bool(flags & 0x80)
    i = 13
    if palette:
        i += 3 * (2 << (flags & 7))
    frames = 0
    while i < len(b):
        c = b[i]
        if c == 0x3B:  # trailer
            return w, h, frames, palette
        if c == 0x21:  # extension
            i = skip_sub_blocks(b, i + 2)
        elif c == 0x2C:  # image descriptor
            frames += 1
            lflags = b[i + 9]
            i += 10
            if lflags & 0x80:
                i += 3 * (2 << (lflags & 7))
            i = skip_sub_blocks(b, i + 1)
        else:
            raise ValueError("bad block 0x%02x" % c)
    raise ValueError("no trailer")


def check(path, size, faults):
    if not os.path.exists(path):
        faults.append("missing: %s" % path)
        return
    try:
        w, h, frames, palette = gif_info(path)
    except (ValueError, IndexError) as e:
        faults.append("%s: %s" % (path, e))
        return
    if (w, h) != size:
        faults.append("%s: %dx%d, expected %dx%d" % (path, w, h, size[0], size[1]))
    if frames != 1:
        faults.append("%s: %d frames" % (path, frames))
    if not palette:
        faults.append("%s: no global palette" % path)


def main():
    faults = []
    numbered = numbered_sizes()
    for pid, size in sorted(numbered.items()):
        check(os.path.join(ROOT, "resources", "pictures", "%03d.gif" % pid), size, faults)
    for name, size in sorted(DESIGN_SIZES.items()):
        check(os.path.join(ROOT, "resources", "design", name + ".gif"), size, faults)
    small = small_sizes()
    for pid, size in sorted(small.items()):
        check(os.path.join(ROOT, "resources", "pictures", "small", "%03d.gif" % pid), size, faults)
    for name, size in sorted(SMALL_DESIGN_SIZES.items()):
        check(os.path.join(ROOT, "resources", "design", "small", name + ".gif"), size, faults)
    for folder, known in (("pictures", {"%03d.gif" % p for p in numbered} | {"small"}),
                          ("pictures/small", {"%03d.gif" % p for p in small}),
                          ("design/small", {n + ".gif" for n in SMALL_DESIGN_SIZES})):
        for f in sorted(os.listdir(os.path.join(ROOT, "resources", folder))):
            if f not in known:
                faults.append("unexpected picture: %s" % os.path.join(folder, f))
    for f in faults:
        print(f)
    print("%d numbered, %d design and %d small pictures checked, %d faults"
          % (len(numbered), len(DESIGN_SIZES), len(small) + len(SMALL_DESIGN_SIZES), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
