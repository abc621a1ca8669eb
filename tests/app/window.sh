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
# The GL driver's libraries keep their thread-local blocks on the heap. When one lands 16 bytes past a page's start,
# the sanitizer takes the 16 bytes before it for the block's bounds and crashes in the leak check at exit. The heap
# is scanned anyway, so the leak check loses nothing when it leaves those blocks to the heap.
export ASAN_OPTIONS=intercept_tls_get_addr=0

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

# Prints where a control lies in the widened window, once a drive script has brought it up.
locate() {
    local x y width height
    read -r x y width height < <(
        printf 'boot\nwait 1\n%s\nwait 1\nprint widgets.handler=%s.rect\n' "${2:-}" "$1" |
            "$build/palisade-drive" --quiet --size 450x600 - | sed -E 's/\.[0-9]+//g; s/[^0-9]+/ /g')
    echo $((175 + x + width / 2)) $((y + height / 2))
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
