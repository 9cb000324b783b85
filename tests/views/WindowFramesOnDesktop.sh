#!/usr/bin/env bash
# Runs the program on a virtual 1280 x 960 screen under the openbox window manager, opens the main
# window, both views and the go-to-date dialog through the buttons' accelerators, and checks what the
# window system shows of each: the frame's place and outer size (frame and caption bar included), that
# the view windows cannot be resized or maximised, that the empty caption of the main window shows no
# name, and that minimising a view or the dialog hides the windows that it was opened from with it and
# that restoring it brings them all back where they were.
#   WindowFramesOnDesktop.sh PROGRAM EXAMPLES_DIR
set -uo pipefail

program=$1
examples=$2

if [ -z "${SVO_IN_XVFB:-}" ]; then
    # Two virtual screens started at the same moment may pick the same display number: the run that
    # never began is tried again.
    started=$(mktemp)
    trap 'rm -f "$started"' EXIT
    for attempt in 1 2 3; do
        rm -f "$started"
        SVO_IN_XVFB=1 SVO_STARTED="$started" timeout -k 5 150 \
            xvfb-run -a -s "-screen 0 1280x960x24" bash "$0" "$@"
        status=$?
        if [ -e "$started" ]; then
            [ "$status" -eq 124 ] && echo "FAIL: the check did not end within 150 s"
            exit "$status"
        fi
        echo "The virtual screen did not start (attempt $attempt)"
        sleep $((RANDOM % 3 + 1))
    done
    exit 1
fi
touch "$SVO_STARTED"

export QT_QPA_PLATFORM=xcb
failures=0
pid=
openbox_pid=

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

stop_program() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        pid=
    fi
}
trap 'stop_program; [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null' EXIT

# Polls COMMAND every 0.1 s for at most SECONDS; true once it succeeds.
poll() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

openbox >/dev/null 2>&1 &
openbox_pid=$!
if ! poll 10 window_manager_runs; then
    echo "FAIL: openbox did not start"
    exit 1
fi

# The program's visible top-level window whose caption matches the pattern, once the window manager
# has framed it; empty when it does not come within 15 s.
find_window() {
    local pattern=$1 id
    framed() {
        id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -1)
        [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
    }
    if poll 15 framed; then
        echo "$id"
    fi
}

