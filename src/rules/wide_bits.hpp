#pragma once
// An unsigned 128-bit word made of two 64-bit halves, for targets whose compiler has no
// `unsigned __int128` (32-bit ones). It offers the operations the board's cell words use — the bit
// operators, shifts by 0 to 127, comparison, truth, and the low 64 bits by static_cast — with the
// answers of the built-in type, so code written for one compiles and behaves the same with the other.
#include <cstdint>

namespace marblix {

class WideBits {
public:
    constexpr WideBits() = default;
    constexpr WideBits(std::uint64_t low_) : _low(low_) {}  // NOLINT: converts like a built-in integer
    static constexpr WideBits FromHalves(std::uint64_t high_, std::uint64_t low_) {
        WideBits w(low_);
        w._high = high_;
        return w;
    }

    constexpr std::uint64_t low() const { return _low; }
    constexpr std::uint64_t high() const { return _high; }
    constexpr explicit operator std::uint64_t() const { return _low; }
    constexpr explicit operator bool() const { return (_low | _high) != 0; }

    friend constexpr bool operator==(WideBits a_, WideBits b_) { return a_._low == b_._low && a_._high == b_._high; }
    friend constexpr WideBits operator|(WideBits a_, WideBits b_) {
        return FromHalves(a_._high | b_._high, a_._low | b_._low);
    }
    friend constexpr WideBits operator&(WideBits a_, WideBits b_) {
        return FromHalves(a_._high & b_._high, a_._low & b_._low);
    }
    friend constexpr WideBits operator^(WideBits a_, WideBits b_) {
        return FromHalves(a_._high ^ b_._high, a_._low ^ b_._low);
    }
    friend constexpr WideBits operator~(WideBits a_) { return FromHalves(~a_._high, ~a_._low); }

    // Shifts by 0 to 127; a shift by 64 or more moves one half wholly into the other.
    friend constexpr WideBits operator<<(WideBits a_, int n_) {
        if (n_ == 0) return a_;
        if (n_ >= 64) return FromHalves(a_._low << (n_ - 64), 0);
        return FromHalves((a_._high << n_) | (a_._low >> (64 - n_)), a_._low << n_);
    }
    friend constexpr WideBits operator>>(WideBits a_, int n_) {
        if (n_ == 0) return a_;
        if (n_ >= 64) return WideBits(a_._high >> (n_ - 64));
        return FromHalves(a_._high >> n_, (a_._low >> n_) | (a_._high << (64 - n_)));
    }

    constexpr WideBits& operator|=(WideBits b_) { return *this = *this | b_; }
    constexpr WideBits& operator&=(WideBits b_) { return *this = *this & b_; }
    constexpr WideBits& operator^=(WideBits b_) { return *this = *this ^ b_; }
    constexpr WideBits& operator<<=(int n_) { return *this = *this << n_; }
    constexpr WideBits& operator>>=(int n_) { return *this = *this >> n_; }

private:
    std::uint64_t _low = 0;
    std::uint64_t _high = 0;
};

}  // namespace marblix
