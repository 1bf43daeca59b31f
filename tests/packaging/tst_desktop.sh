#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's view of an install: the desktop entry and the metainfo pass
# their validators (the metainfo without even a pedantic note), and a saved
# game is known by its MIME type and opens with the program, as a file manager
# finds them in the data folders.
#
#   tst_desktop.sh BUILD_DIR SAVED_GAME
source "$(dirname "$0")/checks.sh"
build=$1 game=$2
app=org.example.quellarmanager

stage "$build" "$work/stage"
share=$work/stage/usr/share
desktop-file-validate "$share/applications/$app.desktop" ||
    fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net --strict --pedantic "$share/metainfo/$app.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || fail "appstreamcli refuses the metainfo: $(cat "$work/appstream.log")"
# Not even a pedantic note, such as an id with capitals.
if grep -E '^[EWIP]: ' "$work/appstream.log"; then
    fail "appstreamcli has something to say about the metainfo"
fi

# The data folder of a system that has only this program.
data=$work/data
mkdir -p "$data/mime/packages" "$data/applications"
cp "$share/mime/packages/$app.xml" "$data/mime/packages/"
cp "$share/applications/$app.desktop" "$data/applications/"
update-mime-database "$data/mime"
update-desktop-database -q "$data/applications"

look() { XDG_DATA_DIRS="$data:/usr/share" XDG_DATA_HOME="$work/nohome" xdg-mime query "$@"; }
mkdir -p "$work/games"
for name in "round 3.kor" "ROUND4.KOR"; do
    cp "$game" "$work/games/$name"
    type=$(look filetype "$work/games/$name")
    [ "$type" = application/x-quellar-manager-game ] || fail "\"$name\" is known as \"$type\""
done
# Known by its name alone: other JSON text stays JSON.
cp "$game" "$work/games/round 3.json"
type=$(look filetype "$work/games/round 3.json")
[ "$type" = application/json ] || fail "a .json file is known as \"$type\""
opener=$(look default application/x-quellar-manager-game)
[ "$opener" = "$app.desktop" ] || fail "saved games open with \"$opener\""
echo "desktop entry, metainfo and MIME type: valid; saved games open with $opener"
