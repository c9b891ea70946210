/*
 * Checks the redeem mail from its text to its delivery. The first test compares subject and body
 * as plain strings; the SMTP tests send through SendMail to a local TestSmtpServer and look at
 * what arrived or why it was refused. The last one covers where SmtpAccount takes its password
 * from. Settings and the environment are shared by the whole process, so the fixture clears them
 * after each of its tests.
 */
#include "economy/redemption/RedeemMail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Settings.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestSmtpServer.h"

namespace {
using namespace Project::Scripts::Redeem;
using parlor::testing::TestSmtpServer;

// The payout account follows the method, a phone number for Paytm and a mail address for PayPal,
// while the contact address stays the same. A mix-up of the two addresses would therefore show in
// the body.
RedeemRequest Request(PayoutMethod m) {
    return {m, "Asha Rao", "Player7", m == PayoutMethod::Paytm ? "9876543210" : "asha@pay.example", "asha@mail.example", "$5", "50000"};
}

TEST(RedeemMailTest, SubjectAndBodyCarryEveryFieldInOrder) {
    EXPECT_EQ(MailSubject(PayoutMethod::Paytm, "Parlor"), "Paytm Redeem Requested for Parlor");
    EXPECT_EQ(MailSubject(PayoutMethod::PayPal, "Parlor"), "Paypal Redeem Requested for Parlor");
    EXPECT_EQ(MailBody(Request(PayoutMethod::Paytm)),
              "Name :Asha Rao\nUsername :Player7\nPaytm Number :9876543210\nEmailID : asha@mail.example\nRequested Amount : $5\nRedeemed "
              "Points : 50000");
    EXPECT_EQ(MailBody(Request(PayoutMethod::PayPal)),
              "Name :Asha Rao\nUsername :Player7\nPaypal-ID :asha@pay.example\nEmailID : asha@mail.example\nRequested Amount : $5\nRedeemed "
              "Points : 50000");
}

class SmtpTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Settings::Clear();
        // A password left in the environment would take precedence over the settings file in a
        // later test.
        unsetenv("PARLOR_SMTP_PASSWORD");
    }
    SmtpAccount Account(const TestSmtpServer& server, bool trustIt = true) {
        SmtpAccount a;
        a.host = "127.0.0.1";
        a.port = server.port();
        a.user = "redeem@parlor.test";
        a.password = "s3cret-pass";
        // The server's own certificate serves as the authority to check against. Leaving it out is
        // how a test gets a server the client does not trust.
        if (trustIt) a.caFile = server.certificate().string();
        return a;
    }
};

TEST_F(SmtpTest, AMailIsSentOverStartTlsWithItsExactSubjectAndBody) {
    TestSmtpServer server({});
    ASSERT_TRUE(server.started());
    std::string error;
    ASSERT_TRUE(SendMail(Account(server), MailSubject(PayoutMethod::Paytm, "Parlor"), MailBody(Request(PayoutMethod::Paytm)), error)) << error;
    auto mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    // The body is built with \n but arrives with \r\n, the line ending SMTP requires. The blank
    // line in the next check separates headers from body, so the name must be the first line of
    // the text.
    EXPECT_NE(mails[0].find("Subject: Paytm Redeem Requested for Parlor\r\n"), std::string::npos);
    EXPECT_NE(mails[0].find("\r\n\r\nName :Asha Rao\r\nUsername :Player7\r\nPaytm Number :9876543210\r\nEmailID : asha@mail.example\r\n"
                            "Requested Amount : $5\r\nRedeemed Points : 50000"),
              std::string::npos)
        << mails[0];
}

TEST_F(SmtpTest, AServerWithoutStartTlsOrWithAnUntrustedCertificateGetsNothing) {
    struct Case {
        const char* what;
        bool starttls;
        bool trusted;
    };
    for (const Case& c : {Case{"no STARTTLS", false, true}, Case{"untrusted certificate", true, false}}) {
        TestSmtpServer server({c.starttls});
        ASSERT_TRUE(server.started()) << c.what;
        SmtpAccount a = Account(server, c.trusted);
        if (!c.starttls) a.caFile.clear();
        std::string error;
        // A refusal has three parts: SendMail returns false, the error says something without
        // quoting the password, and the server has received no mail.
        EXPECT_FALSE(SendMail(a, "s", "b", error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(error.find("s3cret-pass"), std::string::npos) << "the password never shows in an error";
        EXPECT_TRUE(server.Mails().empty()) << c.what;
    }
}

TEST_F(SmtpTest, ThePasswordComesFromTheEnvironmentOrAPrivateSettingsFile) {
    engine::Settings::Set("smtp_host", "mail.example");
    engine::Settings::Set("smtp_user", "redeem@parlor.test");
    std::string error;
    // Host and user are present, so the missing password is what fails here. PARLOR_SMTP_PASSWORD
    // must be unset when the test starts.
    EXPECT_FALSE(SmtpAccount::FromSettings(error));

    parlor::testing::TempDir dir;
    const auto file = dir.path() / "settings.json";
    std::ofstream(file) << R"({"smtp_password": "from-file"})";
    chmod(file.c_str(), 0644);
    // Clear also drops the host and user set above, so both are set again after the load.
    engine::Settings::Clear();
    ASSERT_TRUE(engine::Settings::Load(file, error));
    engine::Settings::Set("smtp_host", "mail.example");
    engine::Settings::Set("smtp_user", "redeem@parlor.test");
    error.clear();
    EXPECT_FALSE(SmtpAccount::FromSettings(error)) << "a settings file others can read gives no password";
    EXPECT_NE(error.find("mode 0600"), std::string::npos) << error;
    EXPECT_EQ(error.find("from-file"), std::string::npos);

    // The file is not loaded again, yet the result changes: its mode is looked at when
    // FromSettings runs, not when the settings were read.
    chmod(file.c_str(), 0600);
    auto fromFile = SmtpAccount::FromSettings(error);
    ASSERT_TRUE(fromFile) << error;
    EXPECT_EQ(fromFile->password, "from-file");
    // No port was set, so this is the default.
    EXPECT_EQ(fromFile->port, 587);

    setenv("PARLOR_SMTP_PASSWORD", "from-env", 1);
    // The file still offers its own password at this point, so the environment wins over it.
    EXPECT_EQ(SmtpAccount::FromSettings(error)->password, "from-env");
    // A line break ends a command in SMTP, so a user name containing one would put a second
    // command into the conversation. It is refused even though a password is available.
    engine::Settings::Set("smtp_user", "a@b.c>\r\nRCPT TO:<x@y.z");
    EXPECT_FALSE(SmtpAccount::FromSettings(error));
}

}  // namespace
