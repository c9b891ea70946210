/*
 * Turns a redemption request into a plain-text mail and sends it over SMTP with libcurl.
 * MailSubject and MailBody write the text, SmtpAccount::FromSettings collects and checks the
 * mailbox, and SendMail joins both into one message and blocks until the transfer ends. Failures
 * come back as false or nullopt with the reason in the error string, so a caller needs a valid
 * account before it can send.
 */
#include "economy/redemption/RedeemMail.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"

namespace Project::Scripts::Redeem {

std::string MailSubject(PayoutMethod method, const std::string& gameTitle) {
    return (method == PayoutMethod::Paytm ? "Paytm Redeem Requested for " : "Paypal Redeem Requested for ") + gameTitle;
}

// The form values go in as typed, line breaks included. They stand below the blank line that ends
// the mail headers, so they cannot add a header.
std::string MailBody(const RedeemRequest& r) {
    std::string body = "Name :" + r.name + "\nUsername :" + r.username;
    body += r.method == PayoutMethod::Paytm ? "\nPaytm Number :" + r.account : "\nPaypal-ID :" + r.account;
    body += "\nEmailID : " + r.email + "\nRequested Amount : " + r.payout + "\nRedeemed Points : " + r.coinCost;
    return body;
}

namespace {
bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// The password is read from the settings file itself, and only when nobody but its owner can read it.
std::optional<std::string> PasswordFromSettingsFile(std::string& error) {
    const auto& file = engine::Settings::File();
    struct stat st {};
    // A missing file leaves the error empty, and FromSettings then gives its general message.
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return std::nullopt;
    std::ifstream in(file);
    // Exceptions are switched off, so malformed JSON gives a discarded value, which the next test
    // catches.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("smtp_password") || !doc["smtp_password"].is_string())
        return std::nullopt;
    // Tested only once a password was found, so a settings file without one may have any mode. Any
    // group or other bit refuses it: 0640 & 077 is 040, while 0600 & 077 is 0.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        error = "smtp_password ignored: " + file.string() + " must be readable by its owner only (mode 0600)";
        return std::nullopt;
    }
    return doc["smtp_password"].get<std::string>();
}

// The message and how much of it libcurl has already taken.
struct Payload {
    std::string data;
    size_t offset = 0;
};

// libcurl calls this repeatedly for the next piece; returning 0 ends the message. With 1000 bytes
// and a 400-byte buffer the calls return 400, 400, 200 and 0.
size_t ReadPayload(char* buffer, size_t size, size_t count, void* user) {
    auto* p = static_cast<Payload*>(user);
    const size_t n = std::min(size * count, p->data.size() - p->offset);
    std::memcpy(buffer, p->data.data() + p->offset, n);
    p->offset += n;
    return n;
}

// Plain text with CRLF line ends, as the mail format wants.
std::string Crlf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Adds a CR only where none precedes the LF, so "a\nb\r\n" becomes "a\r\nb\r\n" and
        // existing pairs are not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}
}  // namespace

std::optional<SmtpAccount> SmtpAccount::FromSettings(std::string& error) {
    SmtpAccount a;
    a.host = engine::Settings::GetString("smtp_host");
    a.port = engine::Settings::GetInt("smtp_port", 587);
    a.user = engine::Settings::GetString("smtp_user");
    a.caFile = engine::Settings::GetString("smtp_ca_file");
    if (a.host.empty() || a.user.empty()) {
        error = "no mail account is configured (smtp_host, smtp_user)";
        return std::nullopt;
    }
    // The host and port are pasted into the URL, where a slash, an @ or a space would change its
    // meaning. The user stands between angle brackets in the headers and the envelope, so brackets
    // and line breaks are refused there.
    if (HasLineBreak(a.host) || HasLineBreak(a.user) || a.user.find_first_of("<>") != std::string::npos ||
        a.host.find_first_of("/@ ") != std::string::npos || a.port <= 0 || a.port > 65535) {
        error = "the mail account settings are malformed";
        return std::nullopt;
    }
    // The environment wins over the settings file; a variable that is set but empty counts as not
    // set.
    if (const char* env = std::getenv("PARLOR_SMTP_PASSWORD"); env && *env) {
        a.password = env;
    } else if (auto fromFile = PasswordFromSettingsFile(error)) {
        a.password = *fromFile;
    } else {
        // Keeps the more exact complaint about the file mode if there is one. This relies on the
        // caller passing in an empty error string.
        if (error.empty()) error = "no mail password is configured (PARLOR_SMTP_PASSWORD or smtp_password in the settings file)";
        return std::nullopt;
    }
    return a;
}

bool SendMail(const SmtpAccount& account, const std::string& subject, const std::string& body, std::string& error) {
    // The subject becomes a header line, so a break in it would start another header.
    if (HasLineBreak(subject)) {
        error = "the mail subject has a line break";
        return false;
    }
    // A function-local static is initialised once even when several threads arrive together, which
    // matters because mails are sent from worker threads. A failed start is remembered, and later
    // calls fail too.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::unique_ptr<CURL, void (*)(CURL*)> handle(ready ? curl_easy_init() : nullptr, &curl_easy_cleanup);
    if (!handle) {
        error = "could not start a mail transfer";
        return false;
    }
    CURL* h = handle.get();
    char date[64];
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    // Fills a local struct instead of the shared one gmtime uses, and gives UTC to match the fixed
    // +0000 in the date.
    gmtime_r(&now, &tm);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &tm);
    Payload payload;
    // The empty line after Content-Type separates headers from body. Crlf runs over the whole
    // message, so the headers and the body get the same line ends.
    payload.data = Crlf("Date: " + std::string(date) + "\nFrom: <" + account.user + ">\nTo: <" + account.user + ">\nSubject: " + subject +
                        "\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n" + body + "\n");

    const std::string url = "smtp://" + account.host + ":" + std::to_string(account.port);
    const std::string from = "<" + account.user + ">";
    curl_slist* rcpt = curl_slist_append(nullptr, from.c_str());
    // libcurl keeps the pointer and does not copy the list, so the list must live until
    // curl_easy_perform has returned. The payload and the error buffer are under the same rule.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> rcptOwner(rcpt, &curl_slist_free_all);
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp");
    // STARTTLS is required: a server that does not offer it gets nothing, not a plain-text login.
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!account.caFile.empty()) {
        // An extra bundle next to the system's trusted certificates, not in place of them.
        curl_easy_setopt(h, CURLOPT_CAINFO, account.caFile.c_str());
        curl_easy_setopt(h, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    curl_easy_setopt(h, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, account.password.c_str());
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &ReadPayload);
    curl_easy_setopt(h, CURLOPT_READDATA, &payload);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    // Keeps libcurl from using signals for timeouts, which do not mix with a transfer on a worker
    // thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // At most 10 seconds to connect and 30 for the whole transfer, which also limits how long a
    // form waits for its answer.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 30000L);
    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        // libcurl may leave the buffer empty, and the general text for the code is used then.
        error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
        return false;
    }
    return true;
}

}  // namespace Project::Scripts::Redeem
