#!/usr/bin/env bash
# Redraws the committed PNG icons after a change to the picture; the build only copies them.
# The 32 x 32 one is the window's own icon (ui/icons/pozmod_icon.xpm) pixel for pixel; the larger
# ones are rendered from the SVG, which draws the same picture to scale.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"

id=rs.pozmod.Pozmod
mkdir -p hicolor/32x32/apps
convert ../../ui/icons/pozmod_icon.xpm -depth 8 -strip "PNG32:hicolor/32x32/apps/$id.png"
for size in 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "hicolor/scalable/apps/$id.svg" |
        convert - -strip "PNG32:hicolor/${size}x${size}/apps/$id.png"
done
