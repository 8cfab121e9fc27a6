/*
 * Opens outside pages by looking up, for a `Link`, the settings field with its address and the
 * event name to log. Opening a link and asking whether it has an address use the same table, so
 * the two cannot disagree. An empty address is neither opened nor logged, and `ShowIfLinked` uses
 * the same test to hide an object. `LinksBehaviour` passes its buttons on to `OpenLinks` and adds
 * a way back to scene 0.
 */
#include "Porvan/Menu/Links.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Services/IUrlOpener.h"
#include "OstrelScript/ZLog.h"

#include <array>

namespace Porvan::Menu {

namespace {

struct Target {
    // A pointer to member lets the table be constant and exist without any settings object. It is
    // applied to the real settings at the time of the call.
    std::string LinkSettings::* address;
    const char* event;
};

// The returned reference outlives the call because the table is static.
const Target& TargetOf(Link link) {
    // In the order of `Link`.
    static constexpr std::array targets{
        Target{&LinkSettings::instagram_url, "link_to_instagram"},
        Target{&LinkSettings::twitter_url, "link_to_twitter"},
        Target{&LinkSettings::telegram_url, "link_to_telegram"},
        Target{&LinkSettings::vk_url, "link_to_vk"},
        Target{&LinkSettings::ticktok_url, "link_to_ticktok"},
        Target{&LinkSettings::facebook_url, "link_to_facebook"},
        Target{&LinkSettings::bricklet_android_url, "link_to_bricklet_android"},
        Target{&LinkSettings::umbrix_android_url, "link_to_umbrix_android"},
    };
    // The enum value is the index: `Link::VK` is 3 and picks the fourth entry. A link added in the
    // middle of the enum or the table alone would shift the later ones to a wrong address and
    // event.
    return Engine::At(targets, static_cast<int>(link), "link");
}

}

void LinkSettings::Describe(Engine::Type<LinkSettings>& type) {
    type.Field("store_url", &LinkSettings::store_url)
        .Field("instagram_url", &LinkSettings::instagram_url)
        .Field("twitter_url", &LinkSettings::twitter_url)
        .Field("telegram_url", &LinkSettings::telegram_url)
        .Field("vk_url", &LinkSettings::vk_url)
        .Field("ticktok_url", &LinkSettings::ticktok_url)
        .Field("facebook_url", &LinkSettings::facebook_url)
        .Field("bricklet_android_url", &LinkSettings::bricklet_android_url)
        .Field("umbrix_android_url", &LinkSettings::umbrix_android_url)
        .Field("bricklet_ios_url", &LinkSettings::bricklet_ios_url)
        .Field("umbrix_ios_url", &LinkSettings::umbrix_ios_url);
}

bool OpenLinks::HasAddress(Link link) const {
    return !(settings.*TargetOf(link).address).empty();
}

void OpenLinks::Open(Link link) const {
    const Target& target = TargetOf(link);
    OpenGameLink(settings.*target.address, target.event);
}

void OpenLinks::OpenGameLink(const std::string& link, const std::string& logString) const {
    if (link.empty())
        return;
    // The outcome of the opening is not looked at, so the event counts requests and not pages that
    // really appeared.
    urlOpener.Open(link);
    OstrelScript::ZLog::LogEvent(logString);
}

void LinksBehaviour::Describe(Engine::Type<LinksBehaviour>& type) {
    type.Method("OpenInstagram", &LinksBehaviour::OpenInstagram)
        .Method("OpenTwitter", &LinksBehaviour::OpenTwitter)
        .Method("OpenTelegram", &LinksBehaviour::OpenTelegram)
        .Method("OpenVK", &LinksBehaviour::OpenVK)
        .Method("OpenTickTok", &LinksBehaviour::OpenTickTok)
        .Method("OpenFacebook", &LinksBehaviour::OpenFacebook)
        .Method("OpenBricklet", &LinksBehaviour::OpenBricklet)
        .Method("OpenUmbrix", &LinksBehaviour::OpenUmbrix)
        .Method("GotoMenu", &LinksBehaviour::GotoMenu);
}

// Has to run before any button is used, since the handlers follow both pointers without a test.
void LinksBehaviour::Construct(const OpenLinks& openLinks, Engine::SceneManager& sceneManager) {
    links = &openLinks;
    scenes = &sceneManager;
}

void LinksBehaviour::GotoMenu() {
    scenes->LoadSceneAsync(0);
}

void ShowIfLinked::Describe(Engine::Type<ShowIfLinked>& type) {
    type.Field("links", &ShowIfLinked::links);
}

void ShowIfLinked::Construct(const OpenLinks& openLinks) {
    // `none_of` is true for an empty list, so an object with no links set is hidden too. Nothing
    // here activates an object: one that starts inactive stays so even if a link has an address.
    if (std::ranges::none_of(links, [&](Link link) { return openLinks.HasAddress(link); }))
        Owner().SetActive(false);
}

}
