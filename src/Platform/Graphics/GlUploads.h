#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Mesh.h"
#include "Platform/Graphics/GlObject.h"

#include <unordered_map>

namespace Platform {

/// The copies that GL holds of meshes, drawings and textures. Each is uploaded when it is first bound and after a
/// change, and dropped once its source is gone.
class GlUploads {
public:
    enum class Wrap { Clamp, Repeat };

    GlUploads();

    void Bind(const Engine::Mesh& mesh);
    void Bind(const Engine::DrawList& drawing);
    void Bind(const Engine::Texture& texture, Wrap wrap);
    void Sweep();

    /// How many uploads there have been.
    std::int64_t Count() const { return count; }

private:
    struct Vertices {
        GlVertexArray array;
        GlBuffer vertices;
        GlBuffer indices;
    };

    template <class Copy>
    struct Entry {
        /// Held, so that its address is not used again while it is a key.
        std::shared_ptr<Engine::Lifetime> source;
        std::uint64_t version = 0;
        Copy copy;
    };

    template <class Copy>
    using Table = std::unordered_map<const Engine::Lifetime*, Entry<Copy>>;

    /// The copy, and whether it has to be uploaded.
    template <class Copy, class Source>
    std::pair<Copy&, bool> Find(Table<Copy>& table, const Source& source);

    Table<Vertices> arrays;
    Table<GlTexture> textures;
    GlSampler clamping;
    GlSampler repeating;
    std::int64_t count = 0;
};

}
