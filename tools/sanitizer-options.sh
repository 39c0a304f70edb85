# Sourced by the sanitizer stages, with $here the top of the repository:
# every finding ends the program with an error.
export ASAN_OPTIONS="suppressions=$here/tools/asan.supp:halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$here/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="suppressions=$here/tools/tsan.supp:halt_on_error=1:abort_on_error=1:second_deadlock_stack=1"
