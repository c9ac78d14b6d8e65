#!/bin/sh
# Renders the program's icon from pwedit.svg into the PNGs the program
# carries in its resources (rsvg-convert, from librsvg2-bin). Run it after a
# change of the drawing; the PNGs are kept in the repository, so neither the
# build nor the program needs an SVG renderer.
set -eu
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" pwedit.svg -o "pwedit-$size.png"
done
# The Windows icon (pwedit.ico, in pwedit.exe's resources): the same PNGs,
# each stored whole, as Windows reads icons since Vista.
python3 - <<'PY'
import struct
sizes = [16, 24, 32, 48, 64, 128, 256]
images = [open(f"pwedit-{size}.png", "rb").read() for size in sizes]
out = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for size, data in zip(sizes, images):
    out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
open("pwedit.ico", "wb").write(out + b"".join(images))
PY
