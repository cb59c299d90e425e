#pragma once
// The hot sample loops get a second copy built for AVX2 (eight floats a step where the
// x86-64 baseline has four); which copy runs is chosen once, when the program starts, from
// what the processor offers, so the program as shipped still runs on any x86-64. AVX2
// without FMA: each lane does the very operations of the baseline copy, so a song renders
// to the same bits on every machine. Elsewhere (other processors, other compilers, the
// sanitizer builds) the macro is empty and the one copy is the portable one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
#define ZL_VECTORCLONES __attribute__((target_clones("avx2", "default")))
#else
#define ZL_VECTORCLONES
#endif
