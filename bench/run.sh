#!/usr/bin/env bash
# Builds what the benchmarks need and prints every figure beside its reference, measured in the
# same run, with their ratio:
#   - page turn (release, decode, draw, cue), with and without its present, against the decoder
#     alone on the fastest decoding of the encodings the generator chooses among, and the chosen
#     encoding's decode;
#   - CPU time of title and page frames, present included (bench_player_frames, median of 9);
#   - the executable's size, and the time to generate every resource on two cores;
#   - start to the first frame presented at 640x480, CPU while idle on the title screen, and
#     peak memory (VmHWM, RssAnon and RssFile apart), each against a bare SDL2 program
#     (bench_bare_sdl_loop: one picture, one line of text, a frame every 80 ms) started
#     alternately with the player, median of RUNS starts each;
#   - RssFile through a long reading of all six episodes.
# Everything runs on an Xvfb of its own with SDL's x11 driver; sound on SDL's dummy driver.
#
# Environment: BENCH_BUILD_DIR (default: build-bench/ in the repository), RUNS (default 7).
# The resources are generated in that build folder, since their generation is measured too.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BENCH_BUILD_DIR:-$source_dir/build-bench}
runs=${RUNS:-7}

echo "== Building (Release) in $build_dir, resources generated there"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARROWICK_BENCH=ON \
  -DMARROWICK_TESTS=OFF -DMARROWICK_RESOURCE_DIR= >/dev/null
cmake --build "$build_dir" -j "$(nproc)" \
  --target marrowick marrowick_generate bench_player_frames bench_picture_load bench_bare_sdl_loop >/dev/null
program=$build_dir/marrowick
bare=$build_dir/bench/bench_bare_sdl_loop
generated=$build_dir/resources/generated

work=$(mktemp -d /tmp/marrowick-bench-XXXXXX)
xvfb_pid=
running_pid=
finish() {
  [ -n "$running_pid" ] && kill "$running_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# A private X server; -displayfd writes its display number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# figure name player reference unit aim
ratio_line() {
  awk -v name="$1" -v p="$2" -v r="$3" -v unit="$4" -v aim="$5" 'BEGIN {
    printf "   %-42s player %9s %-3s  reference %9s %-3s  ratio %s  (aim: %s)\n", name, p, unit, r, unit,
      (r + 0 > 0 ? sprintf("%.2f", p / r) : "n/a"), aim }'
}

# Writes Option.Dat: window-size mode, then automatic turning and its interval.
write_options() {  # folder size-mode auto-turn interval
  python3 -c 'import struct, sys; open(sys.argv[1] + "/Option.Dat", "wb").write(struct.pack("<9i", int(sys.argv[2]), 0, 0, 0, 0, 0, 0, int(sys.argv[3]), int(sys.argv[4])))' "$@"
}

font=$(fc-match -f '%{file}' 'ＭＳ ゴシック:lang=ja')
bare_picture=$generated/cg/0_lettered_colour_day/00.png

# Starts the player or the bare loop in a fresh folder of its own; waits for its first
# presented frame, which both write to Log.txt.
start_in() {  # folder player|bare
  local folder=$1
  if [ "$2" = player ]; then
    (cd "$folder" && XDG_RUNTIME_DIR=$folder exec "$program" >output 2>&1) &
  else
    (cd "$folder" && exec "$bare" "$bare_picture" "$font" >output 2>&1) &
  fi
  running_pid=$!
  for _ in $(seq 200); do
    grep -q "First frame presented" "$folder/Log.txt" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "no frame was presented; the log:" >&2
  cat "$folder/Log.txt" "$folder/output" >&2 || true
  return 1
}

stop_running() {
  kill "$running_pid" 2>/dev/null || true  # the layer turns SIGTERM into a quit: a normal end
  wait "$running_pid" 2>/dev/null || true
  running_pid=
}

first_frame_ms() { sed -n 's/.*First frame presented \(-\?[0-9]*\) ms.*/\1/p' "$1/Log.txt"; }
# Nanoseconds on a CPU of all the process's threads (schedstat: finer than clock ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'; }
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo
echo "== Page turn against the decoder alone (picture 5; bench_player_frames walks episode 0)"
"$build_dir/bench/bench_picture_load" --benchmark_filter=Decode --benchmark_repetitions=7 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$work/decode.csv"
"$build_dir/bench/bench_player_frames" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | sed 's|/repeats:[0-9]*||' >"$work/frames.csv"
# name,iterations,real_time,cpu_time,time_unit,...,label
decode_ms() {  # id encoding
  awk -F, -v n="\"Decode/$1/$2_median\"" '$1 == n { print $4 }' "$work/decode.csv"
}
frame_ms() {  # benchmark mode
  awk -F, -v n="\"$1/$2_median\"" '$1 == n { print $4 }' "$work/frames.csv"
}
for picture in "2115 2 1280x960" "115 0 640x480"; do
  read -r id mode size <<<"$picture"
  # The fastest decode among every encoding measured, the catalogue's own included.
  fastest=$(awk -F, -v p="\"Decode/$id/" 'index($1, p) == 1 && $1 ~ /_median"$/ { print $4 }' "$work/decode.csv" |
    sort -g | head -n1)
  chosen=$(decode_ms "$id" -1)
  ratio_line "decode, chosen encoding, $size" "$chosen" "$fastest" ms "the fastest candidate's time"
  ratio_line "page turn, $size, present included" "$(frame_ms PageTurn "$mode")" "$fastest" ms "1.2"
  ratio_line "page turn, $size, without present" "$(frame_ms PageTurnWithoutPresent "$mode")" "$fastest" ms "1.2"
