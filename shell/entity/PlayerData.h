#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Event.h"

namespace Project::Scripts::Entity {

// The app-wide player profile in the preference store; class-wide members so any
// screen reads and writes it without holding the instance.
class PlayerData : public engine::Component {
    PARLOR_COMPONENT(PlayerData)
public:
    std::vector<std::string> profileAvatars;  // picture names in avatar order

    static inline engine::Ref<PlayerData> Instance;
    static inline engine::Event<> OnCoinsUpdate;
    static inline int32_t CurrentBet = 0;

    static int32_t Coins();
    static void SetCoins(int32_t v);
    static std::string CurrentAvatarID();
    static void SetCurrentAvatarID(const std::string& v);
    static std::string CurrentAvatar();  // the picture of CurrentAvatarID, else the first
    static std::string PlayerName();
    static void SetPlayerName(const std::string& v);
    static std::string PlayerID();
    static void SetPlayerID(const std::string& v);
    static std::string CurrentCountry();
    static void SetCurrentCountry(const std::string& v);
    static int32_t LaunchCount();
    static void SetLaunchCount(int32_t v);
    static int32_t RateUsShown();
    static void SetRateUsShown(int32_t v);
    static engine::DateTime LastLaunchTime();
    static void SetLastLaunchTime(engine::DateTime v);
    static engine::DateTime DailyStreakStartTime();
    static void SetDailyStreakStartTime(engine::DateTime v);
    static bool IsSoundEnabled();
    static void SetIsSoundEnabled(bool v);
    static bool IsMusicEnabled();
    static void SetIsMusicEnabled(bool v);
    static bool IsVibrationEnabled();
    static void SetIsVibrationEnabled(bool v);

    static int GetAvatarIndex(const std::string& name);
    static std::string GetData(const std::string& key, const std::string& defaultVal);
    static int32_t GetData(const std::string& key, int32_t defaultVal);
    static void SaveData(const std::string& key, const std::string& val);
    static void SaveData(const std::string& key, int32_t val);

    void Initialize();
    void Awake() override;
    nlohmann::json Describe() const override;

    // Fresh process state (tests): not initialised, no stake, no handlers.
    static void ResetProcessState();
    static std::string NewGuid();

private:
    static inline bool _isInitialized = false;
    static inline engine::DateTime _lastLaunchTime;
};

}  // namespace Project::Scripts::Entity
