#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# This release is named the same everywhere it is written down by hand: NEWS,
# the metainfo's newest release and the package's changelog agree with the
# version and day set in CMakeLists.txt.
#
#   tst_release.sh SOURCE_DIR VERSION DAY
source "$(dirname "$0")/checks.sh"
source=$1 version=$2 day=$3

news=$(head -n 1 "$source/NEWS")
[ "$news" = "Quellar Manager II $version ($day)" ] || fail "NEWS begins \"$news\""
release=$(grep -m 1 -oE '<release [^>]*>' "$source/resources/org.example.QuellarManager.metainfo.xml")
[ "$release" = "<release version=\"$version\" date=\"$day\">" ] ||
    fail "the metainfo's newest release is $release"
changelog=$source/packaging/changelog.Debian
entry=$(head -n 1 "$changelog")
[[ $entry == "quellar-manager ($version-1) "* ]] || fail "the package's changelog begins \"$entry\""
signed=$(grep -m 1 '^ -- ' "$changelog" | sed 's/.*>  //')
[ "$(date -u -d "$signed" +%F)" = "$day" ] || fail "the package's changelog is signed on $signed"
echo "release $version of $day: NEWS, metainfo and the package's changelog agree"
