# shellcheck shell=bash disable=SC2034
# Generator, compiler and compiler-cache settings for both builds (sourced by scripts/build.sh
# and scripts/build-sanitized.sh).
#
# Generator: Ninja when installed. It compiles a target's sources as soon as the headers they
# need exist, while Make waits for every library the target links to be built first, which
# left one of two cores idle for minutes of a cold build. A build folder configured before
# keeps the generator it was made with (plandora_generator_for <folder>).
#
# Compiler: clang when installed (PLANDORA_CXX names another). Its precompiled headers are
# loaded lazily and hold the headers' template instantiations, which makes a compile step
# about half of GCC's here; GCC builds the tree too (PLANDORA_CXX=g++).
#
# Compiler cache: only when asked for (PLANDORA_CCACHE=1), as on a developer's machine that
# builds the same sources again. A cold cache (a first build, every CI run) only adds its
# own preprocessing and hashing to every step. The sources reuse precompiled headers, which
# ccache caches only when it may ignore the header's build time and the macros it was built
# with; the headers are rebuilt whenever their inputs change, so nothing stale is reused.
if [ -n "${PLANDORA_CXX:-}" ]; then
  plandora_cxx="${PLANDORA_CXX}"
elif command -v clang++ >/dev/null; then
  plandora_cxx=clang++
else
  plandora_cxx=c++
fi
plandora_compiler=(-DCMAKE_CXX_COMPILER="$(command -v "${plandora_cxx}" || echo "${plandora_cxx}")")
if [ "${PLANDORA_CCACHE:-0}" = 1 ] && command -v ccache >/dev/null; then
  plandora_ccache_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+${CCACHE_SLOPPINESS},}pch_defines,time_macros,include_file_mtime,include_file_ctime"
else
  plandora_ccache_launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=)
fi

# plandora_generator_for <build folder>: sets plandora_generator to the -G option for a new folder.
plandora_generator_for() {
  plandora_generator=()
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    plandora_generator=(-G Ninja)
  fi
}
