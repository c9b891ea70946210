#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace parlor::testing {

// A real SMTP server on 127.0.0.1 (Python's aiosmtpd), started for one test: STARTTLS with a
// certificate for 127.0.0.1 made by openssl (or no STARTTLS at all), one account, every mail kept.
class TestSmtpServer {
public:
    struct Options {
        bool starttls = true;
        std::string user = "redeem@parlor.test";
        std::string password = "s3cret-pass";
    };
    explicit TestSmtpServer(Options options);
    ~TestSmtpServer();
    TestSmtpServer(const TestSmtpServer&) = delete;
    TestSmtpServer& operator=(const TestSmtpServer&) = delete;

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    // The certificate the server presents: trust it through smtp_ca_file.
    const std::filesystem::path& certificate() const { return cert_; }
    // Every accepted mail, raw, in arrival order.
    std::vector<std::string> Mails() const;

    // A self-signed certificate and key for 127.0.0.1 in `dir`; false when openssl fails.
    static bool MakeCertificate(const std::filesystem::path& dir, std::filesystem::path& cert, std::filesystem::path& key);

private:
    std::filesystem::path dir_;
    std::filesystem::path cert_;
    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
};

}  // namespace parlor::testing
