#!/usr/bin/env bash
# The names check against small trees, each with one number written where a name belongs
# (or none): the check must name the file and line and fail, and pass the sound tree.
# Usage: check-names-test.sh <path of check-names.sh>
set -uo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT

# A tree with the view-mode header, a board file and a model file that may not see res/.
make_tree() {
  local dir="$1"
  mkdir -p "${dir}/model" "${dir}/board" "${dir}/res" "${dir}/tests/board" "${dir}/dialogs"
  {
    printf 'enum class ViewMode { OrdersByEngineer = 0 };\n'
    printf 'constexpr bool Known(int stored) { return stored >= 0 && stored < 7; }\n'
    printf 'inline bool First(int mode) { return mode == 0; }\n'
  } > "${dir}/model/ViewMode.h"
  printf 'inline constexpr int IDS_CHANGE_NOT_STORED = 59760;\n' > "${dir}/res/Resource.h"
  cat > "${dir}/board/Board.cpp" <<'CPP'
#include "res/Resource.h"
// Shows message 59760 when mode == 2 fails.
void Show(int mode, int timescale)
{
    if (mode == ViewMode::ActivitiesByEngineer && timescale == 5)
        ShowMessageId(IDS_CHANGE_NOT_STORED, "text 59760 when mode == 2");
    const int limit = 60000; /* not an id: 59760 */
}
CPP
  printf 'const unsigned int YesStringId = 59206;\n' > "${dir}/model/Values.cpp"
  printf 'constexpr int kCaptions[] = {59145, 59146};\n' > "${dir}/dialogs/CPageSetting.cpp"
}

failures=0
# expect <case> <expected exit code> <expected text>
expect() {
  local name="$1" code="$2" text="$3" output actual
  output="$(bash "${check}" --root "${work}/${name}" 2>&1)"
  actual=$?
  if [ "${actual}" -ne "${code}" ] || ! grep -qF -- "${text}" <<<"${output}"; then
    echo "FAIL ${name}: exit ${actual} (expected ${code}), expected text: ${text}"
    echo "${output}" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "ok   ${name}"
  fi
}

make_tree "${work}/sound"
expect sound 0 "names: ok"

make_tree "${work}/constant"
printf 'constexpr int kNotStored = 59760;\n' >> "${work}/constant/board/Board.cpp"
expect constant 1 "board/Board.cpp:9: id 59760 written as a number"

make_tree "${work}/define"
printf '#define ID_SOMETHING 32950\n' >> "${work}/define/board/Board.cpp"
expect define 1 "board/Board.cpp:9: id 32950 written as a number"

make_tree "${work}/enum"
printf 'enum : int {\n    kFind = 32898,\n};\n' > "${work}/enum/tests/board/Test.cpp"
expect enum 1 "tests/board/Test.cpp:2: id 32898 written as a number"

make_tree "${work}/call"
printf 'void F() { ShowMessageId(59760, 0, 0); }\n' >> "${work}/call/board/Board.cpp"
expect call 1 "board/Board.cpp:9: id 59760 written as a number"

make_tree "${work}/tablefile"
printf 'constexpr int kVersionText = 59247;\n' >> "${work}/tablefile/dialogs/CPageSetting.cpp"
expect tablefile 1 "dialogs/CPageSetting.cpp:2: id 59247 written as a number"

make_tree "${work}/equal"
printf 'bool F(int viewMode) { return viewMode == 2; }\n' >> "${work}/equal/board/Board.cpp"
expect equal 1 "board/Board.cpp:9: view mode compared with a number"

make_tree "${work}/member"
printf 'bool F() { return m_frame->m_viewMode != 0; }\n' >> "${work}/member/board/Board.cpp"
expect member 1 "board/Board.cpp:9: view mode compared with a number"

make_tree "${work}/relation"
printf 'bool F(const S &s) { return s.m_settings.vidt >= 4; }\n' >> "${work}/relation/board/Board.cpp"
expect relation 1 "board/Board.cpp:9: view mode compared with a number"

make_tree "${work}/reversed"
printf 'bool F() { return 6 == GetViewMode(); }\n' >> "${work}/reversed/board/Board.cpp"
expect reversed 1 "board/Board.cpp:9: view mode compared with a number"

