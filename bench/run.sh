#!/usr/bin/env bash
# Builds what the benchmarks need and prints every figure, each with its aim:
#   - CPU time of a title-screen frame, a page frame and a page-turn frame, present included,
#     at 640x480, 960x720 and 1280x960 (bench_player_frames, median of 9 repetitions);
#   - start to the first frame presented, from the program's "Log.txt" (median of 11 starts);
#   - CPU used while the program sits on the title screen, over 10 s;
#   - peak memory (VmHWM) after the longest episode, and after all six, with automatic turning.
# Everything runs on an Xvfb of its own with SDL's x11 driver; sound on SDL's dummy driver.
#
# Environment: BENCH_BUILD_DIR (default: build-bench/ in the repository),
# MARROWICK_RESOURCE_DIR (generated resources of another tree; by default those ./build.sh makes in
# build-resources/, if present).
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BENCH_BUILD_DIR:-$source_dir/build-bench}
resources=${MARROWICK_RESOURCE_DIR:-}
if [ -z "$resources" ] && [ -d "$source_dir/build-resources/resources/generated/cg" ]; then
  resources=$source_dir/build-resources/resources/generated
fi

echo "== Building (Release) in $build_dir${resources:+, resources from $resources}"
configure=(-DCMAKE_BUILD_TYPE=Release -DMARROWICK_BENCH=ON)
[ -n "$resources" ] && configure+=("-DMARROWICK_RESOURCE_DIR=$resources")
cmake -S "$source_dir" -B "$build_dir" -G Ninja "${configure[@]}" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target marrowick bench_player_frames >/dev/null
program=$build_dir/marrowick

work=$(mktemp -d /tmp/marrowick-bench-XXXXXX)
xvfb_pid=
player_pid=
finish() {
  [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# A private X server; -displayfd writes its display number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Writes Option.Dat: window-size mode, then automatic turning and its interval.
write_options() {  # folder size-mode auto-turn interval
  python3 -c 'import struct, sys; open(sys.argv[1] + "/Option.Dat", "wb").write(struct.pack("<9i", int(sys.argv[2]), 0, 0, 0, 0, 0, 0, int(sys.argv[3]), int(sys.argv[4])))' "$@"
}

# Starts the program in a fresh folder of its own; waits for its first presented frame.
start_player() {  # folder
  local folder=$1
  (cd "$folder" && XDG_RUNTIME_DIR=$folder exec "$program" >output 2>&1) &
  player_pid=$!
  for _ in $(seq 200); do
    grep -q "First frame presented" "$folder/Log.txt" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "the program presented no frame; its log:" >&2
  cat "$folder/Log.txt" >&2 || true
  return 1
}

stop_player() {
  kill "$player_pid" 2>/dev/null || true  # the layer turns SIGTERM into a quit: a normal end
  wait "$player_pid" 2>/dev/null || true
  player_pid=
}

# utime + stime of the whole process, in clock ticks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }

echo
echo "== Frame CPU time, present included (video driver x11 on Xvfb; aims: title and page frame"
echo "   under 1 ms at 640x480 and 3 ms at 1280x960, page turn under 5 ms and 12 ms)"
"$build_dir/bench/bench_player_frames" --benchmark_report_aggregates_only=true \
  --benchmark_format=console 2>/dev/null | awk '/_median/ { printf "   %-36s %8s %s  %s\n", $1, $4, $5, $7 }'

echo
echo "== Start to the first frame presented (aim: under 150 ms at 640x480), median of 11 starts"
for mode in 0 1 2; do
  times=()
  for _ in $(seq 11); do
    folder=$(mktemp -d "$work/start-XXXXXX")
    write_options "$folder" "$mode" 0 1000
    start_player "$folder"
    times+=("$(sed -n 's/.*First frame presented \(-\?[0-9]*\) ms.*/\1/p' "$folder/Log.txt")")
    stop_player
  done
  printf "   size mode %d: %s ms (runs: %s)\n" "$mode" "$(printf '%s\n' "${times[@]}" | median)" "${times[*]}"
done

echo
echo "== CPU while idle on the title screen at 640x480, over 10 s (aim: under 1% of one core)"
folder=$(mktemp -d "$work/idle-XXXXXX")
start_player "$folder"
sleep 2  # the title music loaded and playing
before=$(cpu_ticks "$player_pid")
sleep 10
after=$(cpu_ticks "$player_pid")
ticks_per_second=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$ticks_per_second" 'BEGIN {
  printf "   %.2f%% of one core%s\n", t * 100 / hz / 10, t == 0 ? " (no frame ran: was the window without input focus?)" : "" }'
stop_player

echo
echo "== Peak memory (VmHWM) at 640x480 with automatic turning (aim: under 40 MB after a whole episode)"
folder=$(mktemp -d "$work/memory-XXXXXX")
write_options "$folder" 0 1 1  # automatic turning, a turn every 80 ms frame
start_player "$folder"
window=$(xdotool search --pid "$player_pid" | head -n1)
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
peak() { awk '/VmHWM/ { printf "%.1f MB (%s kB)", $2 / 1024, $2 }' "/proc/$player_pid/status"; }
play_episode 2  # the longest
echo "   after episode 2, the longest: $(peak)"
for episode in 0 1 3 4 5; do play_episode "$episode"; done
echo "   after all six episodes:       $(peak)"
stop_player
