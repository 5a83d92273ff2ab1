# shellcheck shell=bash
# Sourced by the whole-program benchmarks: a display (Xvfb at 1920 × 1080 on :97 when there is none,
# stopped when the benchmark ends) and no sound device.
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :97 -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  export DISPLAY=:97
  sleep 1
fi
export SDL_AUDIODRIVER=dummy
