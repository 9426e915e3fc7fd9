#!/usr/bin/env bash
# Takes the README's screenshots anew. Needs a finished build and ImageMagick.
# Usage: tools/screenshots.sh [BUILD_FOLDER]
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/.."
drive=$PWD/${1:-build}/bin/drive
pictures=$PWD/docs/screenshots
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT
cd "$shots"

# scene NAME COMMAND...: plays the commands in a new game and keeps the screen as NAME.png.
scene() {
  printf '%s\n' "${@:2}" "shot $1.png" | "$drive" --seed 3 --date 2027-03-01 2>/dev/null |
    { ! grep '"ok":false'; }
}

scene title 'tap YSZC/TY' 'tap Define/Define' 'frames 40' 'tap LocalAccount/BackGround/Accept' \
  'frames 90'
scene manor start
scene field start 'party 10' 'map 2' 'walk 3 3' 'frames 30'
scene battle start 'party 24' 'map 6' 'battle 55' 'frames 400'
scene story start 'tap Manor' 'tap-text 总管菲利普' 'frames 30'
scene follower start 'party 30' 'tap Pub' 'tap 1/Role(Clone)' 'tap RoleDetail'
scene forge start 'forge 0' 'frames 200'
scene atlas start 'tap Atlas' 'tap MapBTN' 'tap Entry3'

mkdir -p "$pictures"
row() { montage "${@:2}" -tile x1 -geometry 405x720+4+0 -depth 8 -strip "$pictures/$1.png"; }
row world title.png manor.png field.png battle.png
row manor story.png follower.png forge.png atlas.png
