# What the tests of the real executable share: a display of their own, the pointer, and the pixels of the window.
set -euo pipefail

scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache ALSOFT_DRIVERS=null
# A first start takes the system's language; the points to click are found in the English game.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
game='' server=''

clean_up() {
    kill -KILL $game 2>/dev/null || true
    kill $server 2>/dev/null || true
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
    echo "ok: $1"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Fernway$')
}

open_display() {
    [[ -n $server ]] && return
    Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp -noreset 3>"$scratch/display" &
    server=$!
    eventually "the display opens" test -s "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
}

# start EXECUTABLE
start() {
    open_display
    "$1" &
    game=$!
    eventually "the window opens" find_window
    xdotool windowmove "$window" 0 0 windowfocus "$window"
}

# Ends the game as a system that shuts down does.
stop() {
    kill -TERM "$game"
    wait "$game" || fail "the game ends with code $?"
    game=''
}

# Points are pixels from the top left of the window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# drag X Y TO_X TO_Y
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 \
        mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2)) sleep 0.1 \
        mousemove --window "$window" "$3" "$4" sleep 0.1 mouseup 1
}

dump_field() {
    od -An -tu4 --endian=big -j "$1" -N 4 "$scratch/dump"
}

# pixel X Y CONDITION, which is arithmetic on r, g and b
pixel() {
    local r g b
    xwd -silent -id "$window" -out "$scratch/dump" || return
    # The pixels follow the header and the colour table.
    local offset=$(($(dump_field 0) + $(dump_field 76) * 12 + $2 * $(dump_field 48) + $1 * $(dump_field 44) / 8))
    read -r b g r < <(od -An -tu1 -j "$offset" -N 3 "$scratch/dump")
    (($3))
}
