/*
 * Checks KVData, a map of text values with typed getters and setters. Setters turn a value into
 * text, and getters parse that text and return the caller's default when the key is missing or the
 * text does not fit the type. The last test builds a map from CSV text.
 */
#include <gtest/gtest.h>

#include "framework/core/KVData.h"

namespace VQX::Core {
namespace {

struct ReadCase {
    const char* text;
    bool okBool;
    bool boolValue;
    bool okInt;
    int32_t intValue;
};

TEST(KVData, ReadsTextWithTheDefaultForWhatDoesNotParse) {
    // The whole text must parse: "12a" and "1.5" are no integers, and 2147483648 is one more than
    // an int32 can hold. A leading plus sign is accepted.
    const ReadCase cases[] = {
        {"TRUE", true, true, false, 0},     {"false", true, false, false, 0}, {"12a", false, false, false, 0},
        {"-17", false, false, true, -17},   {"+8", false, false, true, 8},    {"2147483648", false, false, false, 0},
        {"", false, false, false, 0},       {"1.5", false, false, false, 0},
    };
    for (const auto& c : cases) {
        KVData kv;
        kv.SetString("k", c.text);
        SCOPED_TRACE(c.text);
        // The default is the opposite of the expected value, so a default returned by mistake
        // cannot pass for a parsed one. In the same way, 99 appears in no row.
        EXPECT_EQ(kv.GetBool("k", !c.boolValue), c.okBool ? c.boolValue : !c.boolValue);
        EXPECT_EQ(kv.GetInt("k", 99), c.okInt ? c.intValue : 99);
    }
    KVData empty;
    EXPECT_EQ(empty.GetInt("missing", 5), 5);
    EXPECT_EQ(empty.GetString("missing", "d"), "d");
    EXPECT_FALSE(empty.HasKey("missing"));
}

TEST(KVData, SettersStoreTextThatReadsBack) {
    KVData kv;
    kv.SetBool("b", true);
    kv.SetInt("i", -42);
    kv.SetLong("l", -5000000000LL);
    kv.SetFloat("f", 0.1f);
    kv.SetDouble("d", 2.5);
    EXPECT_EQ(kv.data.at("b"), "True");
    EXPECT_EQ(kv.data.at("i"), "-42");
    EXPECT_EQ(kv.data.at("l"), "-5000000000");
    EXPECT_EQ(kv.data.at("d"), "2.5");
    EXPECT_EQ(kv.GetFloat("f", 0), 0.1f);
    EXPECT_EQ(kv.GetLong("l", 0), -5000000000LL);
    // Types are not stored, so the integer's text "-42" also reads as a double, while "True" does
    // not and gives the default.
    EXPECT_EQ(kv.GetDouble("i", 0), -42.0);
    EXPECT_EQ(kv.GetDouble("b", 7.0), 7.0);

    kv.SetInt("i", 3);  // replaces
    EXPECT_EQ(kv.data.size(), 5u);
    EXPECT_EQ(kv.GetInt("i", 0), 3);
    kv.Clear();
    EXPECT_TRUE(kv.data.empty());
}

TEST(KVData, JsonNodeFallsBackToTheParsedDefault) {
    KVData kv;
    kv.SetJsonNode("j", R"({"a":[1,2]})");
    kv.SetString("bad", "{not json");
    EXPECT_EQ(kv.GetJsonNode("j", "null")["a"][1], 2);
    // The default is itself JSON text, parsed when the key is missing or its value is not valid
    // JSON.
    EXPECT_EQ(kv.GetJsonNode("bad", "[3]"), nlohmann::json::array({3}));
    EXPECT_EQ(kv.GetJsonNode("missing", R"({"x":1})")["x"], 1);
}

TEST(KVData, GetNewFromCSV) {
    struct Case {
        const char* csv;
        std::map<std::string, std::string> expected;
    };
    // The first column is the key and the third the value. Rows with fewer than four columns are
    // skipped, so "a,b,c" adds nothing, but an empty key is kept.
    const Case cases[] = {
        {"a,b,c", {}},
        {"a,b,c,d", {{"a", "c"}}},
        {"a,b,c,d,e\nshort,line\n\nk,x,v,y", {{"a", "c"}, {"k", "v"}}},
        {",,empty key,", {{"", "empty key"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        std::string error;
        auto kv = KVData::GetNewFromCSV(c.csv, &error);
        ASSERT_TRUE(kv.has_value()) << error;
        EXPECT_EQ(kv->data, c.expected);
    }

    std::string error;
    // A repeated key fails the whole parse, and the error names the key and its line, counted from
    // 1.
    EXPECT_FALSE(KVData::GetNewFromCSV("a,1,x,1\nb,2,y,2\na,3,z,3", &error).has_value());
    EXPECT_NE(error.find("'a'"), std::string::npos);
    EXPECT_NE(error.find("line 3"), std::string::npos);
}

}  // namespace
}  // namespace VQX::Core
