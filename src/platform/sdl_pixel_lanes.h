// Two 32-bit pixels as eight 16-bit lanes (B G R A B G R A, as ARGB8888 and XRGB8888 lie in memory), and
// the blend the software renderer's own picture copies share: straight alpha, a tint multiplying the
// texels, the target's own alpha byte kept. Written with the compiler's vector types, so it is SSE2 on x86
// and NEON on ARM from one source.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::lanes {

using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using U8x8 = std::uint8_t __attribute__((vector_size(8)));

inline U16x8 Splat(std::uint16_t v) {
    return U16x8{} + v;
}

// The two pixels at `pixels`. (SSE2's widening is spelled out: the compiler's own takes five steps.)
inline U16x8 LoadTwo(const void* pixels) {
#if defined(__SSE2__)
    return reinterpret_cast<U16x8>(
        _mm_unpacklo_epi8(_mm_loadl_epi64(static_cast<const __m128i*>(pixels)), _mm_setzero_si128()));
#else
    U8x8 bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, U16x8);
#endif
}

// One pixel, in the low four lanes (the high four are zero).
inline U16x8 LoadOne(const void* pixel) {
    std::int32_t one;
    std::memcpy(&one, pixel, 4);
#if defined(__SSE2__)
    return reinterpret_cast<U16x8>(_mm_unpacklo_epi8(_mm_cvtsi32_si128(one), _mm_setzero_si128()));
#else
    const std::int32_t two[2] = {one, 0};
    U8x8 bytes;
    std::memcpy(&bytes, two, sizeof bytes);
    return __builtin_convertvector(bytes, U16x8);
#endif
}

// The eight lanes at `lanes`.
inline U16x8 LoadLanes(const std::uint16_t* lanes) {
    U16x8 v;
    std::memcpy(&v, lanes, sizeof v);
    return v;
}

// Lanes holding 0 … 255 back to bytes (SSE2 has no narrowing the compiler finds by itself: it packs).
inline U8x8 Narrow(U16x8 v) {
#if defined(__SSE2__)
    const __m128i packed = _mm_packus_epi16(reinterpret_cast<__m128i>(v), reinterpret_cast<__m128i>(v));
    U8x8 bytes;
    std::memcpy(&bytes, &packed, sizeof bytes);
    return bytes;
#else
    return __builtin_convertvector(v, U8x8);
#endif
}
inline void StoreTwo(U16x8 v, void* pixels) {
    const U8x8 bytes = Narrow(v);
    std::memcpy(pixels, &bytes, sizeof bytes);
}
// Four pixels, two a vector, in one store.
inline void StoreFour(U16x8 first, U16x8 second, void* pixels) {
#if defined(__SSE2__)
    _mm_storeu_si128(static_cast<__m128i*>(pixels),
                     _mm_packus_epi16(reinterpret_cast<__m128i>(first), reinterpret_cast<__m128i>(second)));
#else
    StoreTwo(first, pixels);
    StoreTwo(second, static_cast<std::uint8_t*>(pixels) + 8);
#endif
}
inline void StoreOne(U16x8 v, void* pixel) {
    const U8x8 bytes = Narrow(v);
    std::memcpy(pixel, &bytes, 4);
}

// The colour lanes of `colour` and the alpha lanes of `alpha`.
inline U16x8 WithAlphaOf(U16x8 colour, U16x8 alpha) {
    constexpr U16x8 kColour{0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0};
    return (colour & kColour) | (alpha & ~kColour);
}

// a × b / 255, rounded, for lanes of 0 … 255, without a division.
inline U16x8 Mul255(U16x8 a, U16x8 b) {
    const U16x8 t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Each pixel's alpha in all four of its lanes.
inline U16x8 AlphaOf(U16x8 v) {
    return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7);
}

// `source` (straight alpha, already tinted) over `target`; the target's alpha lanes are kept.
inline U16x8 Over(U16x8 source, U16x8 target) {
    const U16x8 alpha = AlphaOf(source);
    return WithAlphaOf(Mul255(source, alpha) + Mul255(target, 255 - alpha), target);
}

}  // namespace platform::lanes
