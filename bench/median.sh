# Sourced by the benchmarks: `median COMMAND...` runs the command "$runs" times, its output
# dropped, and prints the median wall time in seconds. A bench that must set something up again
# before each run defines the function `before_each_run`.
median() {
  local times=()
  for ((r = 0; r < runs; r++)); do
    if declare -F before_each_run >/dev/null; then before_each_run; fi
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)]/1e6}'
}
