#!/usr/bin/env bash
# Puts Wine's own faces (Tahoma, MS Sans Serif, Marlett, ..., from the Debian package fonts-wine) into a Wine
# prefix's Fonts folder, so that windows asking for them get them and not a substitute face. Does nothing for
# a face already there. Fails when the package's fonts are missing. scripts/wine-run.sh calls it for each prefix
# it sets up.
# Usage: wine-fonts.sh PREFIX
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
prefix=$1
source_folder=/usr/share/wine/fonts
faces=(tahoma.ttf tahomabd.ttf ms_sans_serif.ttf marlett.ttf)
fonts_folder="$prefix/drive_c/windows/Fonts"

if [ ! -d "$prefix/drive_c/windows" ]; then
  echo "wine-fonts: $prefix is not a Wine prefix" >&2
  exit 1
fi
mkdir -p "$fonts_folder"
for face in "${faces[@]}"; do
  if [ ! -f "$source_folder/$face" ]; then
    echo "wine-fonts: $source_folder/$face is missing (is the package fonts-wine installed?)" >&2
    exit 1
  fi
  [ -f "$fonts_folder/$face" ] || cp "$source_folder/$face" "$fonts_folder/$face"
done
