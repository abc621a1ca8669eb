#!/usr/bin/env bash
# Tests of the real program in a real window: xvfb-run -a window.sh BUILD_FOLDER TEST
set -euo pipefail
build=$1
scratch=$(mktemp -d)
home=$scratch/player
game=
trap '[ -z "$game" ] || kill -KILL "$game" || true; cat "$scratch/log" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# SDL looks for a session bus, and D-Bus keeps some memory when there is none.
echo leak:libdbus-1 >"$scratch/leaks"
export LSAN_OPTIONS=suppressions=$scratch/leaks:print_suppressions=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Repeats a command until it succeeds. A frame may take long on a busy machine, so nothing here is timed.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    fail "never happened: $*"
}

# The command must fail with one line that holds the words.
refuses() {
    local words=$1 said
    shift
    said=$("$@" 2>&1) && fail "$* succeeded"
    [[ $said == "palisade: "*"$words"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

start() {
    env LC_ALL=en_US.UTF-8 "${1:-$build/palisade}" --home "$home" 2>"$scratch/log" &
    game=$!
    eventually grep -q AppRunSuccess "$scratch/log"
    window=$(xdotool search --onlyvisible --name '^Palisade$')
    xdotool windowfocus "$window"
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

ends_well() {
    eventually has_ended
    wait "$game" || fail "the game ended with status $?"
    game=
}

# Makes the window wider than 3:4: the game is then 450 x 600, and 175 from the left edge.
widen() {
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 800 600
}

# Prints the middle of a value's rect in the widened window, once a drive script has brought it up.
middle_of() {
    local x y width height
    read -r x y width height < <(
        printf '%s\nwait 1\nprint %s.rect\n' "$2" "$1" |
            "$build/palisade-drive" --quiet --size 450x600 - | sed -E 's/\.[0-9]+//g; s/[^0-9]+/ /g')
    echo $((175 + x + width / 2)) $((y + height / 2))
}

# Where a control lies.
locate() {
    middle_of "widgets.handler=$1" "$(printf 'boot\nwait 1\n%s' "${2:-}")"
}

click_until() {
    xdotool mousemove "$1" "$2" click 1
    "${@:3}"
}

BadStartsGiveOneLine() {
    "$build/palisade" --help | grep -q -- --home
    "$build/palisade" --version | grep -q '^Palisade [0-9]'
    refuses --fast "$build/palisade" --fast
    refuses display env -u DISPLAY "$build/palisade" --home "$home"
    refuses OpenGL env SDL_VIDEODRIVER=dummy "$build/palisade" --home "$home"
    refuses "cannot make" "$build/palisade" --home /dev/null/player
    refuses https:// "$build/palisade" --home "$home" --backend http://example.org
    cp "$build/palisade" "$scratch"
    refuses resource "$scratch/palisade" --home "$home"
}

OneGameToAFolderUntilASignalEndsIt() {
    for signal in TERM INT; do
        start
        refuses "already running" "$build/palisade" --home "$home"
        kill -"$signal" "$game"
        ends_well
        rm "$scratch/log"
    done
    [ "$(stat -c %a "$home")" = 700 ] || fail "others can read the player's folder"
}

AClickLogsIn() {
    start
    widen
    read -r x y < <(locate StartUI::Guest)
    eventually click_until "$x" "$y" test -f "$home/user.dat"
    kill "$game"
    ends_well
}

EscapeAsksToQuit() {
    start
    widen
    read -r x y < <(locate OkCancelUI::OnClickOK back)
    xdotool key Escape
    eventually click_until "$x" "$y" has_ended
    ends_well
}

# Two twins far apart, in the tutorial's first step and with no time of auto play, so that nothing merges by
# itself; on the window's own clock.
TIMERS='[{"index": 0, "type": "AD", "ad": 0, "end": 0}, {"index": 1, "type": "AD", "ad": 0, "end": 0}]'
FIELD='{"hero_list": ["normal_1", "normal_1"], "hero_x": [-3, 3], "hero_z": [-7, -5], "star": [1, 1]}'
TWINS="clock $(date -u +%FT%TZ)
given {\"default\": {\"tutorial\": 1, \"timer_item\": $TIMERS}, \"hero\": {\"user_list\": [\"normal_1\", \"normal_2\"]}, \"play\": $FIELD}"

# Where a field hero's body is drawn, in the drive tool's order.
locate_hero() {
    middle_of "field.$1" "$(printf '%s\nstart' "$TWINS")"
}

AMouseDragsAHeroOntoItsTwin() {
    printf '%s\nstart\nwait 1\nquit\n' "$TWINS" | "$build/palisade-drive" --quiet --home "$home" -
    start
    widen
    # The field saves to the backend as it opens.
    eventually grep -q "Server Save" "$scratch/log"
    read -r x1 y1 < <(locate_hero 1)
    read -r x2 y2 < <(locate_hero 0)
    # The game reads the mouse once a frame, so the hand rests a moment at each end, as a hand does.
    xdotool mousemove "$x1" "$y1" && sleep 0.3 && xdotool mousedown 1 && sleep 0.3
    for step in 1 2 3 4 5 6; do
        xdotool mousemove $((x1 + (x2 - x1) * step / 6)) $((y1 + (y2 - y1) * step / 6)) && sleep 0.05
    done
    sleep 0.3 && xdotool mouseup 1 && sleep 0.3
    kill "$game"
    ends_well
    printf 'start\nprint save.play.hero_list\n' | "$build/palisade-drive" --quiet --home "$home" - |
        grep -qxF '["normal_2"]' || fail "the twins did not merge"
}

AnInstalledGameRunsFromAnywhere() {
    local prefix="$scratch/my games"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    local entry=$prefix/share/applications/palisade.desktop
    grep -qxF "Exec=\"$prefix/bin/palisade\"" "$entry" || fail "the desktop entry does not start the game"
    [ -s "$prefix/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg" ] || fail "no icon"

    mv "$prefix" "$scratch/moved"
    ln -s moved/bin/palisade "$scratch/link"
    cd /
    start "$scratch/link"
    eventually grep -q "first picture" "$scratch/log"
    kill "$game"
    ends_well
}

"$2"
