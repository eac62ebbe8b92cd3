# Sanitizer settings for programs of the build-asan folder (tests, test discovery at build
# time, fuzz targets). Any report fails the program; leaks are reported except those held
# by the ODBC installer library's globals.
_plandora_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=${_plandora_root}/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
unset _plandora_root
