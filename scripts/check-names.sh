#!/usr/bin/env bash
# Checks that ids are named, not written as numbers:
#  - ids: a string or command id (32768-32999, 57344-57999, 59000-59999, 63000-63100) is
#    written only in res/; elsewhere the code names it (res/Resource.h). Folders that cannot
#    include res/ (the layers below it and their tests) are not read. The files listed in
#    tables.txt below still hold tables of literal caption ids (field captions, formats);
#    in them only a named constant with an id value is reported.
# Comments and string literals are not read.
#
# Usage: check-names.sh [--root DIR]
# Prints one line per finding and exits 1, or "names: ok ..." and exits 0.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
while [ $# -gt 0 ]; do
  case "$1" in
    --root) root="$2"; shift 2 ;;
    *) echo "usage: $0 [--root DIR]" >&2; exit 2 ;;
  esac
done
cd "${root}"

# Folders whose code cannot include res/ (below it in scripts/layers.txt), with their tests
# and benchmarks.
below_res="platform model db erp simulators"
# Files that still hold tables of literal caption ids; their named constants are read.
id_tables="board/CToolTipFormatter.cpp dialogs/CCustomTimescaleDlg.cpp dialogs/CPageFlashingBackGround.cpp
dialogs/CPageOrder.cpp dialogs/CPagePlan.cpp dialogs/CPageSetting.cpp dialogs/CToolTipFieldsDlg.cpp
dialogs/GridCellEditors.cpp queue/CListCtrlView.cpp queue/CSortUnassignedDlg.cpp
queue/filters/FilterAttributes.cpp tests/dialogs/CustomTimescaleDlgTest.cpp"

prune=(-path ./build -prune -o -path './build-*' -prune -o -path ./res -prune -o -path ./.git -prune -o)
files=$(find . "${prune[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print | sed 's#^\./##' | sort)
if [ -z "${files}" ]; then
  echo "names: no sources under ${root}" >&2
  exit 2
fi

# shellcheck disable=SC2086
awk -v below="${below_res}" -v tables="${id_tables}" '
function fail(text) { print "names: " FILENAME ":" FNR ": " text; failures++ }
function isId(v) {
  return (v >= 32768 && v <= 32999) || (v >= 57344 && v <= 57999) || (v >= 59000 && v <= 59999) ||
         (v >= 63000 && v <= 63100)
}
BEGIN {
  n = split(below, b, " "); for (i = 1; i <= n; i++) lower[b[i]] = 1
  n = split(tables, t, /[ \n]+/); for (i = 1; i <= n; i++) if (t[i] != "") { table[t[i]] = 1; tableCount++ }
}
FNR == 1 {
  inBlock = 0
  split(FILENAME, parts, "/")
  top = parts[1]; second = parts[2]
  readIds = !((top in lower) || ((top == "tests" || top == "bench") && (second in lower)))
  onlyNamed = (FILENAME in table)
}
{
  # The line without comments and string or character literals.
  line = $0; code = ""; i = 1; len = length(line)
  while (i <= len) {
    c = substr(line, i, 1); d = substr(line, i, 2)
    if (inBlock) { if (d == "*/") { inBlock = 0; i += 2 } else i++; continue }
    if (d == "/*") { inBlock = 1; i += 2; continue }
    if (d == "//") break
    if (c == "\"" || c == "\047") {
      q = c; i++
      while (i <= len) { e = substr(line, i, 1); if (e == "\\") { i += 2; continue } if (e == q) break; i++ }
      i++; code = code " 0 "; continue
    }
    code = code c; i++
  }
  if (code ~ /^[[:space:]]*#[[:space:]]*include/) next
  checked++

  if (readIds) {
    # A named constant: constexpr, const, #define, or an enum member alone on its line.
    named = (code ~ /(constexpr|const|#[[:space:]]*define|enum)/ ||
             code ~ /^[[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*=[[:space:]]*[0-9]+[[:space:]]*,?[[:space:]]*$/)
    scalar = (code !~ /\[[^]]*\][[:space:]]*=/)
    if (!onlyNamed || (named && scalar)) {
      rest = code
      while (match(rest, /[A-Za-z_0-9.]+/)) {
        token = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
        if (token ~ /^[0-9]+$/ && isId(token + 0))
          fail("id " token " written as a number (name it in res/Resource.h)")
      }
    }
  }
}
END {
  if (failures) { print "names: " failures " finding(s)"; exit 1 }
  print "names: ok (" checked " lines; caption-id tables still literal in " tableCount " files)"
}
' ${files}
