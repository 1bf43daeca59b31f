# SPDX-License-Identifier: GPL-3.0-or-later
# What the packaging tests share; sourced by each. A failed check prints what
# was wrong and ends the test.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A fresh folder for this test, removed when it ends.
work=$(mktemp -d "${TMPDIR:-/tmp}/quellar-packaging.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Installs the build in $1 below the prefix /usr into the folder $2, as a
# distribution's packaging does (DESTDIR).
stage() {
    DESTDIR="$2" cmake --install "$1" --prefix /usr >"$work/install.log" ||
        fail "cmake --install failed: $(cat "$work/install.log")"
}

# Runs a program as a user of a fresh home would, on the offscreen platform.
as_fresh_user() {
    local home="$work/home"
    mkdir -p "$home/runtime" "$home/empty"
    chmod 700 "$home/runtime"
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
        XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_DATA_DIRS="$home/empty" \
        QT_QPA_PLATFORM=offscreen "$@"
}

# The files below a folder, one relative path a line, sorted.
files_below() {
    (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
}

# The files every install holds below the prefix /usr.
installed_files() {
    local app=org.example.quellarmanager
    {
        echo games/quellar-manager
        echo "lib/$(gcc -print-multiarch)/quellar-manager/libquellar-charts.so"
        echo "lib/$(gcc -print-multiarch)/quellar-manager/libquellar-phones.so"
        echo share/applications/$app.desktop
        echo share/doc/quellar-manager/NEWS.gz
        for size in 16 22 24 32 48 64 128 256 512; do
            echo "share/icons/hicolor/${size}x${size}/apps/$app.png"
        done
        echo share/icons/hicolor/scalable/apps/$app.svg
        echo share/man/man6/quellar-manager.6.gz
        echo share/man/de/man6/quellar-manager.6.gz
        echo share/man/fr/man6/quellar-manager.6.gz
        echo share/metainfo/$app.metainfo.xml
        echo share/mime/packages/$app.xml
        echo share/quellar-manager/Original.pln
    } | sed 's|^|usr/|'
}

# An ELF file binds every symbol when it is loaded, and so keeps its
# relocations read-only after (linked with -z now).
check_bind_now() {
    readelf -d "$1" >"$work/dynamic.txt"
    grep -qE '\(FLAGS_1\) +Flags:.* NOW' "$work/dynamic.txt" ||
        fail "$1 is not linked with -z now: $(grep FLAGS "$work/dynamic.txt" || echo no flags)"
}

# The installed program carries no RUNPATH, binds its symbols at once, and
# runs: --version gives the version, and in a fresh home it finds its planet
# list and shows its window.
check_installed_program() {
    local program=$1 version=$2
    if readelf -d "$program" | grep -qE 'RUNPATH|RPATH'; then
        fail "$program has a RUNPATH: $(readelf -d "$program" | grep -E 'RUNPATH|RPATH')"
    fi
    check_bind_now "$program"
    local said
    said=$(as_fresh_user "$program" --version) || fail "$program --version failed"
    [ "$said" = "quellar-manager $version" ] || fail "--version says \"$said\""
    said=$(as_fresh_user timeout 60 "$program" --quit-after-first-paint 2>&1) ||
        fail "$program did not show its window: $said"
    [[ $said == *rss_kib=* ]] || fail "$program did not paint its window: $said"
    # The plugins of the charts and of the phones' page, each loaded when first
    # asked for, where the program looks for them from its own folder: each
    # exports Qt's plugin entry points and nothing else (no class or function
    # of the program).
    local plugin
    for plugin in charts phones; do
        plugin=$(dirname "$program")/../lib/$(gcc -print-multiarch)/quellar-manager/libquellar-$plugin.so
        [ -f "$plugin" ] || fail "no plugin at $plugin"
        if readelf -d "$plugin" | grep -qE 'RUNPATH|RPATH'; then
            fail "$plugin has a RUNPATH"
        fi
        check_bind_now "$plugin"
        check_plugin_exports "$plugin"
    done
    # The program itself links no network: the phones' plugin alone does.
    if readelf -d "$program" | grep -qE 'NEEDED.*(Network|HttpServer|qrencode)'; then
        fail "$program links the network: $(readelf -d "$program" | grep NEEDED)"
    fi
}

# A Qt plugin of the program exports Qt's two entry points alone.
check_plugin_exports() {
    local exported
    exported=$(nm -D --defined-only "$1" | awk '{ print $3 }' | LC_ALL=C sort)
    [ "$exported" = "$(printf '%s\n' qt_plugin_instance qt_plugin_query_metadata_v2)" ] ||
        fail "$1 exports more or less than Qt's plugin entry points: $(echo $exported)"
}
