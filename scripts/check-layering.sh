#!/usr/bin/env bash
# Checks that the source folders keep to their layers (scripts/layers.txt):
#  - a folder includes only its own headers and those of folders it links, directly
#    or through what those link, and never a header of an upper layer;
#  - a folder includes Qt only when it links Qt, directly or below;
#  - a folder includes nothing of tests/ and defines none of the test-only classes (the
#    test-only ways into the program, such as the probe that opens the planning writers,
#    stay out of the program's reach);
#  - every link of the table is used by an include of the folder;
#  - the table's links point to lower layers (or the same one) only;
#  - with --links (written by CMake at configure time): each target links exactly what
#    the table says, and the folders are added in the table's order, each with its row.
#
# Usage: check-layering.sh [--root DIR] [--table FILE] [--links FILE]
# Prints one line per violation and exits 1, or "layering: ok ..." and exits 0.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
table=""
links=""
while [ $# -gt 0 ]; do
  case "$1" in
    --root) root="$2"; shift 2 ;;
    --table) table="$2"; shift 2 ;;
    --links) links="$2"; shift 2 ;;
    *) echo "usage: $0 [--root DIR] [--table FILE] [--links FILE]" >&2; exit 2 ;;
  esac
done
table="${table:-${root}/scripts/layers.txt}"
if [ ! -f "${table}" ]; then
  echo "layering: no table ${table}" >&2
  exit 2
fi
if [ -n "${links}" ] && [ ! -f "${links}" ]; then
  echo "layering: no link record ${links} (configure the build first)" >&2
  exit 2
fi

folders=$(awk '!/^[[:space:]]*(#|$)/ { print $2 }' "${table}")
# Classes that only tests and benchmarks may define (friends of the program's classes).
test_only="PlanningWritesProbe"
# Attributes that may stand between the class key and the name ("[[...]]", "alignas(...)").
attributes='((\[\[[^]]*\]\]|alignas\([^)]*\))[[:space:]]*)*'

