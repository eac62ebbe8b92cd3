# shellcheck shell=bash disable=SC2034
# Compiler cache settings for both builds (sourced by scripts/build.sh and
# scripts/build-sanitized.sh). The sources reuse precompiled headers, which ccache caches only
# when it may ignore the header's build time and the macros it was built with; the headers
# are rebuilt whenever their inputs change, so nothing stale is reused.
if command -v ccache >/dev/null; then
  plandora_ccache_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+${CCACHE_SLOPPINESS},}pch_defines,time_macros,include_file_mtime,include_file_ctime"
else
  plandora_ccache_launcher=()
fi
