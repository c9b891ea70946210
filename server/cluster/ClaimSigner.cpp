#include "server/cluster/ClaimSigner.h"

#include <charconv>
#include <chrono>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace parlor::cluster {

namespace {
constexpr std::size_t kMacHex = 64;
constexpr std::size_t kMaxTokenBytes = 256;

// Each field with its length in front, so that no two different claims sign the same bytes.
void Field(std::string& out, const std::string& value) {
    auto n = static_cast<std::uint32_t>(value.size());
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((n >> shift) & 0xff));
    out += value;
}
}  // namespace

std::string ClaimSigner::Mac(const ClaimFields& c) const {
    std::string data = "parlor seat claim 1";
    Field(data, c.id);
    Field(data, c.room);
    Field(data, c.version);
    Field(data, c.nick);
    Field(data, std::to_string(c.expiresMs));
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac,
              &len))
        return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out.push_back(hex[mac[i] >> 4]);
        out.push_back(hex[mac[i] & 15]);
    }
    return out;
}

std::string ClaimSigner::Sign(const ClaimFields& c) const { return c.id + "." + std::to_string(c.expiresMs) + "." + Mac(c); }

std::optional<ClaimFields> ClaimSigner::Verify(const std::string& token, const std::string& room, const std::string& version,
                                               const std::string& nick, std::int64_t nowMs) const {
    if (token.size() > kMaxTokenBytes) return std::nullopt;
    auto first = token.find('.');
    auto second = first == std::string::npos ? std::string::npos : token.find('.', first + 1);
    if (first == 0 || second == std::string::npos || token.size() - second - 1 != kMacHex) return std::nullopt;
    ClaimFields c{token.substr(0, first), room, version, nick, 0};
    const char* from = token.data() + first + 1;
    const char* to = token.data() + second;
    auto [ptr, ec] = std::from_chars(from, to, c.expiresMs);
    if (ec != std::errc() || ptr != to || from == to) return std::nullopt;
    std::string expected = Mac(c);
    if (expected.size() != kMacHex || CRYPTO_memcmp(expected.data(), token.data() + second + 1, kMacHex) != 0) return std::nullopt;
    if (nowMs >= c.expiresMs) return std::nullopt;
    return c;
}

std::string ClaimId(const std::string& token) { return token.substr(0, token.find('.')); }

std::int64_t WallMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace parlor::cluster
