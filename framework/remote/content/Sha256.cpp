/*
 * Streams a file through OpenSSL's digest in blocks, so memory use does not grow with file size.
 */
#include "framework/remote/content/Sha256.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace VQX::RemoteContent {

bool FileSha256(const std::filesystem::path& file, std::string& hex) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return false;
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return false;
    std::vector<unsigned char> buf(1 << 20);
    for (;;) {
        const std::size_t n = std::fread(buf.data(), 1, buf.size(), in.get());
        if (n > 0 && EVP_DigestUpdate(ctx.get(), buf.data(), n) != 1) return false;
        // A short read means end of file or an error; only ferror tells them apart.
        if (n < buf.size()) {
            if (std::ferror(in.get())) return false;
            break;
        }
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1) return false;
    static const char* kHex = "0123456789abcdef";
    // `hex` is first touched here, so a failed call leaves the caller's string unchanged.
    hex.clear();
    for (unsigned int i = 0; i < len; ++i) {
        // High half first: byte 0x4f gives '4', then 'f'.
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 15]);
    }
    return true;
}

}  // namespace VQX::RemoteContent
