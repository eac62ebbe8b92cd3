#!/usr/bin/env bash
# The layering check against small trees, each with one fault (or none): the check must
# name the fault and fail, and pass the sound tree.
# Usage: check-layering-test.sh <path of check-layering.sh>
set -uo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT

# A tree: "low" at the bottom, "mid" and "side" above it, "top" above those.
#   low  -          mid  -> low       side -> low       top -> mid
make_tree() {
  local dir="$1"
  mkdir -p "${dir}/scripts" "${dir}/low" "${dir}/mid" "${dir}/side" "${dir}/top"
  cat > "${dir}/scripts/layers.txt" <<'TABLE'
# layer folder target links
1 low  low  -
2 mid  mid  low
2 side side low Qt
3 top  top  mid
TABLE
  printf '#pragma once\n#include <string>\n' > "${dir}/low/Low.h"
  printf '#include "mid/Mid.h"\n#include "low/Low.h"\n' > "${dir}/mid/Mid.cpp"
  printf '#pragma once\n#include "low/Low.h"\n' > "${dir}/mid/Mid.h"
  printf '#include "low/Low.h"\n#include <QString>\n' > "${dir}/side/Side.cpp"
  printf '#include "mid/Mid.h"\n#include "low/Low.h"\n' > "${dir}/top/Top.cpp"
  printf 'dirs low mid side top\ntarget low \ntarget mid low\ntarget side low Qt6::Widgets\ntarget top mid\n' \
    > "${dir}/links.txt"
}

failures=0
# expect <case> <expected exit code> <expected text> : runs the check on the case's tree.
expect() {
  local name="$1" code="$2" text="$3" output actual
  output="$(bash "${check}" --root "${work}/${name}" --links "${work}/${name}/links.txt" 2>&1)"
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
expect sound 0 "layering: ok (4 folders"

make_tree "${work}/upper"
printf '#include "top/Top.h"\n' >> "${work}/upper/mid/Mid.cpp"
expect upper 1 "mid/Mid.cpp:3: includes top/Top.h, a header of the upper layer top"

make_tree "${work}/unlinked"
printf '#include "side/Side.h"\n' >> "${work}/unlinked/mid/Mid.cpp"
expect unlinked 1 "mid/Mid.cpp:3: includes side/Side.h but mid does not link side"

make_tree "${work}/through"
printf '#include "low/Low.h"\n' > "${work}/through/top/Top.cpp"
printf '#include "mid/Mid.h"\n' >> "${work}/through/top/Top.cpp"
expect through 0 "layering: ok"

make_tree "${work}/tests"
printf '#include "tests/support/Probe.h"\n' >> "${work}/tests/mid/Mid.cpp"
expect tests 1 "mid/Mid.cpp:3: includes tests/support/Probe.h, a header of the tests"

make_tree "${work}/probe"
printf 'class PlanningWritesProbe;\nclass Low { friend class PlanningWritesProbe; };\n' >> "${work}/probe/low/Low.h"
printf 'class PlanningWritesProbe : public Low\n{\n};\n' >> "${work}/probe/mid/Mid.cpp"
expect probe 1 "mid/Mid.cpp:3: defines PlanningWritesProbe, a class of the tests"

# Every way of writing the definition is caught: "final", a base clause, attributes, a
# struct; declarations and friend declarations are not definitions.
probe_case=0
while IFS= read -r definition; do
  probe_case=$((probe_case + 1))
  make_tree "${work}/probe${probe_case}"
  printf '%s\n{\n};\n' "${definition}" >> "${work}/probe${probe_case}/mid/Mid.cpp"
  expect "probe${probe_case}" 1 "mid/Mid.cpp:3: defines PlanningWritesProbe, a class of the tests"
done <<'DEFINITIONS'
class PlanningWritesProbe final : public Low
class PlanningWritesProbe final
struct PlanningWritesProbe final : Low
class [[maybe_unused]] PlanningWritesProbe : public Low
class alignas(8) PlanningWritesProbe
class PlanningWritesProbe: public Low, private Other // the probe
DEFINITIONS

make_tree "${work}/declarations"
printf 'class PlanningWritesProbe;\nclass Low { friend class PlanningWritesProbe; };\nstruct PlanningWritesProbe;\n' \
  >> "${work}/declarations/mid/Mid.cpp"
expect declarations 0 "layering: ok"

# An include relative to the including file names the header it reaches.
make_tree "${work}/relative"
printf '#include "../top/Top.h"\n' >> "${work}/relative/mid/Mid.cpp"
expect relative 1 "mid/Mid.cpp:3: includes top/Top.h, a header of the upper layer top"

make_tree "${work}/relativeunlinked"
printf '#include "./../side/Side.h"\n' >> "${work}/relativeunlinked/mid/Mid.cpp"
expect relativeunlinked 1 "mid/Mid.cpp:3: includes side/Side.h but mid does not link side"

make_tree "${work}/relativeown"
printf '#include "../low/Low.h"\n#include "./Mid.h"\n' >> "${work}/relativeown/mid/Mid.cpp"
expect relativeown 0 "layering: ok"

make_tree "${work}/relativeout"
printf '#include "../../elsewhere/X.h"\n' >> "${work}/relativeout/mid/Mid.cpp"
expect relativeout 1 "mid/Mid.cpp:3: includes \"../../elsewhere/X.h\", which lies outside the source tree"

make_tree "${work}/unused"
printf '#include "mid/Mid.h"\n' > "${work}/unused/mid/Mid.cpp"
printf '#pragma once\n' > "${work}/unused/mid/Mid.h"
expect unused 1 "mid: links low but includes nothing of it"

make_tree "${work}/qt"
printf '#include <QWidget>\n' >> "${work}/qt/mid/Mid.cpp"
expect qt 1 "mid/Mid.cpp:3: includes <QWidget> but mid does not link Qt"

# The X protocol library: its headers need the link, which CMake names PkgConfig::XCB.
make_tree "${work}/xcb"
printf '#include <xcb/xcb.h>\n' >> "${work}/xcb/mid/Mid.cpp"
expect xcb 1 "mid/Mid.cpp:3: includes <xcb/xcb.h> but mid does not link XCB"

make_tree "${work}/xcblinked"
sed -i 's/^2 side side low Qt$/2 side side low Qt XCB/' "${work}/xcblinked/scripts/layers.txt"
printf '#include <xcb/xcb.h>\n' >> "${work}/xcblinked/side/Side.cpp"
sed -i 's/^target side low Qt6::Widgets$/target side low Qt6::Widgets PkgConfig::XCB/' "${work}/xcblinked/links.txt"
expect xcblinked 0 "layering: ok"

make_tree "${work}/linkup"
sed -i 's/^1 low  low  -$/1 low  low  top/' "${work}/linkup/scripts/layers.txt"
expect linkup 1 "low: links top, an upper layer"

make_tree "${work}/cmake"
sed -i 's/^target top mid$/target top mid side/' "${work}/cmake/links.txt"
expect cmake 1 "CMake target top links mid side, the table says mid"

make_tree "${work}/norow"
sed -i 's/^dirs low mid side top$/dirs low mid side top extra/' "${work}/norow/links.txt"
expect norow 1 "folder extra is built but has no row in the table"

make_tree "${work}/order"
sed -i 's/^dirs low mid side top$/dirs mid low side top/' "${work}/order/links.txt"
expect order 1 "mid: added to the build out of the table order"

exit $((failures > 0))
