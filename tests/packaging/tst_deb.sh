#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the build: named as Debian names it,
# with no lintian error (its warnings are printed), the fonts and Qt's
# translations among its relations, the program's files plus the copyright file
# and changelog, a stripped program without RUNPATH that runs from the unpacked
# package, a metainfo that passes appstreamcli validate-tree, and relations apt
# can satisfy.
#
#   tst_deb.sh BUILD_DIR VERSION
source "$(dirname "$0")/checks.sh"
build=$1 version=$2
deb=$work/quellar-manager_${version}-1_amd64.deb

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
[ -f "$deb" ] || fail "cpack made $(ls "$work"/*.deb 2>/dev/null || echo nothing), not $deb"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.log")"
echo "lintian's warnings and notes:"
grep -E '^[WIP]: ' "$work/lintian.log" || echo "(none)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quellar-manager ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=", $(field Depends),"
for font in fonts-wine fonts-liberation fonts-comic-neue; do
    [[ $depends == *", $font,"* ]] || fail "Depends lacks $font: $depends"
done
for library in libqt6widgets6 libqt6charts6 libqt6printsupport6; do
    [[ $depends == *$library* ]] || fail "Depends lacks Qt's $library: $depends"
done
[[ ", $(field Recommends)," == *", qt6-translations-l10n,"* ]] ||
    fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"

dpkg-deb -x "$deb" "$work/unpacked"
expected=$( (installed_files
    echo usr/share/doc/quellar-manager/changelog.Debian.gz
    echo usr/share/doc/quellar-manager/copyright) | LC_ALL=C sort)
actual=$(files_below "$work/unpacked")
[ "$actual" = "$expected" ] ||
    fail "the package's files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual") || true)"
program=$work/unpacked/usr/games/quellar-manager
[[ $(file -b "$program") == *", stripped"* ]] || fail "the program is not stripped: $(file -b "$program")"
check_installed_program "$program" "$version"
zcat "$work/unpacked/usr/share/man/man6/quellar-manager.6.gz" | grep -q "^\.TH QUELLAR-MANAGER 6 .*$version" ||
    fail "the manual page names no version $version"

appstreamcli validate-tree --no-net "$work/unpacked" || fail "appstreamcli validate-tree refuses the package"
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt cannot install the package: $(cat "$work/apt.log")"
echo "$(basename "$deb"): $(echo "$actual" | wc -l) files, Depends: $(field Depends)"
