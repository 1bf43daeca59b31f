# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages the build and the tests need; sourced by ./run, ./test and scripts/fuzz.
# The fonts give the window designs' faces (see src/widgets/designfonts.h); Qt's
# translations put its own buttons in the user's language; Qt Charts draws the
# score charts (its CMake files ask for Qt's OpenGL module, whose own files come
# with libqt6opengl6-dev, which qt6-charts-dev does not pull in). Qt's Linguist
# tools (lupdate, lrelease; their CMake files come with qt6-tools-dev) make the
# program's own translations. The phones' page is served by Qt HTTP Server
# (whose CMake files ask for Qt WebSockets', which qt6-httpserver-dev does not
# pull in) and draws its QR code with libqrencode, found through pkg-config.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-charts-dev libqt6opengl6-dev
                qt6-httpserver-dev qt6-websockets-dev libqrencode-dev pkg-config
                fonts-liberation fonts-comic-neue fonts-wine qt6-translations-l10n
                qt6-l10n-tools qt6-tools-dev)
# Tests that drag with a real mouse run on a virtual X display, where xdotool
# moves the pointer and presses its button. The packaging tests validate the
# desktop entry, the metainfo and the MIME type, ask the desktop's own tools
# what a saved game is and what opens it, and build and check the Debian package.
# pdftotext reads back what a print to PDF holds. The menu keys are tried under
# a window manager, openbox, which their test starts on the virtual display. The
# accessible tree test hears what Qt tells a screen reader through Qt's private
# headers. scripts/format-check, one of the tests, holds the C++ files to
# clang-format 14's layout. zbarimg reads back the phones' QR code. The tests of
# keeping the screen awake run their own session bus (dbus-run-session, in
# dbus-bin, starting dbus-daemon). The start-up benchmark (bench/startup) watches
# the window appear with the X server's DAMAGE extension, on a session bus of its
# own. The benchmarks built with the tests count their actions' instructions
# under valgrind's callgrind (bench/actions-instructions).
FORMAT_PACKAGES=(clang-format-14)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xauth xdotool openbox
               desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
               dpkg-dev lintian file binutils poppler-utils qt6-base-private-dev zbar-tools
               libxcb-damage0-dev dbus-daemon dbus-bin valgrind "${FORMAT_PACKAGES[@]}")
# The fuzzers (scripts/fuzz) build the readers with clang and its libFuzzer
# runtime; they need no fonts and no display. The phones' server is fuzzed
# with Qt HTTP Server behind it.
FUZZ_PACKAGES=(cmake ninja-build qt6-base-dev qt6-httpserver-dev qt6-websockets-dev clang
               libclang-rt-14-dev)
# scripts/tidy runs clang-tidy (and its run-clang-tidy) over a build of the tests.
TIDY_PACKAGES=(clang-tidy)
# scripts/render-icons draws the icon's pictures from its SVG.
ICON_PACKAGES=(librsvg2-bin)
# The sizes of those pictures, in pixels: each goes to share/icons/hicolor/<size>x<size>/.
ICON_SIZES=(16 22 24 32 48 64 128 256 512)
