/*
 * Checks the preference store at three levels: the values held in memory, what Save commits to the
 * SQLite file, and what is left after a reopen. Tests that need the file call Open with the
 * fixture's path, and use Close followed by Open to drop the memory view and read back what was
 * committed. Others look at the disk through a second connection while the store is still open.
 * Failure cases cover a corrupt file, a locked one and a folder that cannot be created, and the
 * last test covers the typed Pref wrapper.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/prefs/Pref.h"
#include "tests/engine/prefs/PrefsFixture.h"

using engine::PlayerPrefs;
namespace fs = std::filesystem;

class PlayerPrefsTest : public PrefsFixture {};

// Open is never called here, so the values live in memory alone.
TEST_F(PlayerPrefsTest, TypedValuesInMemoryWithoutAFile) {
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("Coins", 2500);
    PlayerPrefs::SetFloat("Volume", 0.75f);
    PlayerPrefs::SetString("PlayerName", "Guest");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2500);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Guest");
    EXPECT_EQ(PlayerPrefs::TypeOf("Volume"), "float");
    EXPECT_EQ(PlayerPrefs::TypeOf("Missing"), std::nullopt);

    // A read of another type gets the default, as the engine this imitates does.
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1);
    // Numbers are not converted either: an int read as a float gives the default, not 2500.0.
    EXPECT_EQ(PlayerPrefs::GetFloat("Coins", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Coins", "none"), "none");
    // A write of another type replaces the key.
    PlayerPrefs::SetString("Coins", "lots");
    EXPECT_EQ(PlayerPrefs::TypeOf("Coins"), "string");

    PlayerPrefs::DeleteKey("Coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 7), 7);
    PlayerPrefs::Save();  // nothing to save to; must simply do nothing
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerName"));
}

TEST_F(PlayerPrefsTest, SavedValuesSurviveAReopenAndUnsavedOnesDoNot) {
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_TRUE(fs::exists(db_));
    // The explicit length of 14 keeps the text after the NUL: 3 letters, the NUL, 7 characters
    // with the space, and 3 bytes of UTF-8. Without it the string would end after "nul".
    const std::string odd("nul\0inside \xe2\x82\xb9", 14);
    // The smallest int, written as a subtraction because 2147483648 does not fit in an int
    // literal.
    PlayerPrefs::SetInt("Coins", -2147483647 - 1);
    PlayerPrefs::SetFloat("Volume", -0.125f);
    PlayerPrefs::SetString("PlayerName", odd);
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetInt("Gone", 1);
    PlayerPrefs::Save();
    // The key is already on disk from the first Save, so the second Save has to carry the deletion
    // there, not just forget the value in memory.
    PlayerPrefs::DeleteKey("Gone");
    // Despite its name this key is committed by the Save below. The write that gets lost is the
    // later one to Coins.
    PlayerPrefs::SetInt("Unsaved", 5);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Coins", 10);  // never saved
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));  // Close empties the view

    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::TypeOf("Volume"), "float");
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), -0.125f);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), odd);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("Unsaved"), 5);

    // The wipe and the write share one Save, so their order matters: keys from before the wipe
    // must go and the one set after it must stay.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("AfterWipe", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
    EXPECT_TRUE(PlayerPrefs::HasKey("AfterWipe"));
}

TEST_F(PlayerPrefsTest, NaNIsRefusedAndChangesNothing) {
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    PlayerPrefs::SetFloat("Volume", 0.5f);
    // A refused write leaves the earlier 0.5 in place and logs an error, instead of deleting the
    // key or storing a zero.
    PlayerPrefs::SetFloat("Volume", std::nanf(""));
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_TRUE(LoggedError("NaN"));
    PlayerPrefs::SetFloat("Far", INFINITY);  // infinity is stored faithfully
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_EQ(PlayerPrefs::GetFloat("Far"), INFINITY);
}

// Save inside a group commits nothing. The commit happens when the outermost Group is destroyed,
// so a purchase reaches the disk as a whole or not at all.
TEST_F(PlayerPrefsTest, GroupDefersSaveUntilTheOutermostGroupEnds) {
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    PlayerPrefs::SetInt("Coins", 100);
    PlayerPrefs::Save();
    {
        PlayerPrefs::Group purchase;
        EXPECT_TRUE(PlayerPrefs::InGroup());
        PlayerPrefs::SetInt("Coins", 60);
        PlayerPrefs::Save();
        {
            // This group ends before the disk checks below, which shows that leaving an inner
            // group does not commit.
            PlayerPrefs::Group inner;
            PlayerPrefs::SetInt("RedDice", 1);
            PlayerPrefs::Save();
        }
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 60);  // reads see the pending values
        // The second connection sees committed data only, so it still reads 100 while memory
        // already holds 60.
        EXPECT_EQ(OnDisk("Coins"), 100);
        EXPECT_EQ(OnDisk("RedDice"), std::nullopt);
    }
    EXPECT_FALSE(PlayerPrefs::InGroup());
    EXPECT_EQ(OnDisk("Coins"), 60);
    EXPECT_EQ(OnDisk("RedDice"), 1);
}

// Leaving the group by an exception puts back the view from before it, undoing sets and deletes
// alike.
TEST_F(PlayerPrefsTest, GroupLeftByAnExceptionDiscardsItsWrites) {
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    PlayerPrefs::SetInt("Coins", 100);
    try {
        PlayerPrefs::Group purchase;
        PlayerPrefs::SetInt("Coins", 60);
        PlayerPrefs::DeleteKey("Coins");
        PlayerPrefs::SetInt("RedDice", 1);
        throw std::runtime_error("grant failed");
    } catch (const std::runtime_error&) {
    }
    // Back to 100, although that value had not been saved when the group began: the rollback goes
    // to the state at the group's start, not to the last Save.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 100);
    EXPECT_FALSE(PlayerPrefs::HasKey("RedDice"));
    EXPECT_TRUE(LoggedError("group"));
    PlayerPrefs::Save();
    EXPECT_EQ(OnDisk("Coins"), 100);  // the write from before the group is still pending and saved
}

TEST_F(PlayerPrefsTest, CorruptFileIsMovedAsideAndAFreshStoreWorks) {
    fs::create_directories(db_.parent_path());
    // A SQLite file starts with a fixed header, which this text lacks, so the store cannot be
    // opened as a database.
    const std::string garbage = "this is not a database, just some garbage bytes \x01\x02\x03" + std::string(4000, '\x7f');
    std::ofstream(db_, std::ios::binary) << garbage;

    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_TRUE(LoggedError("moved aside"));
    std::vector<fs::path> aside;
    for (auto& e : fs::directory_iterator(db_.parent_path()))
        if (e.path().filename().string().starts_with("prefs.db.corrupt-")) aside.push_back(e.path());
    // Exactly one file is set aside, and its bytes must equal the original, so that nothing the
    // user had is lost.
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);

    PlayerPrefs::SetInt("Coins", 2500);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 2500);
    // The earlier LoggedError call used up the first message, so this one covers only what was
    // logged since, including the second Open.
    EXPECT_FALSE(LoggedError("moved aside"));
}

TEST_F(PlayerPrefsTest, StoreLockedByAnotherProcessIsLeftAlone) {
    ASSERT_TRUE(PlayerPrefs::Open(db_));
    PlayerPrefs::SetInt("Coins", 7);
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    // A second raw connection plays the other process: its exclusive transaction keeps the store
    // from reading or writing the file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(PlayerPrefs::Open(db_));
    EXPECT_TRUE(LoggedError("locked"));
    // The lock has to be released before the next Open, which must then find the old value
    // untouched.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_TRUE(PlayerPrefs::Open(db_));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 7);
    // A busy file must not be mistaken for a damaged one, so nothing may have been renamed.
    for (auto& e : fs::directory_iterator(db_.parent_path()))
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
}

TEST_F(PlayerPrefsTest, NoStoreAtAllFallsBackToMemory) {
    fs::create_directories(dir_);
    // A plain file now occupies the name of the store's parent folder, so that folder cannot be
    // created and Open must fail.
    std::ofstream(dir_ / "sub") << "a file where the folder should be";
    EXPECT_FALSE(PlayerPrefs::Open(db_));
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_TRUE(fs::is_regular_file(dir_ / "sub"));  // nothing of the user's is moved for this
    PlayerPrefs::SetInt("Coins", 3);
    PlayerPrefs::Save();
    // Save with no store behind it neither fails nor drops the value from memory.
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 3);
}

// A Pref ties a key to one type and one default. Get returns that default while the key is absent,
// and Set writes to the same store that PlayerPrefs reads, as the Coins check below shows.
TEST_F(PlayerPrefsTest, TypedKeyDeclaredOnceWithItsDefault) {
    static const engine::Pref<int32_t> kCoins{"Coins", 2500};
    static const engine::Pref<float> kVolume{"Volume", 1.0f};
    static const engine::Pref<std::string> kName{"PlayerName", "Guest"};
    EXPECT_EQ(kCoins.Get(), 2500);
    EXPECT_EQ(kName.Get(), "Guest");
    EXPECT_FALSE(kCoins.Has());
    kCoins.Set(10);
    kVolume.Set(0.5f);
    kName.Set("Asha");
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 10);
    EXPECT_EQ(kVolume.Get(), 0.5f);
    EXPECT_EQ(kName.Get(), "Asha");
    kCoins.Delete();
    // Deleting brings the declared default back, 2500 and not 0.
    EXPECT_EQ(kCoins.Get(), 2500);
}
