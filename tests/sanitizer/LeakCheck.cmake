# Read by CTest before it runs the tests of a sanitizer build: LeakSanitizer
# leaves out the leaks listed in leak-suppressions.txt and prints no count of
# them (tests compare what a program writes to standard error).
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/leak-suppressions.txt:print_suppressions=0")
