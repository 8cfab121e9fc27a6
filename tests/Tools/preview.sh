#!/usr/bin/env bash
# preview.sh EXECUTABLE: the preview touches and switches only what shows, and ends with a failure that names the rest.
set -euo pipefail
preview=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cat >stage.json <<'JSON'
{ "objects": [
  { "name": "Eye", "position": [0, 1, -4], "components": [ { "$type": "Camera" } ] },
  { "name": "Shown", "position": [-0.5, 1, 0], "components": [ { "$type": "Box", "size": [0.4, 0.4, 0.4] } ] },
  { "name": "Hidden", "active": false, "position": [0.5, 1, 0],
    "components": [ { "$type": "Box", "size": [0.4, 0.4, 0.4] } ] },
  { "name": "Menu", "active": false,
    "children": [ { "name": "Button", "position": [0.5, 0.5, 0],
      "components": [ { "$type": "Box", "size": [0.3, 0.3, 0.3] } ] } ] } ] }
JSON

# STEPS|WHAT THE ERROR SAYS: a point where a hidden object would be touches whatever lies there instead.
refused=(
    'tap Hidden|"Hidden" is not active'
    'tap Button|"Button" is not shown: "Menu", which holds it, is not active'
    'press Menu/Button|"Menu/Button" is not shown'
    'move Hidden|"Hidden" is not active'
    'drag Shown Hidden|"Hidden" is not active'
    'drag Button Shown|"Button" is not shown'
    'on Button|"Button" is not shown: "Menu", which holds it, is not active'
    'off Hidden|"Hidden" is not active'
    'on Menu off Menu tap Button|"Button" is not shown'
)
for case in "${refused[@]}"; do
    read -ra steps <<<"${case%%|*}"
    said=$("$preview" stage.json "${steps[@]}" 2>&1) && fail "${case%%|*} ends well"
    [[ $said == *"${case#*|}"* ]] || fail "${case%%|*} does not say ${case#*|}: ${said: -300}"
    [[ -e preview.png ]] && fail "${case%%|*} takes a picture"
    echo "ok: ${case%%|*} is refused"
done

for steps in 'tap Shown' 'on Hidden tap Hidden' 'on Menu tap Button drag Button Shown' 'off Shown'; do
    read -ra words <<<"$steps"
    "$preview" stage.json "${words[@]}" >"$scratch/log" 2>&1 || fail "$steps fails: $(tail -c 300 "$scratch/log")"
    [[ -s preview.png ]] || fail "$steps takes no picture"
    rm preview.png
    echo "ok: $steps"
done
