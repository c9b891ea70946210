#pragma once
#include <filesystem>
#include <string>

#include "tests/support/TestFiles.h"
#include "tests/support/TestHttpServer.h"

namespace parlor::testing {

// A throw-away certificate authority and server certificates made with the openssl tool:
// `host` is valid for 127.0.0.1 and localhost, `otherHost` only for a name that is not this one,
// `selfSigned` is signed by nobody the client trusts. `ok()` is false when openssl failed.
class TestCertificates {
public:
    TestCertificates();
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    std::string caFile() const { return (dir_.path() / "ca.pem").string(); }
    TestTlsIdentity host() const { return Identity("host"); }
    TestTlsIdentity otherHost() const { return Identity("other"); }
    TestTlsIdentity selfSigned() const { return Identity("self"); }

private:
    TestTlsIdentity Identity(const std::string& name) const;
    bool Run(const std::string& command);

    TempDir dir_;
    bool ok_ = false;
    std::string error_;
};

}  // namespace parlor::testing