done
echo "   decode times (ms); encoding -1 is the catalogue's, the others the generator's candidates in order:"
awk -F, '/_median/ && /Decode/ { printf "     %-24s %8.3f\n", $1, $4 }' "$work/decode.csv"

echo
echo "== Frame CPU time, present included (aims: today's 0.20/0.67 ms for the title, 0.25/0.88 ms for a page)"
awk -F, '/_median/ && !/PageTurn/ { printf "   %-36s %8.3f ms\n", $1, $4 }' "$work/frames.csv"

echo
echo "== Executable and resources (aims: at most 120 MB; generation at most 90 s on two cores)"
awk -v b="$(stat -c %s "$program")" 'BEGIN { printf "   executable: %d bytes (%.1f MB)\n", b, b / 1e6 }'
find "$generated/cg" -name '*.png' -printf '%s\n' | awk '{ s += $1 } END { printf "   pictures: %d files, %d bytes (%.1f MB)\n", NR, s, s / 1e6 }'
generator=$build_dir/resources/marrowick_generate
jobs=()
for mode in 0 1 2; do
  for state in 0 1; do
    for group in "0 13" "14 24" "25 35" "36 45" "46 57" "58 67"; do jobs+=("pictures $mode $state $group"); done
  done
done
jobs+=("sounds" "icon")
start=$(date +%s.%N)
printf '%s\n' "${jobs[@]}" | taskset -c 0,1 xargs -P 2 -L 1 "$generator" "$work/generated"
awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "   generation on two cores (taskset -c 0,1): %.1f s\n", e - s }'
if diff -r -q "$work/generated" "$generated" >/dev/null; then
  echo "   generated again: the same bytes (deterministic)"
else
  echo "   generated again: DIFFERENT bytes"
fi
rm -rf "$work/generated"

echo
echo "== Start-up, idle CPU and peak memory at 640x480: the player against the bare SDL loop,"
echo "   started alternately, median of $runs starts each (idle over 4 s; memory on the title"
echo "   screen, then on the first page of episode 0, against the bare loop after the same time)"
declare -A figures
for _ in $(seq "$runs"); do
  for who in player bare; do
    folder=$(mktemp -d "$work/$who-XXXXXX")
    write_options "$folder" 0 0 1000
    start_in "$folder" "$who"
    figures[$who-start]+="$(first_frame_ms "$folder") "
    sleep 1
    before=$(cpu_ns "$running_pid")
    sleep 4
    after=$(cpu_ns "$running_pid")
    figures[$who-idle]+="$(awk -v t=$((after - before)) 'BEGIN { printf "%.3f", t / 4e9 * 100 }') "
    figures[$who-hwm-title]+="$(status_kb "$running_pid" VmHWM) "
    if [ "$who" = player ]; then
      window=$(xdotool search --pid "$running_pid" | head -n1)
      xdotool mousemove --window "$window" 60 315 click --window "$window" 1  # episode 0's button
      sleep 1
    fi
    figures[$who-hwm]+="$(status_kb "$running_pid" VmHWM) "
    figures[$who-anon]+="$(status_kb "$running_pid" RssAnon) "
    figures[$who-file]+="$(status_kb "$running_pid" RssFile) "
    stop_running
  done
done
m() { printf '%s\n' ${figures[$1]} | median; }
ratio_line "start to first frame" "$(m player-start)" "$(m bare-start)" ms "1.15"
ratio_line "idle CPU, % of one core" "$(m player-idle)" "$(m bare-idle)" "%" "1.0"
ratio_line "VmHWM, title screen" "$(mb "$(m player-hwm-title)")" "$(mb "$(m bare-hwm-title)")" MB "1.5"
ratio_line "VmHWM, first page" "$(mb "$(m player-hwm)")" "$(mb "$(m bare-hwm)")" MB "1.5"
ratio_line "RssAnon, first page" "$(mb "$(m player-anon)")" "$(mb "$(m bare-anon)")" MB "-"
ratio_line "RssFile, first page" "$(mb "$(m player-file)")" "$(mb "$(m bare-file)")" MB "-"
for key in player-start bare-start player-idle bare-idle; do printf "   runs %-13s %s\n" "$key:" "${figures[$key]}"; done

echo
echo "== RssFile through a long reading at 640x480, automatic turning (aim: no growth with the pictures seen)"
folder=$(mktemp -d "$work/reading-XXXXXX")
write_options "$folder" 0 1 1  # automatic turning, a turn every 80 ms frame
start_in "$folder" player
window=$(xdotool search --pid "$running_pid" | head -n1)
# The centres of the six episode buttons on the title screen at 640x480.
episode_buttons=("60 315" "145 315" "232 315" "60 340" "145 340" "232 340")
play_episode() {  # episode
  # Its pages are its markers "SC", "C", "CG", "CGR" and "BK"; one turn a frame, three frames to
  # enter it, and some to spare.
  local pages x y
  pages=$(grep -oE '"(SC|C|CG|CGR|BK)"' "$source_dir/player/data/episode_$1.cpp" | wc -l)
  read -r x y <<<"${episode_buttons[$1]}"
  xdotool mousemove --window "$window" "$x" "$y" click --window "$window" 1
  sleep "$(awk -v p="$pages" 'BEGIN { print (p + 10) * 0.08 }')"
  xdotool key --window "$window" a  # back to the title screen
  sleep 0.5
}
memory() { echo "VmHWM $(mb "$(status_kb "$running_pid" VmHWM)") MB, RssAnon $(mb "$(status_kb "$running_pid" RssAnon)") MB, RssFile $(mb "$(status_kb "$running_pid" RssFile)") MB"; }
play_episode 2  # the longest
echo "   after episode 2, the longest: $(memory)"
for episode in 0 1 3 4 5; do play_episode "$episode"; done
echo "   after all six episodes:       $(memory)"
stop_running
