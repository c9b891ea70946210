#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "server/Lobby.h"
#include "server/cluster/ClaimSigner.h"
#include "server/cluster/RedisClient.h"

namespace parlor::cluster {

// The lobby kept in Redis, shared by every room server of a cluster. Each server
// writes only the records of the rooms it hosts, renews them with a short
// time-to-live (a dead server's rooms leave on their own) and rewrites them all
// when Redis comes back empty. Seats are claimed inside Redis by one script.
class RedisLobby : public rooms::ILobby {
public:
    struct Options {
        RedisClient::Options redis;
        std::string prefix = "parlor:";
        std::int64_t ttlMs = 10000;      // a room record lives this long without renewal
        std::int64_t claimTtlMs = 8000;  // a held seat is freed if its joiner has not arrived by then
        std::string nodeId;              // empty: a random one
        std::string address;             // HOST:PORT clients use to reach this server
        // The key every server of the cluster shares: with it, a seat held for a client sent to
        // another server travels signed, and that server takes it without asking Redis. Empty:
        // the host checks every claim in Redis.
        std::string claimKey;
        std::int64_t signedClaimMs = 5000;  // a signed claim is good this long (kept under claimTtlMs)
    };
    explicit RedisLobby(Options options);

    // Tries Redis now; false (with the reason) when it cannot be reached. The lobby keeps trying later either way.
    bool Connect(std::string& error);
    void SetAddress(const std::string& address) { options_.address = address; }
    const std::string& nodeId() const { return options_.nodeId; }
    const std::string& address() const { return options_.address; }
    bool SignsClaims() const { return signer_.has_value(); }

    bool Add(const rooms::RoomListing& room) override;
    void Update(const rooms::RoomListing& room) override;
    void Remove(const std::string& name) override;
    std::optional<rooms::RoomListing> Find(const std::string& name) const override;
    std::optional<std::string> MatchRandom(const std::string& gameVersion, const nlohmann::json& filter) const override;
    std::vector<rooms::RoomListing> List(const std::string& gameVersion) const override;

    rooms::SeatClaim ClaimRandom(const std::string& gameVersion, const nlohmann::json& filter, const std::string& nick = {}) override;
    rooms::SeatClaim ClaimSeat(const std::string& name, const std::string& gameVersion, const std::string& token,
                               const std::string& nick = {}) override;
    void ReleaseSeat(const std::string& name, const std::string& token) override;
    bool Available() const override { return available_; }
    void Renew(std::int64_t nowMs) override;

    std::size_t OwnRooms() const { return own_.size(); }

private:
    struct Own {
        rooms::RoomListing listing;
        std::uint64_t created = 0;
    };
    bool Ready() const;
    bool Put(Own& own, bool fresh);
    std::vector<std::string> PutKeys(const std::string& name, const std::string& version) const;
    std::string Key(const std::string& kind, const std::string& name) const { return options_.prefix + kind + ":" + name; }
    std::string NodeFor(const std::string& nodeId, const std::string& address) const;
    rooms::SeatClaim FromReply(const RedisReply& r, const std::string& room, const std::string& token) const;
    void Note(const RedisReply& r) const;
    // A claim handed to a client bound for another server carries its fields signed.
    void SignForTravel(rooms::SeatClaim& seat, const std::string& version, const std::string& nick) const;
    // True (and the claim spent) when the token is a good signed claim for this server's room.
    bool TakeSigned(const std::string& name, const std::string& version, const std::string& token, const std::string& nick);

    Options options_;
    std::unique_ptr<RedisClient> redis_;
    std::map<std::string, Own> own_;
    mutable bool available_ = false;
    mutable std::int64_t now_ = 0;
    std::int64_t lastRenew_ = 0;
    std::optional<ClaimSigner> signer_;
    // Signed claims already taken, by id, until they expire: each seats one client only.
    std::unordered_map<std::string, std::int64_t> spent_;
    std::int64_t lastSpentSweep_ = 0;
};

// A random hex token from the system's entropy source.
std::string RandomHex(int chars);

}  // namespace parlor::cluster
