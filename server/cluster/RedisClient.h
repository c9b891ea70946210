#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct redisContext;

namespace parlor::cluster {

// One Redis reply, copied out of hiredis so that nothing of it outlives the call.
struct RedisReply {
    enum class Type { Nil, Error, Status, String, Integer, Array };
    Type type = Type::Nil;
    std::string str;
    long long integer = 0;
    std::vector<RedisReply> elements;
    bool ok() const { return type != Type::Error; }
    bool nil() const { return type == Type::Nil; }
};

// A blocking Redis connection with short time-outs, so that a lost Redis costs the
// room server a moment, never its loop. After a failed connect it tries again no sooner
// than `retryMs` later, doubling up to 5 s; in between every call fails at once.
class RedisClient {
public:
    struct Options {
        std::string host = "127.0.0.1";
        std::uint16_t port = 6379;
        int timeoutMs = 250;
        int retryMs = 500;
        std::string password;  // sent with AUTH when not empty; never logged
    };
    explicit RedisClient(Options options);
    ~RedisClient();
    RedisClient(const RedisClient&) = delete;
    RedisClient& operator=(const RedisClient&) = delete;

    // False when Redis is not reachable now; `reconnected` reports a connection made anew since the last look.
    bool Ensure(std::int64_t nowMs);
    bool TakeReconnected();
    bool connected() const { return ctx_ != nullptr; }
    const std::string& lastError() const { return error_; }

    // A connection failure comes back as an Error reply with the connection dropped.
    RedisReply Command(const std::vector<std::string>& args);
    // Sends every command before reading any reply: one round trip for the lot.
    std::vector<RedisReply> Pipeline(const std::vector<std::vector<std::string>>& commands);
    // Runs a Lua script by its digest, sending its text once when Redis does not know it (a restarted Redis).
    RedisReply Eval(const std::string& script, const std::vector<std::string>& keys, const std::vector<std::string>& args);

private:
    bool Connect();
    void Fail(const std::string& why);

    Options options_;
    redisContext* ctx_ = nullptr;
    std::int64_t nextTry_ = 0;
    std::int64_t backoffMs_ = 0;
    bool reconnected_ = false;
    bool everConnected_ = false;
    std::string error_;
    std::map<std::string, std::string> digests_;  // script text -> the digest Redis gave it
};

}  // namespace parlor::cluster
