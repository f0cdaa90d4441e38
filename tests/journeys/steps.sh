# What the journeys are made of: real keys, clicks and clipboard on the current X display. Every step waits for a
# condition, never for a time. A journey's arguments are the program folder and the text that was built into it.
set -euo pipefail
export LC_ALL=C.UTF-8
built=$1
verses=$2
scratch=$(mktemp -d)
command=("$built/Orvalen")
eol=$'\r\n'
main='Veridan - Vizozi Ruvizodi'
trap 'kill $(jobs -p) 2>/dev/null || true; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*; the active window is '$(active_title)'" >&2
    exit 1
}

wait_until() {
    local deadline=$((SECONDS + 90))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "gave up waiting until $*"
        sleep 0.02
    done
}

active_title() { xdotool getactivewindow getwindowname 2>/dev/null || true; }
is_active() { [[ $(active_title) == "$1" && $(xdotool getwindowfocus getwindowname) == "$1" ]]; }
wait_for_window() { wait_until is_active "$1"; }
measure() { xwininfo -id "$(xdotool getactivewindow)" | awk -F: -v name="$1" '$1 ~ name { print $2 + 0 }'; }
is_maximised() { (($(measure Width) > 1200)); }
has_ended() { ! kill -0 "$1"; }
clipboard_is() { cmp -s <(timeout 5 xclip -o -selection clipboard) <(printf %s "$1"); }

keys() { xdotool key "$@"; }
# At a point of the active window.
click() { xdotool mousemove $(($(measure 'Absolute upper-left X') + $1)) $(($(measure 'Absolute upper-left Y') + $2)) click 1; }

launch() {
    "${command[@]}" "$@" &
    pid=$!
}

wait_for_main_window() {
    wait_for_window "$main"
    wait_until is_maximised
}

start() {
    launch /ns
    wait_for_main_window
}

expect_exit_code() {
    local code=0
    wait_until has_ended "$pid"
    wait "$pid" || code=$?
    ((code == $1)) || fail "exit code $code, not $1"
}

quit() {
    keys Escape
    wait_for_window Veridan
    keys Return
    expect_exit_code 0
}

# Goes on with a copy of the program folder, in $folder.
use_a_copy() {
    folder="$scratch/Minha Bíblia"
    cp -r "$built" "$folder"
    command=("$folder/Orvalen")
}

verse() { awk -F'\t' -v b="$1" -v c="$2" -v v="$3" '$1 == b && $2 == c && $3 == v { print $4 }' "$verses"; }

quoted() {
    if [[ $1 == *. ]]; then printf '"%s".' "${1%.}"; else printf '"%s"' "$1"; fi
}

choose_john_3() {
    keys ctrl+o
    wait_for_window 'Escolha de leitura'
    keys Down space Tab Down Down Down Tab Down Down
}

read_and_copy_john_3() {
    choose_john_3
    click 525 36
    wait_for_window "$main"
    keys Right Left
    click 703 137
    local listing
    listing=$(awk -F'\t' -v eol="$eol" '$1 == 50 && $2 == 3 { printf "%s%s. %s", (n++ ? eol : ""), $3, $4 }' "$verses")
    wait_until clipboard_is "$(quoted "$listing")$eol(Jo 3)"
}

# Nicodemus is spelt alike in Portuguese and English as far as this, and only John names him.
search_for_nicodemus() {
    keys ctrl+i
    xdotool type nicodem
    keys Return
}

copy_the_results() {
    local found
    found=$(awk -F'\t' -v eol="$eol" '$1 > 46 && tolower($4) ~ /nicodem/ { printf "Jo %s,%s - %s%s", $2, $3, $4, eol }' "$verses")
    click 343 488
    wait_until clipboard_is "Veridan (resultados)$eol ${eol}Palavra pesquisada: nicodem;  Número de ocorrências:  $(wc -l <<<"$found");  Testamento: NOVO TESTAMENTO.$eol $eol$found"$'\n'
}

start_a_second_time() {
    local first=$pid window
    window=$(xdotool getactivewindow)
    xdotool windowminimize --sync "$window"
    launch
    expect_exit_code 0
    wait_for_main_window
    [[ $(xdotool getactivewindow) == "$window" ]] || fail "a second main window opened"
    pid=$first
}
