/*
 * Generates uniform floats by combining a 97-entry lagged subtract table with a second subtract
 * sequence held in m_c. initialise(ij, kl) fills both, and the other seeding forms only reduce
 * their input to those two numbers.
 */
#include "RNG/RandUniversal.h"

#include <bit>
#include <cstdint>

namespace RNG {

RandUniversal::RandUniversal() {
    initialise(0, 0);
}

void RandUniversal::initialise(int ij, int kl) {
    // Example: ij = 0 and kl = 0 give i = 2, j = 2, k = 1 and l = 0.
    int i = (ij / 177) % 177 + 2;
    int j = ij % 177 + 2;
    int k = (kl / 169) % 178 + 1;
    int l = kl % 169;

    for (int n = 1; n <= 97; ++n) {
        double s = 0.0;
        double t = 0.5;
        // Each table entry gets 24 bits, most significant first, so it is a multiple of 2^-24 in
        // [0, 1).
        for (int bit = 0; bit < 24; ++bit) {
            const int m = ((i * j % 179) * k) % 179;
            i = j;
            j = k;
            k = m;
            l = (53 * l + 1) % 169;
            if ((l * m) % 64 >= 32) {
                s += t;
            }
            t /= 2.0;
        }
        m_u[n] = s;
    }

    m_c = 362436.0 / 16777216.0;
    m_cd = 7654321.0 / 16777216.0;
    m_cm = 16777213.0 / 16777216.0;
    m_i97 = 97;
    m_j97 = 33;
}

void RandUniversal::initialise(unsigned int seed) {
    // The modulus keeps ij within [0, 31328].
    initialise(static_cast<int>(seed % 31329u), static_cast<int>((seed ^ (seed >> 13)) % 31329u));
}

void RandUniversal::initialise(unsigned int* seeds, int count) {
    // Without a first seed there is nothing to fold; seed as initialise(0u) instead.
    if (seeds == nullptr || count < 1) {
        initialise(0u);
        return;
    }
    if (count < 2) {
        initialise(seeds[0]);
        return;
    }
    // Seeds from index 2 on are folded into seeds[0] or seeds[1] by the parity of their index;
    // with an odd count the last seed is also mixed into both.
    for (int n = 2; n < count; ++n) {
        // std::rotl takes a shift of 0 as no rotation, where a plain shift by 32 would not.
        const auto rotated = std::rotl(static_cast<std::uint32_t>(seeds[n]), n % 32);
        seeds[n % 2] ^= rotated;
    }
    if (count % 2 == 1) {
        seeds[0] ^= seeds[count - 1];
        seeds[1] ^= seeds[count - 1];
    }
    initialise(static_cast<int>(seeds[0] % 31329u), static_cast<int>(seeds[1] % 30082u));
}

float RandUniversal::getFloat() {
    double r = m_u[m_i97] - m_u[m_j97];
    if (r < 0.0) {
        r += 1.0;
    }
    m_u[m_i97] = r;

    // Both indices count down and wrap from 0 back to 97, so they stay within entries 1 to 97 and
    // keep the same distance apart.
    if (--m_i97 == 0) {
        m_i97 = 97;
    }
    if (--m_j97 == 0) {
        m_j97 = 97;
    }

    m_c -= m_cd;
    if (m_c < 0.0) {
        m_c += m_cm;
    }

    r -= m_c;
    if (r < 0.0) {
        r += 1.0;
    }
    return static_cast<float>(r);
}

} // namespace RNG
