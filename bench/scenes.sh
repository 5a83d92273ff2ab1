#!/usr/bin/env bash
# The whole game's figures, scene by scene, in one run beside the trivial SDL program, under Xvfb at
# 1920 × 1080 with the software renderer:
#   - start to the first presented frame of the real start-up scene (median of 11 runs each);
#   - per scene, fullscreen, untouched: peak RSS 6 s in, RSS and CPU at rest from 6 s to 12 s (a level
#     shows its guide then, so scene 7's row is "a level showing its guide");
#   - per mini-game, fullscreen: CPU while the robot plays it (one autoplay lap);
#   - windowed autoplay: peak RSS after the first lap and after the second;
#   - where the memory of scene 7 goes, from /proc/PID/smaps_rollup and the mappings of the libraries.
# Usage: bench/scenes.sh [build folder] [scenes…]   (default build/default, scenes 0 … 13; a scene without
#        a game shows the "Coming soon!" placeholder). LAPS=0 skips the autoplay laps (they take minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
shift || true
scenes=("$@")
[ ${#scenes[@]} -eq 0 ] && scenes=($(seq 0 13))
game="$build/src/app/playroom"
trivial="$build/bench/trivial_sdl_window"
laps=${LAPS:-2}
hz=$(getconf CLK_TCK)

source bench/display.sh

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
status_mb() { awk -v key="$2:" '$1 == key {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
percent() { awk "BEGIN{printf \"%.1f\", 100 * ($2 - $1) / ($hz * $3)}"; }

median_ms() {
  local times=()
  for _ in $(seq 11); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 6p
}

# Prints "peak6s rest_rss rest_cpu" of a running process: peak RSS 6 s in, then RSS and CPU over 6 s more.
at_rest() {
  local pid=$1
  sleep 6
  local peak before after
  peak=$(status_mb "$pid" VmHWM)
  before=$(ticks "$pid")
  sleep 6
  after=$(ticks "$pid")
  echo "$peak $(status_mb "$pid" VmRSS) $(percent "$before" "$after" 6)"
}

echo "== start to the first presented frame (median of 11)"
trivial_ms=$(median_ms "$trivial" --software)
game_ms=$(median_ms "$game" --software --frames 1)
echo "start-up scene: playroom ${game_ms} ms, trivial SDL program ${trivial_ms} ms" \
     "(ratio $(awk "BEGIN{printf \"%.2f\", $game_ms/$trivial_ms}"))"

echo "== per scene, fullscreen 1920x1080, untouched (MB, % of a core)"
printf '%-10s %8s %8s %8s\n' scene peak6s restRSS restCPU
"$trivial" --software --seconds 13 >/dev/null 2>&1 &
pid=$!
printf '%-10s %8s %8s %8s\n' trivial $(at_rest $pid)
wait $pid || true
for scene in "${scenes[@]}"; do
  "$game" --software --fullscreen --scene "$scene" >/dev/null 2>&1 &
  pid=$!
  printf '%-10s %8s %8s %8s\n' "$scene" $(at_rest $pid)
  if [ "$scene" = 7 ]; then
    # Where scene 7's memory goes: anonymous (heap, decoded pictures and sound) against file-backed
    # (libraries, fonts), and the libraries' own share.
    echo "-- scene 7 smaps_rollup (kB)"
    grep -E '^(Rss|Anonymous|Shared_Clean|Private_Clean|Private_Dirty)' "/proc/$pid/smaps_rollup"
    echo "-- scene 7 RSS by mapping, largest 8 (kB)"
    awk '/^[0-9a-f]+-[0-9a-f]+ /{name = ($6 == "" ? "[anon]" : $6)} /^Rss:/{rss[name] += $2}
         END{for (n in rss) print rss[n], n}' "/proc/$pid/smaps" | sort -rn | head -8
  fi
  kill $pid
  wait $pid 2>/dev/null || true
done

[ "$laps" -gt 0 ] || exit 0

# One game per JSON line; the CPU between two lines is that game's (from the menu to its last panel).
play_lap() {
  local out=$1
  shift
  # One game more than the laps: the process is still there to be read when the last lap's line comes.
  "$game" --software --autoplay --games $((16 * laps + 1)) "$@" >"$out" 2>/dev/null &
  local pid=$! lines=0 last
  last=$(ticks $pid)
  local start=$SECONDS lastTime=$SECONDS
  while kill -0 $pid 2>/dev/null; do
    sleep 0.5
    local now
    now=$(wc -l <"$out")
    if [ "$now" -gt "$lines" ]; then
      local t
      t=$(ticks $pid 2>/dev/null) || break
      local game_line
      game_line=$(sed -n "${now}p" "$out")
      echo "$game_line CPU $(percent "$last" "$t" $((SECONDS - lastTime > 0 ? SECONDS - lastTime : 1)))%" \
           "peakRSS $(status_mb $pid VmHWM) MB" >>"$out.cpu"
      last=$t
      lastTime=$SECONDS
      lines=$now
      if [ $((now % 16)) -eq 0 ]; then
        echo "lap $((now / 16)) done after $((SECONDS - start)) s: peak RSS $(status_mb $pid VmHWM) MB," \
             "RSS $(status_mb $pid VmRSS) MB" >>"$out.laps"
      fi
      if [ "$now" -ge $((16 * laps)) ]; then
        kill $pid
        wait $pid 2>/dev/null || true
        break
      fi
    fi
  done
}

echo "== autoplay: $laps lap(s) windowed and one fullscreen, at the same time"
work=$(mktemp -d)
laps_full=$laps
play_lap "$work/windowed" &
windowed=$!
laps=1 play_lap "$work/fullscreen" --fullscreen
wait $windowed
laps=$laps_full
echo "-- windowed laps"
cat "$work/windowed.laps"
echo "-- fullscreen, CPU while the robot plays each game (skipped games are menu time)"
sed -E 's/.*"scene":([0-9]+).*"skipped":(true|false).*"variant":"([^"]*)".* CPU ([0-9.]+%).*/\1 \3 skipped=\2 \4/' \
  "$work/fullscreen.cpu"
rm -rf "$work"
