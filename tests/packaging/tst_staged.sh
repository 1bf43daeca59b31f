#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A staged install (DESTDIR) holds exactly the program's files, and its program
# runs from there: it finds its planet list beside it in share/.
#
#   tst_staged.sh BUILD_DIR VERSION
source "$(dirname "$0")/checks.sh"
build=$1 version=$2

stage "$build" "$work/stage"
expected=$( (installed_files; echo usr/share/doc/quellar-manager/LICENSE) | LC_ALL=C sort)
actual=$(files_below "$work/stage")
[ "$actual" = "$expected" ] ||
    fail "the installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual") || true)"

check_installed_program "$work/stage/usr/games/quellar-manager" "$version"
# Each picture is of the size its folder names.
for icon in "$work"/stage/usr/share/icons/hicolor/*x*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    size=$(file -b "$icon" | grep -oE '[0-9]+ x [0-9]+' | tr -d ' ')
    [ "$size" = "$folder" ] || fail "$icon is $size pixels"
done
echo "staged install: $(echo "$actual" | wc -l) files, the program runs"
