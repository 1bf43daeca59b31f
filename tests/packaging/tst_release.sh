#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# This release is named the same everywhere it is written down by hand: NEWS,
# the metainfo's newest release and the package's changelog agree with the
# version and day set in CMakeLists.txt; the program's id is written the same
# in each place that names it.
#
#   tst_release.sh SOURCE_DIR VERSION DAY
source "$(dirname "$0")/checks.sh"
source=$1 version=$2 day=$3

# One id, all lower case, names the metainfo, the desktop entry and the
# program's windows (a desktop matches them to the entry by it).
metainfo=$(echo "$source"/resources/*.metainfo.xml)
app=$(basename "$metainfo" .metainfo.xml)
[ "$app" = "${app,,}" ] || fail "the id $app has capitals"
[ "$(grep -m 1 -oE '<id>[^<]*</id>' "$metainfo")" = "<id>$app</id>" ] ||
    fail "the metainfo names the id $(grep -m 1 -oE '<id>[^<]*</id>' "$metainfo")"
grep -qx "Icon=$app" "$source/resources/$app.desktop" || fail "no desktop entry $app.desktop with its icon $app"
grep -qF "setDesktopFileName(QStringLiteral(\"$app\"))" "$source/src/app/main.cpp" ||
    fail "the program does not name its desktop entry $app"

news=$(head -n 1 "$source/NEWS")
[ "$news" = "Quellar Manager II $version ($day)" ] || fail "NEWS begins \"$news\""
release=$(grep -m 1 -oE '<release [^>]*>' "$metainfo")
[ "$release" = "<release version=\"$version\" date=\"$day\">" ] ||
    fail "the metainfo's newest release is $release"
changelog=$source/packaging/changelog.Debian
entry=$(head -n 1 "$changelog")
[[ $entry == "quellar-manager ($version-1) "* ]] || fail "the package's changelog begins \"$entry\""
signed=$(grep -m 1 '^ -- ' "$changelog" | sed 's/.*>  //')
[ "$(date -u -d "$signed" +%F)" = "$day" ] || fail "the package's changelog is signed on $signed"
echo "release $version of $day: NEWS, metainfo and the package's changelog agree"
