#!/usr/bin/env bash
# Whole-program figures under Xvfb with the software renderer, side by side with the trivial SDL
# program: time to the first presented frame, peak memory of the sandbox, and CPU while it rests.
# Usage: bench/whole_program.sh [build folder]   (default build/release; build it first:
#        scripts/setup release && cmake --build build/release --target trivial_sdl_window)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game="$build/src/app/playroom"
trivial="$build/bench/trivial_sdl_window"
runs=15

source bench/display.sh

# Median wall time of a command, in milliseconds.
median_ms() {
  local times=()
  for _ in $(seq $runs); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

trivial_ms=$(median_ms "$trivial" --software)
game_ms=$(median_ms "$game" --software --scene sandbox --frames 1)
echo "start to first presented frame: playroom ${game_ms} ms, trivial SDL program ${trivial_ms} ms" \
     "(ratio $(awk "BEGIN{printf \"%.2f\", $game_ms/$trivial_ms}"))"

peak_kb=$(/usr/bin/time -f %M "$game" --software --scene sandbox --frames 600 2>&1 >/dev/null | tail -1)
echo "peak RSS of the sandbox over 10 s: $((peak_kb / 1024)) MB"

# CPU while the sandbox rests: let its motions finish, then count CPU ticks over 10 s.
"$game" --software --scene sandbox >/dev/null 2>&1 &
pid=$!
sleep 12
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
before=$(ticks $pid)
sleep 10
after=$(ticks $pid)
kill $pid
hz=$(getconf CLK_TCK)
echo "CPU of the sandbox at rest: $(awk "BEGIN{printf \"%.2f\", 100 * ($after - $before) / ($hz * 10)}") % of a core"
