// A short text handed back by value. The helpers that name, date and place things for the
// screens return one of these instead of a pointer into a buffer of their own, so that a line
// composed of several of them (a unit's name, its hex, the turn's date) holds every part at once
// instead of the last call overwriting the others.
#pragma once
#include <cstddef>
#include <cstring>

#include "core/Utf8.h"

#if defined(__clang__)
// Lets the compiler warn when the text of a temporary is kept past the end of its statement.
#define VD_LIFETIMEBOUND [[clang::lifetimebound]]
#else
#define VD_LIFETIMEBOUND
#endif

template <size_t N>
struct FixedText {
    static_assert(N > 0, "a text holds at least its terminator");
    static constexpr size_t Capacity = N;  // bytes, the terminator included

    char text[N] = {};

    FixedText() = default;
    // Written out so that the type is not trivially copyable: passing one to printf-like
    // functions in place of its c_str() is then an error, not garbage on the screen.
    FixedText(const FixedText& other) { std::memcpy(text, other.text, N); }
    FixedText& operator=(const FixedText& other) {
        std::memcpy(text, other.text, N);
        return *this;
    }

    const char* c_str() const VD_LIFETIMEBOUND { return text; }

    // A copy of s (nullptr reads as empty), cut to the capacity on a character boundary.
    static FixedText Of(const char* s) {
        FixedText t;
        if (s) CopyUtf8Clipped(t.text, N, s);
        return t;
    }
};
