/*
 * Builds the records that make up a report and describes their fields for reflection. A new
 * ReportPost stamps itself with the time and copies the device and settings data from the
 * environment. ReportHolder adds the attachments and the chat, which GetChat returns in time
 * order. Reports are stamped in UTC but the player's messages in local time, so the two cannot be
 * compared directly.
 */
#include "Porvan/Report/ReportRecords.h"

#include "Engine/Core/WallClock.h"
#include "Engine/Graphics/Frame.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Services/DeviceInfo.h"
#include "OstrelScript/BuildVersion.h"

namespace Porvan::Report {

// The parameters share the members' names: inside the initialisers the plain names mean the
// parameters, so the moves take from the arguments. The screenshot name stays empty here.
ReportPost::ReportPost(std::string header, std::string description, int coins, int keys, bool fromSave,
                       const ReportEnvironment& environment)
    : header(std::move(header)),
      description(std::move(description)),
      timestamp(environment.clock.UtcNow().Ticks()),
      coins(coins),
      keys(keys),
      loadedFromSave(fromSave) {
    SetDeviceData(environment);
}

void ReportPost::Describe(Engine::Type<ReportPost>& type) {
    type.Field("header", &ReportPost::header)
        .Field("description", &ReportPost::description)
        .Field("screenshot", &ReportPost::screenshot)
        .Field("timestamp", &ReportPost::timestamp)
        .Field("coins", &ReportPost::coins)
        .Field("keys", &ReportPost::keys)
        .Field("deviceName", &ReportPost::deviceName)
        .Field("deviceModel", &ReportPost::deviceModel)
        .Field("deviceType", &ReportPost::deviceType)
        .Field("os", &ReportPost::os)
        .Field("osLanguage", &ReportPost::osLanguage)
        .Field("processorType", &ReportPost::processorType)
        .Field("graphicsDeviceName", &ReportPost::graphicsDeviceName)
        .Field("gameLanguage", &ReportPost::gameLanguage)
        .Field("version", &ReportPost::version)
        .Field("resolutionWidth", &ReportPost::resolutionWidth)
        .Field("resolutionHeight", &ReportPost::resolutionHeight)
        .Field("qualityLevel", &ReportPost::qualityLevel)
        .Field("loadedFromSave", &ReportPost::loadedFromSave);
}

void ReportPost::SetDeviceData(const ReportEnvironment& environment) {
    deviceName = environment.device.name;
    deviceModel = environment.device.model;
    deviceType = environment.device.type;
    os = environment.device.operatingSystem;
    osLanguage = environment.device.language;
    processorType = environment.device.processor;
    // There may be no render device, and the name is then empty.
    graphicsDeviceName = environment.graphics ? environment.graphics->Name() : "";
    gameLanguage = environment.localization.SelectedLocale().name;
    version = Dbg::ApplicationVersion;
    // The resolution is stored as text, so a width of 1920 becomes "1920".
    resolutionWidth = std::to_string(environment.screen.PixelWidth());
    resolutionHeight = std::to_string(environment.screen.PixelHeight());
    qualityLevel = environment.quality.Current().name;
}

ReportMessage ReportMessage::FromUser(std::string text, const Engine::IWallClock& clock) {
    // Command and image stay empty, which makes Type() return Text.
    return {.text = std::move(text), .user = true, .timestamp = clock.LocalNow().Ticks()};
}

void ReportMessage::Describe(Engine::Type<ReportMessage>& type) {
    type.Field("text", &ReportMessage::text)
        .Field("command", &ReportMessage::command)
        .Field("image", &ReportMessage::image)
        .Field("user", &ReportMessage::user)
        .Field("timestamp", &ReportMessage::timestamp);
}

std::string ReportMessage::Date() const {
    const auto date = Engine::DateTime::FromTicks(timestamp);
    // Month and day are not padded but the time is: the fifth day of month 3 at seven past nine
    // gives "3-5 09:07:00" after the year.
    return date ? date->Format("yyyy-M-d HH:mm:ss") : "";
}

void ReportRecord::Describe(Engine::Type<ReportRecord>& type) {
    type.Field("report", &ReportRecord::report)
        .Field("status", &ReportRecord::status)
        .Field("scene", &ReportRecord::scene);
}

ReportHolder::ReportHolder(std::string screenshotBytes, std::optional<std::string> saveData,
                           std::optional<std::string> replayData)
    : screenshotBytes(std::move(screenshotBytes)),
      sceneSaveData(std::move(saveData)),
      replayData(std::move(replayData)) {}

void ReportHolder::Describe(Engine::Type<ReportHolder>& type) {
    // Only the chat is added to the base fields. The attachments and the report id are not
    // described, so code that works from this description does not see them.
    type.Base<ReportRecord>().Field("chat", &ReportHolder::chat);
}

std::vector<ReportMessage> ReportHolder::GetChat() const {
    std::vector<ReportMessage> messages;
    messages.reserve(chat.size());
    // The map is ordered by key, not by time, and its keys are dropped here.
    for (const auto& [key, message] : chat)
        messages.push_back(message);
    // With "a" stamped 300 and "b" stamped 100, the result is b, a. The sort is not stable, so
    // messages with equal stamps may come in either order.
    std::ranges::sort(messages, {}, &ReportMessage::timestamp);
    return messages;
}

}