# One line per include: "folder<TAB>file:line<TAB>included header", quotes or angles kept.
includes() {
  local folder files nested
  for folder in ${folders}; do
    [ -d "${root}/${folder}" ] || continue
    # Subfolders that are folders of their own in the table are theirs, not this one's.
    nested=()
    for other in ${folders}; do
      case "${other}" in "${folder}"/*) nested+=(-path "${root}/${other}" -prune -o) ;; esac
    done
    files=$(find "${root}/${folder}" "${nested[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print | sort)
    [ -n "${files}" ] || continue
    # shellcheck disable=SC2086
    grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' ${files} /dev/null \
      | sed -E "s#^${root}/##; s#^([^:]+:[0-9]+):[[:space:]]*\#[[:space:]]*include[[:space:]]*([<\"][^>\"]*[>\"]).*#\1\t\2#" \
      | awk -v folder="${folder}" -F'\t' '{ print folder "\t" $1 "\t" $2 }'
    # A definition of a test-only class, as "folder<TAB>file:line<TAB>class <name>": the
    # class key, attributes, the name, "final", then a base clause, a body, a comment or the
    # line's end (a declaration ends in ";" and a friend declaration starts with "friend").
    # shellcheck disable=SC2086
    { grep -HnE "^[[:space:]]*(class|struct)[[:space:]]+${attributes}(${test_only// /|})([[:space:]]+final)?[[:space:]]*([:{].*|//.*)?$" ${files} /dev/null || true; } \
      | sed -E "s#^${root}/##; s#^([^:]+:[0-9]+):.*[[:space:]](${test_only// /|})([^A-Za-z0-9_].*)?\$#\1\tclass \2#" \
      | awk -v folder="${folder}" -F'\t' '{ print folder "\t" $1 "\t" $2 }'
  done
}

present=""
for folder in ${folders}; do
  if [ -d "${root}/${folder}" ]; then present="${present} ${folder}"; fi
done

includes | awk -F'\t' -v table="${table}" -v links="${links}" -v present="${present}" '
function fail(text) { print "layering: " text; failures++ }
function has(list, item,   n, i, parts) {
  n = split(list, parts, " ")
  for (i = 1; i <= n; i++) if (parts[i] == item) return 1
  return 0
}
function outside(name) {
  if (name ~ /^Qt[0-9]*::/) return "Qt"
  if (name == "ODBC::ODBC") return "ODBC"
  if (name == "Threads::Threads") return "Threads"
  if (name == "ZLIB::ZLIB") return "ZLIB"
  if (name == "PkgConfig::XCB") return "XCB"
  return ""
}
# The table folder an include path belongs to (the longest that is a prefix), or "".
function owner(path,   f, best) {
  best = ""
  for (f in layer)
    if (index(path, f "/") == 1 && length(f) > length(best)) best = f
  return best
}
BEGIN {
  while ((getline line < table) > 0) {
    if (line ~ /^[[:space:]]*(#|$)/) continue
    n = split(line, w, /[[:space:]]+/)
    if (w[1] == "") { for (i = 1; i < n; i++) w[i] = w[i + 1]; n-- }
    if (n < 4 || w[1] !~ /^[0-9]+$/) { fail("table line not understood: " line); continue }
    f = w[2]
    layer[f] = w[1] + 0; target[f] = w[3]; folderOf[w[3]] = f; order[++rows] = f
    direct[f] = ""
    for (i = 4; i <= n; i++) if (w[i] != "-") direct[f] = direct[f] " " w[i]
  }
  close(table)
  for (r = 1; r <= rows; r++) {
    f = order[r]
    n = split(direct[f], d, " ")
    for (i = 1; i <= n; i++) {
      if (d[i] == "Qt" || d[i] == "ODBC" || d[i] == "Threads" || d[i] == "ZLIB" || d[i] == "XCB") continue
      if (!(d[i] in layer)) fail(f ": links " d[i] ", which is no folder of the table")
      else if (d[i] == f) fail(f ": links itself")
      else if (layer[d[i]] > layer[f]) fail(f ": links " d[i] ", an upper layer")
    }
  }
  # Everything reachable through the links.
  for (f in layer) reach[f] = direct[f]
  do {
    grown = 0
    for (f in layer) {
      n = split(reach[f], d, " ")
      for (i = 1; i <= n; i++) {
        if (!(d[i] in layer)) continue
        m = split(direct[d[i]], e, " ")
        for (j = 1; j <= m; j++)
          if (!has(reach[f], e[j])) { reach[f] = reach[f] " " e[j]; grown = 1 }
      }
    }
  } while (grown)
}
{
  f = $1; where = $2; header = $3
  if (header ~ /^class /) { fail(where ": defines " substr(header, 7) ", a class of the tests"); next }
  count++
  if (header ~ /^</) {
    name = substr(header, 2, length(header) - 2)
    if (name ~ /^Q[A-Za-z]*($|\/)/) lib = "Qt"
    else if (name ~ /^(sql|sqlext|sqltypes|sqlucode)\.h$/) lib = "ODBC"
    else if (name == "zlib.h") lib = "ZLIB"
    else if (name ~ /^xcb\//) lib = "XCB"
    else next
    used[f, lib] = 1
    if (!has(reach[f], lib)) fail(where ": includes " header " but " f " does not link " lib)
    next
  }
  path = substr(header, 2, length(header) - 2)
  # A path relative to the including file ("../board/X.h") names the header it reaches.
  if (path ~ /^\.\.?\//) {
    path = resolve(where, path)
    if (path == "") { fail(where ": includes " header ", which lies outside the source tree"); next }
  }
  if (index(path, "tests/") == 1) { fail(where ": includes " path ", a header of the tests"); next }
  g = owner(path)
  if (g == "" || g == f) next
  used[f, g] = 1
  if (layer[g] > layer[f]) fail(where ": includes " path ", a header of the upper layer " g)
  else if (!has(reach[f], g)) fail(where ": includes " path " but " f " does not link " g)
}
END {
  for (r = 1; r <= rows; r++) {
    f = order[r]
    if (!has(present, f)) continue
    n = split(direct[f], d, " ")
    for (i = 1; i <= n; i++)
      if (d[i] != "Threads" && !((f, d[i]) in used))
        fail(f ": links " d[i] " but includes nothing of it")
  }
  if (links != "") {
    position = 0
    while ((getline line < links) > 0) {
      n = split(line, w, " ")
      if (w[1] == "dirs") {
        for (i = 2; i <= n; i++) added[w[i]] = i
        for (i = 2; i <= n; i++) {
          mine = 0
          for (r = 1; r <= rows; r++)
            if (order[r] == w[i] || index(order[r], w[i] "/") == 1) mine = 1
          if (!mine) fail("folder " w[i] " is built but has no row in the table")
        }
        continue
      }
      if (w[1] != "target") continue
      t = w[2]
      if (!(t in folderOf)) continue
      f = folderOf[t]; built[f] = 1
      actual = ""
      for (i = 3; i <= n; i++) {
        o = outside(w[i])
        if (o != "") actual = actual " " o
        else if (w[i] in folderOf) actual = actual " " folderOf[w[i]]
        else actual = actual " " w[i]
      }
      if (!same(actual, direct[f]))
        fail("CMake target " t " links" actual ", the table says" (direct[f] == "" ? " nothing" : direct[f]))
    }
    close(links)
    last = 0
    for (r = 1; r <= rows; r++) {
      f = order[r]; entry = ""
      for (a in added) if ((f == a || index(f, a "/") == 1) && length(a) > length(entry)) entry = a
      if (entry == "") continue
      if (added[entry] < last) fail(f ": added to the build out of the table order")
      last = added[entry]
      if (!built[f]) fail(f ": CMake has no target " target[f])
    }
  }
  if (failures) { print "layering: " failures " violation(s)"; exit 1 }
  print "layering: ok (" rows " folders, " count " includes)"
}
# The root-relative path of an include relative to the folder of file (where is "file:line"),
# or "" when it climbs above the root.
function resolve(where, path,   file, n, i, parts, depth, out, k) {
  file = where; sub(/:[0-9]+$/, "", file)
  n = split(file, parts, "/")
  depth = 0
  for (i = 1; i < n; i++) out[++depth] = parts[i]
  n = split(path, parts, "/")
  for (i = 1; i <= n; i++) {
    if (parts[i] == "." || parts[i] == "") continue
    if (parts[i] == "..") { if (depth == 0) return ""; depth--; continue }
    out[++depth] = parts[i]
  }
  path = ""
  for (k = 1; k <= depth; k++) path = path (k > 1 ? "/" : "") out[k]
  return path
}
function same(a, b,   n, i, x) {
  n = split(a, x, " "); for (i = 1; i <= n; i++) if (!has(b, x[i])) return 0
  n = split(b, x, " "); for (i = 1; i <= n; i++) if (!has(a, x[i])) return 0
  return 1
}
'
