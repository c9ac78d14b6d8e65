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
