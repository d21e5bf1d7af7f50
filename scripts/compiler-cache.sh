# Sourced by the build scripts: uses ccache, when it is installed, as the compiler launcher of the builds they
# configure. The cache is the user's (~/.cache/ccache), keyed by the sources' paths relative to the checkout
# and not by the build folder. A clone in another folder still misses wherever a unit includes a precompiled
# header: each clone builds its own, which names the clone's paths, and the cache hashes it. Sets
# compiler_cache_args for cmake's configure step.
compiler_cache_args=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root"
  export CCACHE_NOHASHDIR=1
  # The precompiled headers are included with -include; these let ccache cache the sources that use them.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  # A miss costs the compile alone: the cache takes the included files from the compiler's own dependency
  # list instead of running the preprocessor a second time.
  export CCACHE_DEPEND=1
  compiler_cache_args=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
else
  compiler_cache_args=(-DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER=)
fi
