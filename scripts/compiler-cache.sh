# Sourced by the build scripts: uses ccache, when it is installed, as the compiler launcher of the builds they
# configure. The cache is the user's (~/.cache/ccache), keyed by the sources' paths relative to the checkout
# and not by the build folder, so a clone in another folder hits the entries of an earlier one. Sets
# compiler_cache_args for cmake's configure step.
#
# With the cache the precompiled headers are off: a precompiled header is built by each clone for itself,
# names that clone's paths and is hashed into every unit that includes it, so no unit of another clone would
# ever hit. The unity batches already parse the heavy headers once per batch rather than once per source.
compiler_cache_args=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root"
  export CCACHE_NOHASHDIR=1
  export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
  # A miss costs the compile alone: the cache takes the included files from the compiler's own dependency
  # list instead of running the preprocessor a second time.
  export CCACHE_DEPEND=1
  compiler_cache_args=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
                       -DTRELVIK_PRECOMPILED_HEADERS=OFF)
else
  compiler_cache_args=(-DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER= -DTRELVIK_PRECOMPILED_HEADERS=ON)
fi
