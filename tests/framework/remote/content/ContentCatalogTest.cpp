/*
 * Checks how catalogue text becomes groups of files, and how a version and a platform turn into
 * parts of a content location. Two small builders assemble the JSON, so each case spells out just
 * the field it is about. Parse and FilesOf report through a shared pattern: an empty result plus a
 * reason in the error string, and the tests compare that reason word for word.
 */
#include "framework/remote/content/ContentCatalog.h"

#include <gtest/gtest.h>

#include "framework/remote/content/RemoteContent.h"

namespace {
using VQX::RemoteContent::ContentCatalog;
using VQX::RemoteContent::RemoteContent;

// Sixty-four lowercase hex digits are a well-formed sha256 here; the same length in capitals is
// refused further down.
const std::string kHash(64, 'a');

// Takes the entries already joined by commas and puts them in a single group G, which is why the
// expected reasons below speak of group G.
std::string Catalog(const std::string& files) { return R"({"groups": {"G": {"files": [)" + files + "]}}}"; }
std::string File(const std::string& path, long long size = 3, const std::string& hash = kHash) {
    return R"({"path": ")" + path + R"(", "size": )" + std::to_string(size) + R"(, "sha256": ")" + hash + R"("})";
}

TEST(ContentCatalogTest, ParsesGroupsAndTheirFiles) {
    std::string error;
    auto c = ContentCatalog::Parse(R"({"groups": {"A": {"files": [)" + File("a/x.json", 5) + R"(]}, "B": {"files": []}}})", error);
    ASSERT_TRUE(c) << error;
    ASSERT_TRUE(c->Find("A"));
    EXPECT_EQ(c->Find("A")->files.at(0).path, "a/x.json");
    EXPECT_EQ(c->Find("A")->files.at(0).size, 5);
    EXPECT_TRUE(c->Find("B")->files.empty());
    // A group that is absent is told apart from B, which is found but holds no files.
    EXPECT_FALSE(c->Find("C"));
    // The union of groups names each file once.
    auto both = ContentCatalog::Parse(R"({"groups": {"A": {"files": [)" + File("s/x") + R"(]}, "B": {"files": [)" + File("s/x") + "," +
                                          File("b/y") + "]}}}",
                                      error);
    ASSERT_TRUE(both) << error;
    // A and B together list three entries, s/x twice and b/y once, which leaves two files.
    EXPECT_EQ(both->FilesOf({"A", "B"}, error).size(), 2u);
    // One unknown name empties the whole answer, even though A exists, so a caller cannot mistake
    // a partial list for a complete one.
    EXPECT_TRUE(both->FilesOf({"A", "Z"}, error).empty());
    EXPECT_EQ(error, "no content group Z");
}

TEST(ContentCatalogTest, RefusesBadInputWithAReason) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The backslash case is escaped twice: C++ turns four into two, and JSON turns two into the
    // one shown in the reason. In the last case both groups give s/x the same hash, so the sizes 3
    // and 4 alone make them disagree.
    const Case cases[] = {
        {"not json", "catalogue is not a JSON object"},
        {"[]", "catalogue is not a JSON object"},
        {R"({"version": 1})", "catalogue has no \"groups\" object"},
        {R"({"groups": {"G": {}}})", "group G has no \"files\" array"},
        {Catalog(R"({"path": "a"})"), "group G has a file without path, size and sha256"},
        {Catalog(File("../escape")), "group G names an unsafe path: ../escape"},
        {Catalog(File("/etc/passwd")), "group G names an unsafe path: /etc/passwd"},
        {Catalog(File("a//b")), "group G names an unsafe path: a//b"},
        {Catalog(File("a/./b")), "group G names an unsafe path: a/./b"},
        {Catalog(File("a\\\\b")), "group G names an unsafe path: a\\b"},
        {Catalog(File("a/b", -1)), "group G gives a negative size for a/b"},
        {Catalog(File("a/b", 3, "ABC")), "group G gives a malformed sha256 for a/b"},
        {Catalog(File("a/b", 3, std::string(64, 'A'))), "group G gives a malformed sha256 for a/b"},
        {R"({"groups": {"A": {"files": [)" + File("s/x", 3) + R"(]}, "B": {"files": [)" + File("s/x", 4) + "]}}}",
         "groups disagree on s/x"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case keeps the reason of the previous one from satisfying the
        // comparison.
        std::string error;
        EXPECT_FALSE(ContentCatalog::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ContentCatalogTest, GameVersionKeepsTheFirstTwoParts) {
    // The parts are kept as text: 2.10.5 gives 2.10, which a number would shorten to 2.1. A
    // version without a dot stays whole.
    const std::pair<const char*, const char*> cases[] = {{"1.7.3", "1.7"}, {"2", "2"}, {"2.10.5", "2.10"}, {"1.0", "1.0"}};
    for (auto& [version, expected] : cases) EXPECT_EQ(RemoteContent::GameVersionOf(version), expected) << version;
    EXPECT_EQ(RemoteContent::PlatformFolder(VQX::Core::Platform::Google_PlayStore), "Google");
    EXPECT_EQ(RemoteContent::PlatformFolder(VQX::Core::Platform::Amazon_AppStore), "Amazon");
    EXPECT_EQ(RemoteContent::PlatformFolder(VQX::Core::Platform::Apple_AppStore), "Apple");
    EXPECT_EQ(RemoteContent::PlatformFolder(VQX::Core::Platform::Distribution_Portal), "Other");
}

}  // namespace
