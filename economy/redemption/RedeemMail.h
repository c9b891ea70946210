#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Project::Scripts::Redeem {

enum class PayoutMethod { Paytm, PayPal };

// One redemption request as it goes into the operator's mail.
struct RedeemRequest {
    PayoutMethod method = PayoutMethod::Paytm;
    std::string name;
    std::string username;
    std::string account;  // the Paytm wallet number or the PayPal id
    std::string email;
    std::string payout;   // the offer's payout text
    std::string coinCost; // the offer's coin cost text
};

std::string MailSubject(PayoutMethod method, const std::string& gameTitle);
std::string MailBody(const RedeemRequest& r);

// The operator's mailbox, from the settings: smtp_host, smtp_port (587), smtp_user (login,
// sender and recipient), smtp_password (the settings file at mode 0600, or PARLOR_SMTP_PASSWORD)
// and smtp_ca_file (an extra trusted certificate bundle).
struct SmtpAccount {
    std::string host;
    int port = 587;
    std::string user;
    std::string password;
    std::string caFile;

    static std::optional<SmtpAccount> FromSettings(std::string& error);
};

// Sends one plain-text mail from the account to itself over SMTP, STARTTLS required, the
// server's certificate and name verified; blocks, so it runs off the main thread. The error
// never contains the password.
bool SendMail(const SmtpAccount& account, const std::string& subject, const std::string& body, std::string& error);

}  // namespace Project::Scripts::Redeem
