#!/usr/bin/env bash
# showroom.sh EXECUTABLE: plays the showroom in the real window and checks what shows.
here=$(dirname "$(readlink -f "$0")")
source "$here/window.sh"

# The game finds its content beside itself, so a copy can be given other content.
cp "$1" "$scratch/fernway"
mkdir "$scratch/content"
cp -rs "$here/../../content/." "$scratch/content"
cp -r --remove-destination "$here/../content/." "$scratch/content"
rm -f "$scratch/content/project.json"
echo '{ "scenes": ["Showroom"], "objects": [] }' >"$scratch/content/project.json"

refusal=$("$scratch/fernway" 2>&1) && fail "the game ends well without a display"
[[ $refusal == *SDL_VIDEODRIVER=offscreen* ]] || fail "the way to run without a display is not named: $refusal"
open_display
refusal=$(LIBGL_DRIVERS_PATH=$scratch/none "$scratch/fernway" 2>&1) && fail "the game ends well without OpenGL"
[[ $refusal == *"OpenGL ES 3.0 is not available"*SDL_VIDEODRIVER=offscreen* ]] ||
    fail "the lack of OpenGL is not named with the way round it: $refusal"

red='r > 180 && g < 110 && b < 90'
amber='r > 220 && g > 150 && b < 100'

start "$scratch/fernway"
eventually "the rug is drawn" pixel 290 560 "$red"
eventually "the lamp shines on the wall" pixel 320 315 'r > 150'
pixel 490 50 "$red" && fail "the badge shows before the click"
pixel 60 775 'g > 150' || fail "the button does not respond"
pixel 150 905 "$amber" && fail "the slider is filled before the drag"
pixel 218 912 "$amber" && fail "the dial is filled before the drag"

click 137 785
eventually "the button shows the badge" pixel 490 50 "$red"
eventually "the button fades once it no longer responds" pixel 60 775 'g < 120'
click 193 845
eventually "the toggle's partner in the group puts the lamp out" pixel 320 315 'r < 135'
drag 64 905 225 905
eventually "the drag fills the slider" pixel 150 905 "$amber"
eventually "the slider fills the dial" pixel 218 912 "$amber"

xdotool windowsize "$window" 1280 720
eventually "the layout follows the window" pixel 1213 66 "$red"
eventually "the room follows the window" pixel 660 460 "$red"
xdotool windowunmap --sync "$window"
stop
