// Sanitizer defaults built into every fuzz target (ASAN_OPTIONS in the environment still wins).
//
// A smaller quarantine keeps freed blocks poisoned for far more than one execution (an
// execution allocates well under a megabyte), so a use after free is still caught, while the
// heap stays warm: with the default 256 MB most allocations touched fresh pages, and page
// faults and cache misses were a large part of each execution's time.
// Allocation and free stacks are kept 10 frames deep instead of 30: recording them on every
// malloc was the largest single cost. Detection is the same, and the stack of the fault itself
// is printed in full; rerun a saved crash input with ASAN_OPTIONS=malloc_context_size=30 for
// deeper allocation stacks.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=64:malloc_context_size=10";
}
