#!/usr/bin/env bash
# Checks that ids and view modes are named, not written as numbers:
#  - ids: a string or command id (32768-32999, 57344-57999, 59000-59999, 63000-63100) is
#    written only in res/; elsewhere the code names it (res/Resource.h). Folders that cannot
#    include res/ (the layers below it and their tests) are not read. The files listed in
#    tables.txt below still hold tables of literal caption ids (field captions, formats);
#    in them only a named constant with an id value is reported.
#  - view modes: a view mode is compared by name (model/ViewMode.h), never with a bare
#    number: no "mode == 2", "viewMode != 0", "vidt >= 4", "6 == mode", "case 3:" in a switch
#    on a mode, "EXPECT_EQ(m_viewMode, 6)" outside that header;
#    nor assigned or passed as a number: no "m_viewMode = 2", "Mode(2)", "RunViewModeCommand(0)",
#    "static_cast<ViewMode>(3)" (the settings' vidt and the clipboard's wire format convert
#    with ToStored and ViewModeFromStored);
#    and no constant of its own names a mode ("constexpr int ActivitiesByOrderMode = 6").
#    A view mode is an expression ending in mode, vidt, fromMode, a name ending in viewMode
#    or ViewMode, or a call of ViewMode(), CurrentViewMode(), GetCurrentViewMode() or
#    GetViewMode(); in db/ the name mode alone is a loader's mode, not a view mode. A call
#    that takes a view mode is one of Mode, SetMode, SetupMode, RefillForMode,
#    RunViewModeCommand or a name ending in ViewMode (IsViewMode asks of a stored number).
#    platform/ lies below model/ and is not read for view modes.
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
# The one place a view mode is a number.
view_mode_home="model/ViewMode.h"

