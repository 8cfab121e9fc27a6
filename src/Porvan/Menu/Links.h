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
    /// Does nothing without an address.
    void OpenGameLink(const std::string& link, const std::string& logString) const;

    void OpenInstagram() const { Open(Link::Instagram); }
    void OpenTwitter() const { Open(Link::Twitter); }
    void OpenTelegram() const { Open(Link::Telegram); }
    void OpenVK() const { Open(Link::VK); }
    void OpenTickTok() const { Open(Link::TickTok); }
    void OpenFacebook() const { Open(Link::Facebook); }
    void OpenBricklet() const { Open(Link::Bricklet); }
    void OpenUmbrix() const { Open(Link::Umbrix); }

private:
    void Open(Link link) const;

    const LinkSettings& settings;
    Engine::IUrlOpener& urlOpener;
};

/// The buttons of the links panel.
class LinksBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<LinksBehaviour>& type);

    void Construct(const OpenLinks& openLinks, Engine::SceneManager& sceneManager);

    void OpenInstagram() { links->OpenInstagram(); }
    void OpenTwitter() { links->OpenTwitter(); }
    void OpenTelegram() { links->OpenTelegram(); }
    void OpenVK() { links->OpenVK(); }
    void OpenTickTok() { links->OpenTickTok(); }
    void OpenFacebook() { links->OpenFacebook(); }
    void OpenBricklet() { links->OpenBricklet(); }
    void OpenUmbrix() { links->OpenUmbrix(); }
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
