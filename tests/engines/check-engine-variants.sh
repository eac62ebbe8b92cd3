#!/usr/bin/env bash
# The database tests run on both engines whether or not the PostgreSQL test server runs:
#  list  <programs...>  each program lists the same tests with the server unreachable as
#                       with the configured one (the list is read when the programs are
#                       built, perhaps before the server starts), PostgreSQL variants included;
#  fail  <program> <filter>  the PostgreSQL variants chosen by the filter fail, naming the
#                       missing server, when it does not answer.
set -uo pipefail

# A port on which nothing listens: the loopback's port 1 refuses at once.
unreachable=(env PLANDORA_PG_HOST=127.0.0.1 PLANDORA_PG_PORT=1 QT_QPA_PLATFORM=offscreen)

mode="$1"; shift
case "${mode}" in
  list)
    failures=0
    for program in "$@"; do
      with="$(QT_QPA_PLATFORM=offscreen "${program}" --gtest_list_tests 2>&1)" || { echo "FAIL $(basename "${program}"): cannot list its tests"; failures=$((failures + 1)); continue; }
      without="$("${unreachable[@]}" "${program}" --gtest_list_tests 2>&1)"
      if [ "${with}" != "${without}" ]; then
        echo "FAIL $(basename "${program}"): the test list depends on the PostgreSQL server"
        diff <(echo "${with}") <(echo "${without}") | head -20
        failures=$((failures + 1))
      elif ! grep -q '/postgresql' <<<"${without}"; then
        echo "FAIL $(basename "${program}"): no PostgreSQL variant is listed"
        failures=$((failures + 1))
      else
        echo "ok   $(basename "${program}"): $(grep -c '^  ' <<<"${without}") tests, PostgreSQL variants included"
      fi
    done
    exit $((failures > 0))
    ;;
  fail)
    program="$1"; filter="$2"
    output="$("${unreachable[@]}" "${program}" --gtest_filter="${filter}" 2>&1)"
    code=$?
    ran="$(grep -c '^\[ RUN      \]' <<<"${output}")"
    failed="$(grep -c '^\[  FAILED  \] .*/postgresql' <<<"${output}")"
    if [ "${code}" -eq 0 ] || [ "${ran}" -eq 0 ] || [ "${failed}" -lt "${ran}" ] \
       || ! grep -q 'PostgreSQL test server not reachable (run scripts/start-test-services.sh)' <<<"${output}"; then
      echo "FAIL: with the server unreachable, ${filter} should fail naming the missing server"
      echo "${output}" | tail -30
      exit 1
    fi
    echo "ok   ${ran} PostgreSQL variant(s) failed with: $(grep -m1 -o 'PostgreSQL test server not reachable[^:]*' <<<"${output}")"
    ;;
  *)
    echo "usage: $0 list <programs...> | fail <program> <filter>" >&2
    exit 2
    ;;
esac
