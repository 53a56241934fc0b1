#!/usr/bin/env bash
# The shipped chess font and its map are what the drawing script makes:
# rebuilds both into a scratch folder and compares them byte for byte with
# sample/. Skipped (status 77) where FontForge's or Shapely's Python modules
# are missing; the other tests use the shipped files and need neither.
set -euo pipefail
source_dir=$1
python=/usr/bin/python3
if ! "$python" -c 'import fontforge, shapely' 2>/dev/null; then
  echo "skipped: python3-fontforge and python3-shapely are needed to rebuild the font"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$python" "$source_dir/tools/font/make_chess_font.py" "$scratch" >/dev/null 2>&1
for f in ZenthorChess.ttf Font.map; do
  if ! cmp "$scratch/$f" "$source_dir/sample/$f"; then
    echo "sample/$f differs from what tools/font/make_chess_font.py makes; run it and commit the result"
    exit 1
  fi
done
echo "sample/ZenthorChess.ttf and sample/Font.map are as the script makes them"
