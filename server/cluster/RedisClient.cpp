/*
 * Keeps one hiredis connection and turns its replies and failures into RedisReply values. Ensure
 * opens the connection and must succeed before commands can get through; Command and Pipeline use
 * it, and Eval runs scripts through Command. A transport failure goes through Fail, which frees
 * the context, so later calls get Error replies until Ensure connects again. An error that Redis
 * itself answers leaves the connection open, except when it refuses the password.
 */
#include "server/cluster/RedisClient.h"

#include <sys/time.h>

#include <algorithm>

#include <hiredis/hiredis.h>

namespace parlor::cluster {

namespace {

RedisReply Copy(const redisReply* r) {
    RedisReply out;
    if (!r) {
        out.type = RedisReply::Type::Error;
        out.str = "no reply";
        return out;
    }
    switch (r->type) {
        // Copied by length, so a value with zero bytes in it stays whole.
        case REDIS_REPLY_STRING: out.type = RedisReply::Type::String; out.str.assign(r->str, r->len); break;
        case REDIS_REPLY_STATUS: out.type = RedisReply::Type::Status; out.str.assign(r->str, r->len); break;
        case REDIS_REPLY_ERROR: out.type = RedisReply::Type::Error; out.str.assign(r->str, r->len); break;
        case REDIS_REPLY_INTEGER: out.type = RedisReply::Type::Integer; out.integer = r->integer; break;
        case REDIS_REPLY_ARRAY:
            out.type = RedisReply::Type::Array;
            for (std::size_t i = 0; i < r->elements; ++i) out.elements.push_back(Copy(r->element[i]));
            break;
        default: out.type = RedisReply::Type::Nil; break;
    }
    return out;
}

RedisReply ErrorReply(const std::string& text) {
    RedisReply r;
    r.type = RedisReply::Type::Error;
    r.str = text;
    return r;
}

// The pointers borrow from args, which must stay alive and unchanged until hiredis has taken the
// command.
void Argv(const std::vector<std::string>& args, std::vector<const char*>& ptrs, std::vector<std::size_t>& lens) {
    ptrs.clear();
    lens.clear();
    for (auto& a : args) {
        ptrs.push_back(a.data());
        lens.push_back(a.size());
    }
}

}  // namespace

// The back-off reads options_, not the moved-from parameter; this works because options_ is
// declared first.
RedisClient::RedisClient(Options options) : options_(std::move(options)), backoffMs_(options_.retryMs) {}

RedisClient::~RedisClient() {
    if (ctx_) redisFree(ctx_);
}

bool RedisClient::Connect() {
    // Whole seconds and the rest in microseconds: 250 ms gives 0 s and 250000 us.
    timeval tv{options_.timeoutMs / 1000, (options_.timeoutMs % 1000) * 1000};
    redisContext* c = redisConnectWithTimeout(options_.host.c_str(), options_.port, tv);
    if (!c || c->err) {
        error_ = c ? c->errstr : "cannot allocate a Redis context";
        if (c) redisFree(c);
        return false;
    }
    redisSetTimeout(c, tv);
    // Set before AUTH, because Command refuses to run without a context.
    ctx_ = c;
    if (!options_.password.empty()) {
        RedisReply r = Command({"AUTH", options_.password});
        if (!r.ok()) {
            // The reason is kept, the password never is.
            Fail("Redis refused the password: " + r.str);
            return false;
        }
    }
    digests_.clear();  // a new server may not know the scripts
    // The first connection does not count as a reconnection; each later one does.
    reconnected_ = everConnected_;
    everConnected_ = true;
    error_.clear();
    return true;
}

bool RedisClient::Ensure(std::int64_t nowMs) {
    if (ctx_) return true;
    if (nowMs < nextTry_) return false;
    // A silent Redis host costs a whole connect time-out per try: the tries thin out, up to 5 s apart.
    if (Connect()) {
        backoffMs_ = options_.retryMs;
        return true;
    }
    // nextTry_ is left alone here, so each call may try to connect.
    if (options_.retryMs <= 0) return false;  // a caller that polls on its own
    nextTry_ = nowMs + backoffMs_;
    // With retryMs at 500 the waits are 500, 1000, 2000, 4000, then 5000 ms; a retryMs above 5000
    // is its own cap.
    backoffMs_ = std::min<std::int64_t>(backoffMs_ * 2, std::max(options_.retryMs, 5000));
    return false;
}

bool RedisClient::TakeReconnected() {
    bool r = reconnected_;
    reconnected_ = false;
    return r;
}

void RedisClient::Fail(const std::string& why) {
    error_ = why;
    if (ctx_) redisFree(ctx_);
    ctx_ = nullptr;
}

RedisReply RedisClient::Command(const std::vector<std::string>& args) {
    if (!ctx_) return ErrorReply("not connected");
    std::vector<const char*> ptrs;
    std::vector<std::size_t> lens;
    Argv(args, ptrs, lens);
    auto* r = static_cast<redisReply*>(redisCommandArgv(ctx_, static_cast<int>(args.size()), ptrs.data(), lens.data()));
    if (!r) {
        // Copied first, since Fail frees the context that owns errstr.
        std::string why = ctx_->errstr;
        Fail(why);
        return ErrorReply(why);
    }
    RedisReply out = Copy(r);
    freeReplyObject(r);
    return out;
}

std::vector<RedisReply> RedisClient::Pipeline(const std::vector<std::vector<std::string>>& commands) {
    std::vector<RedisReply> out;
    if (!ctx_) {
        out.assign(commands.size(), ErrorReply("not connected"));
        return out;
    }
    std::vector<const char*> ptrs;
    std::vector<std::size_t> lens;
    for (auto& args : commands) {
        Argv(args, ptrs, lens);
        // This only fills the output buffer; the first redisGetReply below sends it.
        redisAppendCommandArgv(ctx_, static_cast<int>(args.size()), ptrs.data(), lens.data());
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        void* raw = nullptr;
        if (redisGetReply(ctx_, &raw) != REDIS_OK) {
            std::string why = ctx_->errstr;
            // Replies already read are kept and the rest become errors, so the result still
            // matches commands by index. Redis may have run some of those marked as failed.
            Fail(why);
            while (out.size() < commands.size()) out.push_back(ErrorReply(why));
            return out;
        }
        out.push_back(Copy(static_cast<redisReply*>(raw)));
        freeReplyObject(raw);
    }
    return out;
}

RedisReply RedisClient::Eval(const std::string& script, const std::vector<std::string>& keys, const std::vector<std::string>& args) {
    // The first pass may meet a digest Redis no longer knows; the second loads the script afresh.
    // NOSCRIPT means nothing ran, so the retry cannot apply a script twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto it = digests_.find(script);
        if (it == digests_.end()) {
            RedisReply loaded = Command({"SCRIPT", "LOAD", script});
            if (loaded.type != RedisReply::Type::String) return loaded.ok() ? ErrorReply("SCRIPT LOAD gave no digest") : loaded;
            it = digests_.emplace(script, loaded.str).first;
        }
        std::vector<std::string> argv = {"EVALSHA", it->second, std::to_string(keys.size())};
        argv.insert(argv.end(), keys.begin(), keys.end());
        argv.insert(argv.end(), args.begin(), args.end());
        RedisReply r = Command(argv);
        if (r.type == RedisReply::Type::Error && r.str.rfind("NOSCRIPT", 0) == 0) {
            digests_.erase(script);  // a Redis that restarted without our scripts: load it again
            continue;
        }
        return r;
    }
    return ErrorReply("script could not be loaded");
}

}  // namespace parlor::cluster
