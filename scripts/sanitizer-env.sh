# Sanitizer settings for programs of the build-asan folder (tests, test discovery at build
# time, fuzz targets). Any report fails the program; leaks are reported except those held
# by the ODBC installer library's globals.
_plandora_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=${_plandora_root}/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset _plandora_root
# The ODBC drivers load that library and drop it again with the last connection; a leak it
# leaves behind then comes from an unloaded module, which no suppression can name. Kept
# loaded for the whole process, its leaks are reported under its name and suppressed above.
for _odbcinst in /usr/lib/x86_64-linux-gnu/libodbcinst.so.2 /usr/lib/aarch64-linux-gnu/libodbcinst.so.2 /usr/lib/libodbcinst.so.2; do
  if [ -f "${_odbcinst}" ]; then
    export LD_PRELOAD="${_odbcinst}${LD_PRELOAD:+:${LD_PRELOAD}}"
    break
  fi
done
unset _odbcinst
