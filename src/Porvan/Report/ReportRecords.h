#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct DeviceInfo;
class IRenderDevice;
class IWallClock;
class Localization;
class QualitySettings;
class Screen;
template <class>
class Type;
}

// The field names here are the format that the support side reads and writes.
namespace Porvan::Report {

/// Where a report finds what it says of the device and the game's settings.
struct ReportEnvironment {
    ReportEnvironment(const Engine::IWallClock& clock, const Engine::DeviceInfo& device,
                      const Engine::IRenderDevice* graphics, const Engine::Screen& screen,
                      const Engine::QualitySettings& quality, const Engine::Localization& localization)
        : clock(clock),
          device(device),
          graphics(graphics),
          screen(screen),
          quality(quality),
          localization(localization) {}

    const Engine::IWallClock& clock;
    const Engine::DeviceInfo& device;
    /// Null without a window.
    const Engine::IRenderDevice* graphics;
    const Engine::Screen& screen;
    const Engine::QualitySettings& quality;
    const Engine::Localization& localization;
};

struct ReportPost {
    ReportPost() = default;
    ReportPost(std::string header, std::string description, int coins, int keys, bool fromSave,
               const ReportEnvironment& environment);

    static void Describe(Engine::Type<ReportPost>& type);
    void SetDeviceData(const ReportEnvironment& environment);

    std::string header;
    std::string description;
    /// The name of the uploaded file.
    std::string screenshot;
    /// In ticks, UTC.
    std::int64_t timestamp = 0;
    int coins = 0;
    int keys = 0;
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string os;
    std::string osLanguage;
    std::string processorType;
    std::string graphicsDeviceName;
    std::string gameLanguage;
    std::string version;
    std::string resolutionWidth;
    std::string resolutionHeight;
    std::string qualityLevel;
    bool loadedFromSave = false;
};

struct ReportMessage {
    enum class MessageType { Text, Image };

    /// What the player says now.
    static ReportMessage FromUser(std::string text, const Engine::IWallClock& clock);
    static void Describe(Engine::Type<ReportMessage>& type);

    MessageType Type() const { return image.empty() ? MessageType::Text : MessageType::Image; }
    /// Empty when the time stamp is out of range.
    std::string Date() const;

    std::string text;
    std::string command;
    std::string image;
    /// False for a reply.
    bool user = false;
    /// In ticks of the player's local time.
    std::int64_t timestamp = 0;
};

/// The part of a report that the game writes.
struct ReportRecord {
    static void Describe(Engine::Type<ReportRecord>& type);

    ReportPost report;
    std::string status;
    std::string scene;
};

/// A report: with its attachments on the way out, with its key and chat when it is read back.
class ReportHolder : public ReportRecord {
public:
    ReportHolder() = default;
    ReportHolder(std::string screenshotBytes, std::optional<std::string> saveData,
                 std::optional<std::string> replayData);

    static void Describe(Engine::Type<ReportHolder>& type);

    const std::string& GetScreenshotBytes() const { return screenshotBytes; }
    const std::optional<std::string>& GetSceneSaveData() const { return sceneSaveData; }
    const std::optional<std::string>& GetRecordSaveData() const { return replayData; }
    const std::string& GetReportId() const { return reportId; }
    void SetReportId(std::string key) { reportId = std::move(key); }
    /// Oldest first.
    std::vector<ReportMessage> GetChat() const;

    std::map<std::string, ReportMessage> chat;

private:
    std::string screenshotBytes;
    std::optional<std::string> sceneSaveData;
    std::optional<std::string> replayData;
    std::string reportId;
};

using ReportList = std::vector<ReportHolder>;

}
