# Sourced by the scripts that run long steps: `timed LABEL COMMAND...` runs the command and prints, on
# stderr, how long it took: wall seconds and the CPU seconds (user + system) of everything it ran.
children_cpu() {  # user + system seconds of this shell's finished children so far, into $cpu
  local file
  file=$(mktemp)
  times >"$file"  # in this shell: a subshell would not count our children
  cpu=$(awk 'END { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$file")
  rm -f "$file"
}
timed() {
  local label=$1 start=$SECONDS before
  shift
  children_cpu
  before=$cpu
  "$@"
  children_cpu
  echo "time: $label: $((SECONDS - start)) s wall, $((cpu - before)) s CPU" >&2
}
