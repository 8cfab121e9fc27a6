#!/usr/bin/env bash
# tutorial.sh EXECUTABLE ACCEPT_X ACCEPT_Y CLOSEUP_X CLOSEUP_Y FOLDER: starts the game for the first time, accepts the
# consent form, opens a close-up in the tutorial and terminates the game. The player's files are copied to FOLDER.
source "$(dirname "$(readlink -f "$0")")/window.sh"

printf '#!/bin/sh\nexec "%s" 2>"%s"\n' "$1" "$scratch/log" >"$scratch/logged"
chmod +x "$scratch/logged"
trap 'cat "$scratch/log" >&2; clean_up' EXIT

logged() {
    grep -qF "$1" "$scratch/log"
}

# click_until X Y TEXT. A click that comes before the form shows, or before the scripts listen, is lost.
click_until() {
    click "$1" "$2"
    sleep 0.5
    logged "$3"
}

snapshot_follows() {
    sed -n "/$1/,\$p" "$scratch/log" | grep -F 'LevelData::UpdateData' >/dev/null
}

start "$scratch/logged"
eventually "the consent form is answered" click_until "$2" "$3" 'Service <OstrelConsentForm> is ready'
eventually "the tutorial starts" logged 'EnterState ZSystem.GameState.PlayLevelState'
# The same clicks first page through the opening dialog.
eventually "the close-up opens" click_until "$4" "$5" view_closeup
eventually "the level comes to rest" snapshot_follows view_closeup
stop
cp "$XDG_DATA_HOME"/fernway/player/* "$6"
