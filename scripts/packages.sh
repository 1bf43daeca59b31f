# The Debian packages the build and the tests need; sourced by ./run and ./test.
# The fonts give the window designs' faces (see src/widgets/designfonts.h).
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev fonts-liberation fonts-comic-neue fonts-wine)
# Tests that drag with a real mouse run on a virtual X display, where xdotool
# moves the pointer and presses its button.
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" xvfb xauth xdotool)
