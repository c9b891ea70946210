/*
 * Makes short-lived certificates for TLS tests by running the openssl command line tool in a
 * temporary directory. It creates a test authority, two server certificates signed by it and one
 * that signs itself. The constructor does all the work and keeps the outcome in ok_, with the
 * failing command and its output in error_.
 */
#include "tests/support/TestCertificates.h"

#include <cstdlib>
#include <fstream>

namespace parlor::testing {

namespace {
// Quoted so that a path with spaces stays one word for the shell.
std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
}  // namespace

TestCertificates::TestCertificates() {
    const auto& d = dir_.path();
    const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    // Makes a key and a signing request, then has the authority sign it, so ca.pem and ca.key must
    // exist first.
    auto leaf = [&](const std::string& name, const std::string& san) {
        std::ofstream(d / (name + ".ext")) << "basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                                              "extendedKeyUsage=serverAuth\nsubjectAltName=" << san << "\n";
        return Run("openssl req" + key + " -keyout " + Quote(d / (name + ".key")) + " -out " + Quote(d / (name + ".csr")) +
                   " -subj /CN=" + name) &&
               Run("openssl x509 -req -days 2 -in " + Quote(d / (name + ".csr")) + " -CA " + Quote(d / "ca.pem") +
                   " -CAkey " + Quote(d / "ca.key") + " -CAcreateserial -out " + Quote(d / (name + ".pem")) +
                   " -extfile " + Quote(d / (name + ".ext")));
    };
    ok_ = Run("openssl req -x509 -days 2" + key + " -keyout " + Quote(d / "ca.key") + " -out " + Quote(d / "ca.pem") +
              " -subj '/CN=Parlor Test CA' -addext basicConstraints=critical,CA:TRUE"
              " -addext keyUsage=critical,keyCertSign,cRLSign") &&
          leaf("host", "IP:127.0.0.1,DNS:localhost") && leaf("other", "DNS:elsewhere.invalid") &&
          Run("openssl req -x509 -days 2" + key + " -keyout " + Quote(d / "self.key") + " -out " + Quote(d / "self.pem") +
              " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
}

TestTlsIdentity TestCertificates::Identity(const std::string& name) const {
    return {(dir_.path() / (name + ".pem")).string(), (dir_.path() / (name + ".key")).string()};
}

bool TestCertificates::Run(const std::string& command) {
    const auto log = dir_.path() / "openssl.log";
    // Output is appended, so error_ also shows what earlier commands printed.
    if (std::system((command + " >>" + Quote(log) + " 2>&1").c_str()) == 0) return true;
    error_ = command + "\n" + ReadFile(log);
    return false;
}

}  // namespace parlor::testing
