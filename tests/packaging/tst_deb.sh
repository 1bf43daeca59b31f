#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the build: named as Debian names it,
# with no lintian error and no hardening-no-bindnow (its other warnings are
# printed), the fonts and Qt's translations among its relations, the program's
# files plus the copyright file and changelog, a stripped program without
# RUNPATH that runs from the unpacked package, a metainfo that passes
# appstreamcli validate-tree, and relations apt can satisfy. Beside it, from a
# build with -g, the debug package: clean for lintian too, its symbols filed
# under the build-ids of the program and the charts' plugin, and reading an
# address of each back to its source line, as a crash report is read.
#
#   tst_deb.sh BUILD_DIR VERSION
source "$(dirname "$0")/checks.sh"
build=$1 version=$2
deb=$work/quellar-manager_${version}-1_amd64.deb

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
[ -f "$deb" ] || fail "cpack made $(ls "$work"/*.deb 2>/dev/null || echo nothing), not $deb"

ddeb=$work/quellar-manager-dbgsym_${version}-1_amd64.ddeb
if grep -q 'set(CPACK_DEBIAN_DEBUGINFO_PACKAGE "ON")' "$build/CPackConfig.cmake"; then
    [ -f "$ddeb" ] || fail "cpack made $(ls "$work"/*.ddeb 2>/dev/null || echo no debug package), not $ddeb"
    packages=("$deb" "$ddeb")
else
    # A build without -g has no symbols worth a package.
    [ ! -e "$ddeb" ] || fail "a build without debug information made $ddeb"
    packages=("$deb")
fi

for package in "${packages[@]}"; do
    # With its notes (--display-info): hardening-no-bindnow is one.
    lintian --fail-on error --display-info "$package" >"$work/lintian.log" 2>&1 ||
        fail "lintian on $(basename "$package"): $(cat "$work/lintian.log")"
    if grep -E '^[EWI]: .*hardening-' "$work/lintian.log"; then
        fail "lintian finds $(basename "$package") not hardened"
    fi
    echo "lintian's warnings and notes on $(basename "$package"):"
    grep -E '^[WIP]: ' "$work/lintian.log" || echo "(none)"
done

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quellar-manager ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=", $(field Depends),"
for font in fonts-wine fonts-liberation fonts-comic-neue; do
    [[ $depends == *", $font,"* ]] || fail "Depends lacks $font: $depends"
done
for library in libqt6widgets6 libqt6charts6 libqt6printsupport6 libqt6network6 libqt6httpserver6 \
    libqrencode4; do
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
charts=$work/unpacked/usr/lib/$(gcc -print-multiarch)/quellar-manager/libquellar-charts.so
phones=$work/unpacked/usr/lib/$(gcc -print-multiarch)/quellar-manager/libquellar-phones.so
for file in "$program" "$charts" "$phones"; do
    [[ $(file -b "$file") == *", stripped"* ]] || fail "$file is not stripped: $(file -b "$file")"
done
check_installed_program "$program" "$version"
zcat "$work/unpacked/usr/share/man/man6/quellar-manager.6.gz" | grep -q "^\.TH QUELLAR-MANAGER 6 .*$version" ||
    fail "the manual page names no version $version"

appstreamcli validate-tree --no-net "$work/unpacked" || fail "appstreamcli validate-tree refuses the package"

# The build-id of a file of the package, as readelf -n gives it.
build_id() {
    readelf -n "$1" 2>/dev/null | sed -n 's/^ *Build ID: \([0-9a-f]*\)$/\1/p'
}
# The source file and line that the debug file $1 gives for the address $2.
source_line() {
    addr2line -e "$1" "0x$2"
}
if [ -f "$ddeb" ]; then
    [ "$(dpkg-deb --field "$ddeb" Package)" = quellar-manager-dbgsym ] ||
        fail "the debug package is named $(dpkg-deb --field "$ddeb" Package)"
    [ "$(dpkg-deb --field "$ddeb" Depends)" = "quellar-manager (= $version-1)" ] ||
        fail "the debug package depends on $(dpkg-deb --field "$ddeb" Depends)"
    dpkg-deb -x "$ddeb" "$work/debug"
    program_id=$(build_id "$program") charts_id=$(build_id "$charts") phones_id=$(build_id "$phones")
    ids="$program_id $charts_id $phones_id"
    expected=usr/share/doc/quellar-manager-dbgsym
    for id in $ids; do
        [[ $id =~ ^[0-9a-f]{40}$ ]] || fail "a file of the package has no build-id: \"$id\""
        debug=usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
        [ -f "$work/debug/$debug" ] || fail "the debug package holds no symbols for $id"
        [ "$(build_id "$work/debug/$debug")" = "$id" ] ||
            fail "$debug has the build-id $(build_id "$work/debug/$debug")"
        expected="$expected
$debug"
    done
    [ "$(files_below "$work/debug")" = "$(echo "$expected" | LC_ALL=C sort)" ] ||
        fail "the debug package's files differ from the expected ones:
$(diff <(echo "$expected" | LC_ALL=C sort) <(files_below "$work/debug") || true)"
    [ "$(readlink "$work/debug/usr/share/doc/quellar-manager-dbgsym")" = quellar-manager ] ||
        fail "the debug package's documentation is not the program's"
    listed=$(dpkg-deb --field "$ddeb" Build-Ids | tr ' ' '\n' | LC_ALL=C sort)
    [ "$listed" = "$(echo "$ids" | tr ' ' '\n' | LC_ALL=C sort)" ] ||
        fail "the debug package's Build-Ids are $(dpkg-deb --field "$ddeb" Build-Ids), not $ids"
    (cd "$work/debug" && md5sum --check --quiet <(dpkg-deb --ctrl-tarfile "$ddeb" | tar -xO ./md5sums)) ||
        fail "the debug package's md5sums do not match its files"

    # An address in the shipped, stripped plugin (its entry point, which moc
    # writes from chartsentry.cpp) and one in the program (main, whose address
    # only the symbols know) read back to their lines in the build's sources.
    program_debug=$work/debug/usr/lib/debug/.build-id/${program_id:0:2}/${program_id:2}.debug
    charts_debug=$work/debug/usr/lib/debug/.build-id/${charts_id:0:2}/${charts_id:2}.debug
    entry=$(nm -D --defined-only "$charts" | awk '$3 == "qt_plugin_instance" { print $1 }')
    [[ $(source_line "$charts_debug" "$entry") == */src/table/scorecharts_autogen/include/chartsentry.moc:[1-9]* ]] ||
        fail "the charts' entry point reads as $(source_line "$charts_debug" "$entry")"
    main=$(nm "$program_debug" | awk '$2 == "T" && $3 == "main" { print $1 }')
    [ -n "$main" ] || fail "the program's symbols have no main"
    [[ $(source_line "$program_debug" "$main") == */src/app/main.cpp:[1-9]* ]] ||
        fail "the program's main reads as $(source_line "$program_debug" "$main")"
fi

apt-get install --simulate --no-install-recommends "${packages[@]}" >"$work/apt.log" 2>&1 ||
    fail "apt cannot install the packages: $(cat "$work/apt.log")"
echo "$(basename "$deb"): $(echo "$actual" | wc -l) files, Depends: $(field Depends)"
[ ! -f "$ddeb" ] || echo "$(basename "$ddeb"): the symbols of build-ids $ids"
