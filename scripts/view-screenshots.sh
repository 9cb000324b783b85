#!/usr/bin/env bash
# Builds the program (into BUILD_DIR, default build-release, as scripts/run.sh does), opens its main
# window and its views on the examples under a virtual screen of 1024 x 768, the views through their
# buttons' accelerators, and saves a screenshot of each into docs/:
#   bash scripts/view-screenshots.sh [BUILD_DIR]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-"$root/build-release"}
program="$build/app/ShowVelmoOutput"

if [ -z "${SVO_IN_XVFB:-}" ]; then
    # The virtual screen, xdotool and ImageMagick are among the test packages.
    "$root/scripts/install-deps.sh" --tests
    "$root/scripts/build-program.sh" "$build"
    SVO_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# Gives the keyboard to the visible window whose caption holds the text; there is no window manager.
focus() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$window" ] && xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.3
}

"$program" "$root/examples/Example.Vlf" &
pid=$!
sleep 3
import -window root "$shots/main.png"
focus "Show data"
xdotool key alt+d
sleep 2
import -window root "$shots/details.png"
focus "Dry Matter"
xdotool key alt+c
sleep 1
kill "$pid"

"$program" "$root/examples/Profile.Vlf" &
pid=$!
sleep 3
focus "Show data"
xdotool key alt+p
sleep 2
import -window root "$shots/profile.png"
focus "Profile data"
xdotool key alt+n alt+n alt+g
sleep 2
import -window root "$shots/go-to-date.png"
kill "$pid"

# Without a frame each window's outer size is its client area at the top-left corner.
convert "$shots/main.png" -crop 1014x735+0+0 +repage "$root/docs/main-window.png"
convert "$shots/details.png" -crop 1012x726+0+0 +repage "$root/docs/details-view.png"
convert "$shots/profile.png" -crop 901x730+0+0 +repage "$root/docs/profile-view.png"
convert "$shots/go-to-date.png" -crop 901x730+0+0 +repage "$root/docs/go-to-date.png"
