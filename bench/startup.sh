#!/usr/bin/env bash
# Start to the first presented frame of the start-up scene beside the trivial SDL program, the two run in
# turn (trivial, game, trivial, game, …) so both see the same machine, under Xvfb at 1920 × 1080 with the
# software renderer: the medians, their ratio, and each program's spread. On a shared machine the trivial
# program alone spreads over tens of milliseconds from minute to minute, so a figure taken as a block of
# one program and then of the other says little; 31 turns each is about half a minute.
# Usage: bench/startup.sh [build folder] [turns]   (default build/default, 31)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
turns=${2:-31}
game="$build/src/app/playroom"
trivial="$build/bench/trivial_sdl_window"

source bench/display.sh

# Wall time of one run, in tenths of a millisecond; a pause first, so neither program pays for the one
# before it (the X server still tidying up its window).
tenths() {
  sleep 0.2
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 100000))
}

trivialTimes=() gameTimes=()
for _ in $(seq "$turns"); do
  trivialTimes+=("$(tenths "$trivial" --software)")
  gameTimes+=("$(tenths "$game" --software --frames 1)")
done

# "median min max" in milliseconds.
summary() { printf '%s\n' "$@" | sort -n | awk '{t[NR] = $1} END {printf "%.1f %.1f %.1f", t[int((NR + 1) / 2)] / 10, t[1] / 10, t[NR] / 10}'; }
read -r trivialMedian trivialMin trivialMax <<<"$(summary "${trivialTimes[@]}")"
read -r gameMedian gameMin gameMax <<<"$(summary "${gameTimes[@]}")"
echo "start-up scene, $turns turns each: playroom $gameMedian ms ($gameMin … $gameMax)," \
     "trivial SDL program $trivialMedian ms ($trivialMin … $trivialMax)," \
     "ratio $(awk "BEGIN{printf \"%.2f\", $gameMedian / $trivialMedian}")"
