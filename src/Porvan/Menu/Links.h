#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class IUrlOpener;
class SceneManager;
}

namespace Porvan::Menu {

/// The pages that the game can open. Any may be empty.
struct LinkSettings final : Engine::Asset {
    /// The game's own page, where it is rated.
    std::string store_url;
    std::string instagram_url;
    std::string twitter_url;
    std::string telegram_url;
    std::string vk_url;
    std::string ticktok_url;
    std::string facebook_url;
    std::string bricklet_android_url;
    std::string umbrix_android_url;
    std::string bricklet_ios_url;
    std::string umbrix_ios_url;

    static void Describe(Engine::Type<LinkSettings>& type);
};

enum class Link { Instagram, Twitter, Telegram, VK, TickTok, Facebook, Bricklet, Umbrix };

/// Opens the makers' pages and counts the visits.
class OpenLinks {
public:
    OpenLinks(const LinkSettings& settings, Engine::IUrlOpener& urlOpener) : settings(settings), urlOpener(urlOpener) {}

    bool HasAddress(Link link) const;
    void Open(Link link) const;
    /// Does nothing without an address.
    void OpenGameLink(const std::string& link, const std::string& logString) const;

private:
    const LinkSettings& settings;
    Engine::IUrlOpener& urlOpener;
};

/// The buttons of the links panel.
class LinksBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<LinksBehaviour>& type);

    void Construct(const OpenLinks& openLinks, Engine::SceneManager& sceneManager);

    void OpenInstagram() { links->Open(Link::Instagram); }
    void OpenTwitter() { links->Open(Link::Twitter); }
    void OpenTelegram() { links->Open(Link::Telegram); }
    void OpenVK() { links->Open(Link::VK); }
    void OpenTickTok() { links->Open(Link::TickTok); }
    void OpenFacebook() { links->Open(Link::Facebook); }
    void OpenBricklet() { links->Open(Link::Bricklet); }
    void OpenUmbrix() { links->Open(Link::Umbrix); }
    /// By way of the first scene, whose start-up runs again.
    void GotoMenu();

private:
    const OpenLinks* links = nullptr;
    Engine::SceneManager* scenes = nullptr;
};

/// Hides its object unless at least one of its links has an address.
class ShowIfLinked final : public Engine::Component {
public:
    static void Describe(Engine::Type<ShowIfLinked>& type);

    void Construct(const OpenLinks& openLinks);

private:
    std::vector<Link> links;
};

}
