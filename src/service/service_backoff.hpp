#pragma once
// The service asked the game to slow down (HTTP 429): until the time it named (its Retry-After, else
// a few seconds) no request to it is sent; requests started meanwhile wait, then go.
namespace marblix {

class ServiceBackoff {
public:
    static constexpr double kDefaultSeconds = 5.0;    // a 429 that names no time
    static constexpr double kLongestSeconds = 300.0;  // a longer ask is taken as this

    // A 429 arrived; retryAfterSeconds < 0 when it named no time.
    static void Note(long retryAfterSeconds);
    // Whether requests must still wait, on the real-time clock.
    static bool Waiting();
    static void Reset();  // tests
};

}  // namespace marblix
