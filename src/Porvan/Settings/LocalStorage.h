#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Files/Preferences.h"

namespace Engine {
class IWallClock;
}

namespace Porvan {

/// The game's device settings, flags and time stamps. Times are the decimal text of a tick count.
class LocalStorage {
public:
    static constexpr std::string_view FPS_PRESET = "FPS";
    static constexpr std::string_view MUSIC_LEVEL = "MUSIC_LEVEL";
    static constexpr std::string_view SOUND_LEVEL = "SOUND_LEVEL";
    static constexpr std::string_view STRESS_TESTED = "STRESS_TESTED_7";
    static constexpr std::string_view CONSENT = "CONSENT";
    static constexpr std::string_view DECLINED_PLAYGAMES = "DECLINED_PLAYGAMES";
    static constexpr std::string_view REVIEWED = "REVIEWED";
    static constexpr std::string_view REVIEW_DECLINED = "REVIEW_DECLINED";
    static constexpr std::string_view REWARD_TIME = "REWARD_TIME";
    static constexpr std::string_view LAST_REWARD_TIME = "LAST_REWARD_TIME";
    static constexpr std::string_view EXIT_TIME = "EXIT_TIME";
    static constexpr std::string_view KEY = "KEY";

    static constexpr int DEFAULT_FPS = 60;
    static constexpr float DEFAULT_LEVEL = 1;

    LocalStorage(Engine::Preferences& preferences, const Engine::IWallClock& clock)
        : preferences(preferences), clock(clock) {}

    int FPS() const { return preferences.GetInt(FPS_PRESET, DEFAULT_FPS); }
    void SetFPS(int fps) { preferences.SetInt(FPS_PRESET, fps); }
    float MusicVolume() const { return preferences.GetFloat(MUSIC_LEVEL, DEFAULT_LEVEL); }
    void SetMusicVolume(float level) { preferences.SetFloat(MUSIC_LEVEL, level); }
    float SoundVolume() const { return preferences.GetFloat(SOUND_LEVEL, DEFAULT_LEVEL); }
    void SetSoundVolume(float level) { preferences.SetFloat(SOUND_LEVEL, level); }

    /// The number of a `ConsentStatus`, unchecked.
    int Consent() const { return preferences.GetInt(CONSENT); }
    void SetConsent(int status) { preferences.SetInt(CONSENT, status); }

    bool StressTested() const { return Flag(STRESS_TESTED); }
    void SetStressTested(bool value) { SetFlag(STRESS_TESTED, value); }
    bool DeclinedPlayGames() const { return Flag(DECLINED_PLAYGAMES); }
    void SetDeclinedPlayGames(bool value) { SetFlag(DECLINED_PLAYGAMES, value); }
    bool Reviewed() const { return Flag(REVIEWED); }
    void SetReviewed(bool value) { SetFlag(REVIEWED, value); }
    bool ReviewedDeclined() const { return Flag(REVIEW_DECLINED); }
    void SetReviewedDeclined(bool value) { SetFlag(REVIEW_DECLINED, value); }

    // These two are local dates.
    std::string StartRewardTimeStr() const { return preferences.GetString(REWARD_TIME); }
    void SetStartRewardTimeStr(std::string ticks) { preferences.SetString(REWARD_TIME, std::move(ticks)); }
    std::string LastRewardTimeStr() const { return preferences.GetString(LAST_REWARD_TIME); }
    void SetLastRewardTimeStr(std::string ticks) { preferences.SetString(LAST_REWARD_TIME, std::move(ticks)); }
    /// In UTC.
    std::string ExitTimeStr() const { return preferences.GetString(EXIT_TIME); }
    void SetExitTimeStr(std::string ticks) { preferences.SetString(EXIT_TIME, std::move(ticks)); }

    /// Stores the current UTC time first when there is none; a text that is no time reads as tick 0.
    Engine::DateTime LoadTime(std::string_view key);
    void SaveTime(std::string_view key, Engine::DateTime time);

    // Earlier builds kept the key of the player's save here.
    bool HasKey() const { return preferences.HasKey(KEY); }
    std::string KeyText() const { return preferences.GetString(KEY); }
    /// Throws when the text is not Base64.
    std::string Key() const;
    void DeleteKey() { preferences.DeleteKey(KEY); }

    /// Writes the changes now instead of in the background.
    void Flush() { preferences.Save(); }

private:
    bool Flag(std::string_view key) const { return preferences.GetInt(key) == 1; }
    void SetFlag(std::string_view key, bool value) { preferences.SetInt(key, value ? 1 : 0); }

    Engine::Preferences& preferences;
    const Engine::IWallClock& clock;
};

}