make_tree "${work}/assertion"
printf 'TEST(T, U) { EXPECT_EQ(m_frame->m_viewMode, 6); }\n' >> "${work}/assertion/board/Board.cpp"
expect assertion 1 "board/Board.cpp:9: view mode compared with a number in a test assertion"

make_tree "${work}/caselabel"
printf 'int F(int viewMode)\n{\n    switch (viewMode) {\n    case ToStored(ViewMode::OrdersByEngineer): return 1;\n    case 2: return 2;\n    }\n    switch (viewMode) {\n    default: return 0;\n    }\n}\n' >> "${work}/caselabel/board/Board.cpp"
expect caselabel 1 "board/Board.cpp:13: view mode compared with a number in a case label"

make_tree "${work}/otherswitch"
printf 'int F(int kind, int viewMode)\n{\n    switch (viewMode) {\n    default: break;\n    }\n    switch (kind) {\n    case 2: return 2;\n    }\n    return 0;\n}\n' >> "${work}/otherswitch/board/Board.cpp"
expect otherswitch 0 "names: ok"

make_tree "${work}/modeconstant"
printf 'constexpr int ActivitiesByOrderMode = 6;\n' >> "${work}/modeconstant/board/Board.cpp"
expect modeconstant 1 "board/Board.cpp:9: view mode named by a constant of its own"

make_tree "${work}/loadermode"
mkdir -p "${work}/loadermode/db/planning"
printf 'bool F(int mode, int viewMode) { return mode == 30 || viewMode == 6; }\n' > "${work}/loadermode/db/planning/Load.cpp"
expect loadermode 1 "db/planning/Load.cpp:1: view mode compared with a number"

make_tree "${work}/loadermodeonly"
mkdir -p "${work}/loadermodeonly/db/planning"
printf 'bool F(int mode) { return mode == 30 || mode == 1; }\n' > "${work}/loadermodeonly/db/planning/Load.cpp"
expect loadermodeonly 0 "names: ok"

make_tree "${work}/assigned"
printf 'void F() { m_frame->m_viewMode = 2; }\n' >> "${work}/assigned/board/Board.cpp"
expect assigned 1 "board/Board.cpp:9: view mode assigned a number"

make_tree "${work}/assignedmode"
printf 'void F() { for (int mode = 0; mode < 7; ++mode) Show(mode, 0); }\n' >> "${work}/assignedmode/board/Board.cpp"
expect assignedmode 1 "board/Board.cpp:9: view mode assigned a number"

make_tree "${work}/passed"
printf 'void F() { Mode(2); }\n' >> "${work}/passed/board/Board.cpp"
expect passed 1 "board/Board.cpp:9: view mode passed as a number"

make_tree "${work}/command"
printf 'void F(CMainFrame &frame) { frame.RunViewModeCommand(0); }\n' >> "${work}/command/board/Board.cpp"
expect command 1 "board/Board.cpp:9: view mode passed as a number"

make_tree "${work}/cast"
printf 'ViewMode F() { return static_cast<ViewMode>(3); }\n' >> "${work}/cast/board/Board.cpp"
expect cast 1 "board/Board.cpp:9: view mode passed as a number"

# Stored numbers and other modes stay numbers: the settings, a stored value asked about,
# a dialog's own mode, a loader's mode.
make_tree "${work}/storednumbers"
printf 'void F(S &s) { s.vidt = ToStored(ViewMode::OrdersByEngineer); m_mode = 0; SetTimescaleMode(2); }\n' >> "${work}/storednumbers/board/Board.cpp"
printf 'bool G() { return IsViewMode(7) || !ViewModeFromStored(9); }\n' >> "${work}/storednumbers/board/Board.cpp"
mkdir -p "${work}/storednumbers/db/planning"
printf 'void F() { int mode = 30; Load(mode); }\n' > "${work}/storednumbers/db/planning/Load.cpp"
expect storednumbers 0 "names: ok"

make_tree "${work}/lower"
printf 'bool F(int mode) { return mode == 3; }\n' >> "${work}/lower/model/Values.cpp"
expect lower 1 "model/Values.cpp:2: view mode compared with a number"

if [ "${failures}" -ne 0 ]; then
  echo "${failures} case(s) failed"
  exit 1
fi
echo "all cases passed"
