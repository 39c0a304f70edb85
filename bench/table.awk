# Prints the table of bench/run.sh from three files: the benchmarks' names in
# their order, their CSV output, and the program starts (name, microseconds,
# peak kB). Needs -v cores, repetitions and starts.
BEGIN { FS = "," }

function timeText(ns) {
  if (ns == "") return "-"
  if (ns < 1e3) return sprintf("%.3g ns", ns)
  if (ns < 1e6) return sprintf("%.3g us", ns / 1e3)
  if (ns < 1e9) return sprintf("%.3g ms", ns / 1e6)
  return sprintf("%.3g s", ns / 1e9)
}

function ratio(a, b) { return (a == "" || b == "" || b == 0) ? "-" : sprintf("%.2f", a / b) }

function least(old, new) { return (old == "" || new < old) ? new : old }

function row(label, tolvanix, muparser, native, floor, r1, r2, r3) {
  printf "%-40s %10s %10s %10s %10s %13s %15s %13s\n", label, tolvanix, muparser, native, floor, r1, r2, r3
}

# "case/subject/variant" gives the label "case subject" and leaves the variant in `variant`.
function labelOf(name,    parts, part, label) {
  parts = split(name, part, "/")
  variant = part[parts]
  label = substr(name, 1, length(name) - length(variant) - 1)
  sub("/", " ", label)
  return label
}

FILENAME == ARGV[1] {
  label = labelOf($0)
  if (!(label in seen)) { seen[label] = 1; order[++cases] = label }
  next
}

FILENAME == ARGV[2] && FNR > 1 {
  name = $1
  gsub(/"/, "", name)
  if (name ~ /_(mean|median|stddev|cv)$/) next
  sub(/_min$/, "", name)
  label = labelOf(name)
  if ($9 == "true") {
    message = $10
    for (i = 11; i <= NF; i++) message = message "," $i
    gsub(/"/, "", message)
    error[label] = message
    next
  }
  scale = $5 == "ns" ? 1 : $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : 1e9
  time[label, variant] = $4 * scale
}

FILENAME == ARGV[3] {
  start[$1] = least(start[$1], $2 * 1e3)
  memory[$1] = least(memory[$1], $3)
}

END {
  printf "Tolvanix benchmarks on %d cores; times are the least of %d runs, of %d for the program\n\n", cores, repetitions, starts
  row("case", "Tolvanix", "muparser", "native", "floor", "engine/native", "engine/muparser", "program/floor")
  for (c = 1; c <= cases; c++) {
    label = order[c]
    if (label in error) { printf "%-40s values disagree: %s\n", label, error[label]; continue }
    e = time[label, "engine"]; m = time[label, "muparser"]; n = time[label, "native"]; f = time[label, "floor"]
    row(label, timeText(e), timeText(m), timeText(n), timeText(f), ratio(e, n), ratio(e, m), ratio(e, f))
  }
  if (!("program" in start)) { print "program start: not measured, build/tolvanix is not built"; exit }
  row("program start until the window shows", timeText(start["program"]), "-", "-",
      timeText(start["floor"]), "-", "-", ratio(start["program"], start["floor"]))
  row("program peak memory", sprintf("%.1f MB", memory["program"] / 1024), "-", "-",
      sprintf("%.1f MB", memory["floor"] / 1024), "-", "-", ratio(memory["program"], memory["floor"]))
}
