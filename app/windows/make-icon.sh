#!/usr/bin/env bash
# Redraws app/windows/pozmod.ico, the Windows program's icon, from the committed Linux icons
# (packaging/icons/render.sh draws those); the build only compiles the .ico into the program.
# First the 32 x 32 picture in 16 colours (it has eight and transparency), the one Windows shows
# for the file at that size, then 48, 64 and 256 in 32-bit colour; ImageMagick stores the 256 one
# as PNG. Each image is its PNG pixel for pixel. Needs ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"

linux() { echo "../../packaging/icons/hicolor/$1x$1/apps/rs.pozmod.Pozmod.png"; }
convert \( "$(linux 32)" -type PaletteAlpha \) \
    \( "$(linux 48)" -type TrueColorAlpha \) \
    \( "$(linux 64)" -type TrueColorAlpha \) \
    \( "$(linux 256)" -type TrueColorAlpha \) \
    pozmod.ico