# "x y width height" of the window's frame: the window manager's parent of the client window.
frame_geometry() {
    local frame
    frame=$(xwininfo -tree -id "$1" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    xwininfo -id "$frame" | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF }
        /Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# check_window NAME ID "X Y WIDTH HEIGHT" FIXED: FIXED is yes for a window that cannot be resized or
# maximised.
check_window() {
    local name=$1 id=$2 expected=$3 fixed=$4
    if [ -z "$id" ]; then
        fail "the $name did not appear within 15 s"
        return
    fi
    local frame actions
    frame=$(frame_geometry "$id")
    echo "$name: frame at (x y width height) $frame; $(xprop -id "$id" _NET_FRAME_EXTENTS)"
    [ "$frame" = "$expected" ] || fail "the $name's frame is $frame, expected $expected"
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    local action
    for action in _NET_WM_ACTION_RESIZE _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT; do
        if [ "$fixed" = yes ] && grep -q "$action" <<<"$actions"; then
            fail "the $name allows $action"
        elif [ "$fixed" = no ] && ! grep -q "$action" <<<"$actions"; then
            fail "the $name does not allow $action"
        fi
    done
}

# "shown" or "hidden" when the window's WM_STATE, _NET_WM_STATE and map state all agree on it.
window_state() {
    local id=$1 state net map
    state=$(xprop -id "$id" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p')
    net=$(xprop -id "$id" _NET_WM_STATE 2>/dev/null)
    map=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p')
    if [ "$state" = Iconic ] && grep -q _NET_WM_STATE_HIDDEN <<<"$net" && [ "$map" = IsUnMapped ]; then
        echo hidden
    elif [ "$state" = Normal ] && ! grep -q _NET_WM_STATE_HIDDEN <<<"$net" && [ "$map" = IsViewable ]; then
        echo shown
    else
        echo "in between (WM_STATE ${state:-none}, $map, ${net#*=})"
    fi
}

in_state() {
    [ "$(window_state "$1")" = "$2" ]
}

frame_is() {
    [ "$(frame_geometry "$1")" = "$2" ]
}

# check_minimise NAME ID [OWNER_NAME OWNER_ID]...: minimises the window through the window manager's
# own request (as its title-bar button and key do), expects it and every window that it was opened
# from to be hidden, then activates it (as Alt+Tab does) and expects all of them back, each with the
# frame that it had before.
check_minimise() {
    [ -n "$2" ] || return
    local names=() ids=() frames=() i
    while (($# > 0)); do
        names+=("$1")
        ids+=("$2")
        frames+=("$(frame_geometry "$2")")
        shift 2
    done
    echo "${names[0]}: $(xprop -id "${ids[0]}" WM_TRANSIENT_FOR)"
    xdotool windowminimize "${ids[0]}"
    for i in "${!ids[@]}"; do
        poll 5 in_state "${ids[$i]}" hidden ||
            fail "minimising the ${names[0]} leaves the ${names[$i]} $(window_state "${ids[$i]}")"
    done
    timeout 5 xdotool windowactivate "${ids[0]}" 2>/dev/null
    for i in "${!ids[@]}"; do
        if ! poll 5 in_state "${ids[$i]}" shown; then
            fail "restoring the ${names[0]} leaves the ${names[$i]} $(window_state "${ids[$i]}")"
        elif ! poll 2 frame_is "${ids[$i]}" "${frames[$i]}"; then
            fail "restoring the ${names[0]} puts the ${names[$i]}'s frame at" \
                "$(frame_geometry "${ids[$i]}"), not ${frames[$i]}"
        fi
    done
}

press() {
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null
    sleep 0.3
    xdotool key "$2"
}

# The sizing rule's outer sizes on 1280 x 960: main 1014 x 735, crop fractions 1012 x 726 and profile
# 901 x 730 scaled by 1.25, the go-to-date dialog's 541 x 304 too, at its layout place 235, 155.
"$program" &
pid=$!
id=$(find_window '.*')
check_window "main window without a file" "$id" "0 0 1268 919" no
if [ -n "$id" ]; then
    shown=$(xprop -id "$id" _NET_WM_VISIBLE_NAME _NET_WM_NAME)
    echo "main window without a file: $shown"
    # The window manager's visible name, or the name it would show, holds no character.
    name=$(sed -n '1s/^[^=]*= *//p' <<<"$shown")
    [ -z "$name" ] && name=$(sed -n '2s/^[^=]*= *//p' <<<"$shown")
    if grep -q '[^" ]' <<<"$name"; then
        fail "the empty caption shows $name"
    fi
fi
stop_program

"$program" "$examples/Example.Vlf" &
pid=$!
id=$(find_window '^Show data')
check_window "main window" "$id" "0 0 1268 919" no
if [ -n "$id" ]; then
    press "$id" alt+d
    details=$(find_window '^Dry Matter')
    check_window "crop-fraction window" "$details" "0 0 1265 908" yes
    check_minimise "crop-fraction window" "$details" "main window" "$id"
fi
stop_program

"$program" "$examples/Profile.Vlf" &
pid=$!
id=$(find_window '^Show data')
if [ -z "$id" ]; then
    fail "the main window on the profile file did not appear within 15 s"
else
    main=$id
    press "$main" alt+p
    id=$(find_window '^Profile data')
    check_window "profile window" "$id" "0 0 1126 912" yes
    check_minimise "profile window" "$id" "main window" "$main"
    if [ -n "$id" ]; then
        press "$id" alt+g
        dialog=$(find_window '^Go To Date$')
        check_window "go-to-date dialog" "$dialog" "235 155 676 380" yes
        check_minimise "go-to-date dialog" "$dialog" "profile window" "$id" "main window" "$main"
    fi
fi
stop_program

if ((failures > 0)); then
    echo "$failures checks failed"
    exit 1
fi
echo "Every window has the sizing rule's frame and is minimised and restored with its owners"
