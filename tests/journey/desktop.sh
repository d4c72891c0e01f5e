# A private X screen with a window manager, a simulated radio on COM8, and a user's hands.
# Controls are found through the spy plug-in, as window/name; all input goes through the X server.
# Sourced by a script whose first argument is the build folder; it works in a folder of its own, which
# goes with everything started there when it ends.

build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
cd "$scratch"

# The system's D-Bus library keeps a buffer to the end.
echo leak:libdbus-1.so >leaks
export LSAN_OPTIONS=suppressions=$scratch/leaks

export ZARVO_PORT_DIR=$scratch/ports XDG_RUNTIME_DIR=$scratch LC_ALL=C.UTF-8
sighted=$scratch/sighted

fail() {
    echo "FAILED: $*" >&2
    grep -E '^box/|/focus' "$sighted" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

start_screen() {
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    await "the X server" test -s "$scratch/display"
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
    XDG_CACHE_HOME=$scratch openbox --sm-disable --startup "touch $scratch/managed" >/dev/null 2>&1 &
    await "the window manager" test -e "$scratch/managed"
}

start_radio() {
    mkdir -p "$ZARVO_PORT_DIR"
    "$build/bin/zarvo_sim_radio" "$ZARVO_PORT_DIR/COM8" --memory "$scratch/radio.bin" "$@" &
    radio=$!
    await "the radio" test -e "$ZARVO_PORT_DIR/COM8" -a -s "$scratch/radio.bin"
}

start_program() {
    : >"$sighted"
    QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH=$build/plugins QT_QPA_GENERIC_PLUGINS=zarvo_spy:$sighted "$build/bin/$1" &
    program=$!
}

field() { awk -F'\t' -v name="$1" -v field="$2" '$1 == name { print $field; found = 1; exit } END { exit !found }' "$sighted"; }
is_visible() { field "$1" 1 >/dev/null; }
is_gone() { ! is_visible "$1"; }
reads() { [ "$(field "$1" 4)" = "$2" ]; }
sees() { await "$1 to read '$2'" reads "$1" "$2"; }

place_of() { echo "$(field "$1" 2) $(field "$1" 3)"; }
is_at_rest() {
    local before
    is_visible "$1" && before=$(place_of "$1") && sleep 0.3 && [ "$(place_of "$1")" = "$before" ]
}

click() {
    local name x y
    for name in "$@"; do
        await "$name" is_at_rest "$name"
        read -r x y < <(place_of "$name")
        xdotool mousemove "$x" "$y" click 1
    done
}

# Replaces the text of the control that has the focus, once that is window/name.
type_into() {
    sees "${1%/*}/focus" "${1#*/}"
    xdotool key ctrl+a Delete type "$2"
    sees "$1" "$2"
}

confirm_message() {
    sees box/text "$1"
    click box/ok
    await "the message to close" is_gone box/text
}
