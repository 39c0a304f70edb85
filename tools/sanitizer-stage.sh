# Sourced by the sanitizer stages, with $here the top of the repository.

# Configures and builds with clang into the folder $1 with the compiler flags
# $2; further arguments go to the configure step, TARGETS as for build.sh.
clang_build() {
  local dir=$1 flags=$2
  shift 2
  CC=clang CXX=clang++ bash "$here/tools/build.sh" "$dir" -DCMAKE_CXX_FLAGS="$flags" "$@"
}

# Runs the tests of the build folder $1, every sanitizer finding failing its
# test; further arguments go to ctest.
sanitized_ctest() {
  local dir=$1
  shift
  (
    source "$here/tools/sanitizer-options.sh"
    cd "$dir"
    ctest --output-on-failure --parallel "$(nproc)" "$@"
  )
}
