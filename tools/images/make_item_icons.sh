#!/bin/sh
# Renders content/levels/*/items/<name>Model.json to <name>.png beside it.
# usage: make_item_icons.sh PATH/TO/fernway-preview [LEVEL_FOLDER]
set -eu
preview=$(realpath "$1")
cd "$(dirname "$0")/../.."
for model in content/levels/${2:-*}/items/*Model.json; do
    "$preview" --size 512x512 "$model" orbit 15,15 icon "${model%Model.json}.png" 256
done
