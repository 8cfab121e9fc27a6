#!/usr/bin/env bash
# Takes the README's pictures from the game: ./tools/screenshots/take.sh [build folder]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
preview="${1:-build/release}/fernway-preview"
out=docs/screenshots
# The game takes the system's language at a first start, and the pictures are of the English game.
export LC_ALL=C.UTF-8
mkdir -p "$out"

# Pages through an opening dialog of three pages.
opening=(wait 3 tap Dialog/Next wait 3 tap Dialog/Next wait 3 tap Dialog/Close wait 2)
shoot() {
    local file=$1
    shift
    "$preview" --size 270x480 "$@" shot "$out/$file" >/dev/null 2>&1 || { echo "could not take $file" >&2; return 1; }
}

shoot carousel.png 00_00_Diorama wait 3
shoot workshop.png 01_01_Workshop wait 4 tap Dialog/Next wait 3 "${opening[@]}"
shoot mapRoom.png 01_02_MapRoom wait 4 tap Dialog/Next wait 3
shoot glasshouse.png 01_04_Glasshouse "${opening[@]}" tap Stand wait 2
