#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page as the build makes it: man renders it without a warning, it
# names every key the README's keyboard map names, the files the program
# writes and loads besides the game (the settings file, the charts' plugin),
# and it has the sections a manual page is read by; the German and French
# pages render as cleanly.
#
#   tst_manpage.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/checks.sh"
build=$1 source=$2
page=$build/resources/quellar-manager.6

# As lintian renders it; one line a paragraph, so that no name is broken.
LC_ALL=C.UTF-8 MANWIDTH=1000 MANROFFSEQ='' man --warnings -E UTF-8 -l "$page" \
    >"$work/page.txt" 2>"$work/warnings.txt" || fail "man cannot render $page"
[ ! -s "$work/warnings.txt" ] || fail "man warns about the page: $(cat "$work/warnings.txt")"

# The keys of the keyboard map, from its heading to the next one.
awk '/^## / { inside = ($0 == "## The keyboard") } inside' "$source/README.md" >"$work/keyboard.md"
grep -oE '\b(Ctrl\+Shift\+[A-Za-z0-9]+|Ctrl\+[A-Za-z0-9]+|Alt\+[A-Za-z0-9]+|Shift\+Tab|F[0-9]{1,2})\b|\b(Page Up|Page Down|Up|Down|Left|Right|Home|End|Tab|Space|Enter|Escape|Menu)\b' \
    "$work/keyboard.md" | LC_ALL=C sort -u >"$work/keys.txt"
# A map that this no longer reads would pass for any page.
[ "$(wc -l <"$work/keys.txt")" -ge 30 ] || fail "only $(wc -l <"$work/keys.txt") keys read from the README"
sed -n '/^KEYS$/,/^[A-Z]/p' "$work/page.txt" >"$work/keys-section.txt"
missing=
while read -r key; do
    grep -qE "(^|[^+[:alnum:]])${key//+/\\+}([^+[:alnum:]]|$)" "$work/keys-section.txt" ||
        missing="$missing $key"
done <"$work/keys.txt"
[ -z "$missing" ] || fail "the page's KEYS lack:$missing"

# The main window's panel keys, which the README's map may name later.
for key in Ctrl+1 Ctrl+2 Ctrl+3 Ctrl+4; do
    grep -qE "^ +${key/+/\\+}( |$)" "$work/keys-section.txt" || fail "the page's KEYS lack $key"
done

section() { sed -n "/^$1\$/,/^[A-Z]/p" "$work/page.txt"; }
section FILES >"$work/files.txt"
for file in '~/.config/quellar-manager/quellar-manager.conf' \
    "/usr/lib/$(gcc -print-multiarch)/quellar-manager/libquellar-charts.so"; do
    grep -qF -- "$file" "$work/files.txt" || fail "the page's FILES lack $file"
done
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "SEE ALSO"; do
    grep -qx "$heading" "$work/page.txt" || fail "the page has no $heading section"
done
section "SEE ALSO" | grep -qE '[a-z-]+\([0-9]\)' || fail "SEE ALSO names no other manual page"
# The German and French pages render as cleanly, and name the program in their
# language.
for language in de:BEZEICHNUNG:Buch fr:NOM:comptes; do
    IFS=: read -r code name words <<<"$language"
    translated=$build/resources/quellar-manager.$code.6
    LC_ALL=C.UTF-8 MANWIDTH=1000 MANROFFSEQ='' man --warnings -E UTF-8 -l "$translated" \
        >"$work/page.$code.txt" 2>"$work/warnings.$code.txt" || fail "man cannot render $translated"
    [ ! -s "$work/warnings.$code.txt" ] ||
        fail "man warns about the $code page: $(cat "$work/warnings.$code.txt")"
    sed -n "/^$name\$/,/^[A-Z]/p" "$work/page.$code.txt" | grep -q "quellar-manager - .*$words" ||
        fail "the $code page's $name line does not name the program in its language"
done
echo "manual page: renders cleanly, $(wc -l <"$work/keys.txt") keys of the README, its files, SEE ALSO"