prune=(-path ./build -prune -o -path './build-*' -prune -o -path ./res -prune -o -path ./.git -prune -o)
files=$(find . "${prune[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print | sed 's#^\./##' | sort)
if [ -z "${files}" ]; then
  echo "names: no sources under ${root}" >&2
  exit 2
fi

# shellcheck disable=SC2086
awk -v below="${below_res}" -v tables="${id_tables}" -v home="${view_mode_home}" '
function fail(text) { print "names: " FILENAME ":" FNR ": " text; failures++ }
function isId(v) {
  return (v >= 32768 && v <= 32999) || (v >= 57344 && v <= 57999) || (v >= 59000 && v <= 59999) ||
         (v >= 63000 && v <= 63100)
}
BEGIN {
  n = split(below, b, " "); for (i = 1; i <= n; i++) lower[b[i]] = 1
  n = split(tables, t, /[ \n]+/); for (i = 1; i <= n; i++) if (t[i] != "") { table[t[i]] = 1; tableCount++ }
  prefix = "([A-Za-z_][A-Za-z_0-9]*(\\(\\))?(\\.|->))*"
  named = "([A-Za-z_0-9]*[vV]iewMode|vidt|fromMode|ViewMode\\(\\)|CurrentViewMode\\(\\)|GetCurrentViewMode\\(\\)|GetViewMode\\(\\))"
  cmp = "[[:space:]]*(==|!=|<=|>=|<|>)[[:space:]]*"
  after = "[[:space:]]*(==|!=|<=|>=|<|>)[[:space:]]*[0-9]+([^A-Za-z_0-9.]|$)"
  before = "(^|[^A-Za-z_0-9.>-])[0-9]+" cmp
  namedAfter = "(^|[^A-Za-z_0-9.>])" prefix named after
  namedBefore = before prefix named "([^A-Za-z_0-9(]|$)"
  modeAfter = "(^|[^A-Za-z_0-9.>])" prefix "mode" after
  modeBefore = before prefix "mode([^A-Za-z_0-9(]|$)"
  assertNamedAfter = "(EXPECT|ASSERT)_(EQ|NE)[[:space:]]*\\([[:space:]]*" prefix named "[[:space:]]*,[[:space:]]*[0-9]+[[:space:]]*\\)"
  assertNamedBefore = "(EXPECT|ASSERT)_(EQ|NE)[[:space:]]*\\([[:space:]]*[0-9]+[[:space:]]*,[[:space:]]*" prefix named "[[:space:]]*\\)"
  assertModeAfter = "(EXPECT|ASSERT)_(EQ|NE)[[:space:]]*\\([[:space:]]*" prefix "mode[[:space:]]*,[[:space:]]*[0-9]+[[:space:]]*\\)"
  assertModeBefore = "(EXPECT|ASSERT)_(EQ|NE)[[:space:]]*\\([[:space:]]*[0-9]+[[:space:]]*,[[:space:]]*" prefix "mode[[:space:]]*\\)"
  # An assignment (not a comparison) of a bare number to a view mode; vidt is stored and
  # is read by the comparison patterns only.
  assignNamed = "(^|[^A-Za-z_0-9.>])" prefix "([A-Za-z_0-9]*[vV]iewMode|fromMode)[[:space:]]*=[[:space:]]*-?[0-9]+([^A-Za-z_0-9.]|$)"
  assignMode = "(^|[^A-Za-z_0-9.>])" prefix "mode[[:space:]]*=[[:space:]]*-?[0-9]+([^A-Za-z_0-9.]|$)"
  passed = "(^|[^A-Za-z_0-9])(Mode|SetMode|SetupMode|RefillForMode|RunViewModeCommand|[A-Za-z_0-9]*ViewMode)[[:space:]]*\\([[:space:]]*-?[0-9]+[[:space:]]*\\)"
  castMode = "static_cast[[:space:]]*<[[:space:]]*ViewMode[[:space:]]*>[[:space:]]*\\([[:space:]]*-?[0-9]+[[:space:]]*\\)"
  modeSwitch = "(^|[^A-Za-z_0-9.>])switch[[:space:]]*\\([[:space:]]*" prefix "(" named "|mode)[[:space:]]*\\)"
  modeConstant = "(constexpr|const|#[[:space:]]*define|enum|^[[:space:]]*)[^;]*(^|[^A-Za-z_0-9])(k|m_)?(OrdersBy|ActivitiesBy|PlannedBy|PlannedActivitiesBy)(Engineer|Configuration|Object|Order)[A-Za-z_0-9]*[[:space:]]*=[[:space:]]*[0-9]"
}
FNR == 1 {
  inBlock = 0; depth = 0; switches = 0
  split(FILENAME, parts, "/")
  top = parts[1]; second = parts[2]
  readIds = !((top in lower) || ((top == "tests" || top == "bench") && (second in lower)))
  onlyNamed = (FILENAME in table)
  readModes = (FILENAME != home && top != "platform" && !(top == "tests" && second == "platform"))
  modeIsViewMode = !(top == "db" || (top == "tests" && second == "db"))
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
      i++; code = code " \"\" "; continue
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
  if (readModes && (code ~ namedAfter || code ~ namedBefore || (modeIsViewMode && (code ~ modeAfter || code ~ modeBefore))))
    fail("view mode compared with a number (use ViewMode or its predicates, model/ViewMode.h)")
  else if (readModes && (code ~ assertNamedAfter || code ~ assertNamedBefore ||
                         (modeIsViewMode && (code ~ assertModeAfter || code ~ assertModeBefore))))
    fail("view mode compared with a number in a test assertion (use ViewMode, model/ViewMode.h)")
  if (readModes && (code ~ assignNamed || (modeIsViewMode && code ~ assignMode)))
    fail("view mode assigned a number (use ViewMode, model/ViewMode.h)")
  storedAsked = code; gsub(/IsViewMode[[:space:]]*\(/, "(", storedAsked)
  if (readModes && (storedAsked ~ passed || code ~ castMode))
    fail("view mode passed as a number (use ViewMode, model/ViewMode.h)")
  if (readModes && code ~ modeConstant)
    fail("view mode named by a constant of its own (use ViewMode, model/ViewMode.h)")
  # The case labels of a switch on a view mode, up to the closing brace of the switch.
  if (readModes && code ~ modeSwitch && (modeIsViewMode || code !~ ("switch[[:space:]]*\\([[:space:]]*" prefix "mode[[:space:]]*\\)")))
    switchDepth[++switches] = depth
  if (switches && code ~ /(^|[^A-Za-z_0-9])case[[:space:]]+[0-9]+[[:space:]]*:/)
    fail("view mode compared with a number in a case label (use ToStored(ViewMode::...), model/ViewMode.h)")
  opened = gsub(/[{]/, "{", code); closed = gsub(/[}]/, "}", code)
  depth += opened - closed
  while (switches && depth <= switchDepth[switches] && (opened || closed)) switches--
}
END {
  if (failures) { print "names: " failures " finding(s)"; exit 1 }
  print "names: ok (" checked " lines; caption-id tables still literal in " tableCount " files)"
}
' ${files}
