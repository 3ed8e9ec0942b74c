#!/bin/sh
# Render the program icon's bitmap sizes from resources/art/vesperline.svg.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -e
art="$(dirname "$0")/../../resources/art"
for size in 48 128; do
    rsvg-convert -w "$size" -h "$size" "$art/vesperline.svg" -o "$art/vesperline-$size.png"
    echo "wrote $art/vesperline-$size.png"
done
