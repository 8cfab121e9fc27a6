#pragma once

#include <string>

namespace Engine {

/// Where the game reads and writes; none ends in a slash.
struct Folders {
    std::string content;
    /// The persistent data folder: saves, play records and photos.
    std::string player;
    std::string keys;
    std::string services;
    std::string config;
    /// What can be made again, and may be lost.
    std::string cache;

    /// The folders of the current user, from the XDG variables or else the home folder.
    static Folders ForUser(std::string content);
};

}
