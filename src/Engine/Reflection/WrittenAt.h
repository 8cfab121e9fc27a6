#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A base for what is checked only once its scene runs, so that a mistake found then is still named where it was
/// written. The reader tells it the place; an override read later replaces it.
class WrittenAt {
public:
    void SetWrittenPlace(std::string place) { writtenPlace = std::move(place); }
    /// As errors begin: "levels/shed/room.json: Shed/Key/ZScriptObject.script[0] (in mechanics/pickup.json)". Empty for
    /// what code made.
    const std::string& WrittenPlace() const { return writtenPlace; }
    std::string WrittenPlaceOr(std::string_view otherwise) const {
        return writtenPlace.empty() ? std::string(otherwise) : writtenPlace;
    }

private:
    std::string writtenPlace;
};

}
