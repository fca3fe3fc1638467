// Sanitizer defaults built into every fuzz target (ASAN_OPTIONS in the environment still wins).
//
// quarantine_size_mb=64: freed blocks stay poisoned for far more than one execution (an
// execution allocates well under a megabyte), so a use after free is still caught, while the
// heap stays warm: with the default 256 MB most allocations touched fresh pages, and page
// faults and cache misses were a large part of each execution's time.
//
// malloc_context_size=2: ASan records the stack of every allocation and free. Qt is built
// without frame pointers, so past the first frames inside Qt the fast unwinder reads stray
// stack words; nearly every such stack is new, and ASan's stack store grew by about a
// kilobyte per execution (past 900 MB after a million executions of the settings target,
// heading for the 2 GB limit) and its bookkeeping was the largest single cost. Two frames
// keep the store bounded. Detection is the same and the stack of a fault itself is printed in
// full; to see where a block was allocated or freed, rerun the saved input with
//   ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=64:malloc_context_size=2";
}
