#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace parlor::cluster {

// What a signed seat claim vouches for: the seat held in Redis (its id), the room, the game
// version, the nickname it was held for and when it stops being good (wall clock, ms).
struct ClaimFields {
    std::string id, room, version, nick;
    std::int64_t expiresMs = 0;
};

// Signs and checks seat claims with the key every room server of a cluster shares, so that the
// server hosting a room can honour a claim another one made without asking Redis.
// A token is "ID.EXPIRY.MAC", the MAC an HMAC-SHA256 over every field.
class ClaimSigner {
public:
    // A key shorter than this is refused where it is read.
    static constexpr std::size_t kMinKeyBytes = 16;
    explicit ClaimSigner(std::string key) : key_(std::move(key)) {}

    std::string Sign(const ClaimFields& claim) const;
    // The claim's id and expiry when the token's MAC is right for these fields and it has not
    // expired at nowMs; nothing otherwise. The MAC is compared in constant time.
    std::optional<ClaimFields> Verify(const std::string& token, const std::string& room, const std::string& version,
                                      const std::string& nick, std::int64_t nowMs) const;

private:
    std::string Mac(const ClaimFields& claim) const;
    std::string key_;
};

// The id a token holds in Redis, signed or not.
std::string ClaimId(const std::string& token);
// Milliseconds of the wall clock, which servers on different machines share (through NTP).
std::int64_t WallMillis();

}  // namespace parlor::cluster
