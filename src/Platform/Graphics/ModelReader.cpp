/*
 * Turns the bytes of a glTF file into a single Geometry. Parse lets tinygltf read the structure,
 * while callbacks fetch neighbouring files and decode pictures into a shared Files. Flattener then
 * builds the materials, walks the nodes of one scene and appends each primitive, already in its
 * final pose, to the whole. Elements stands between it and the raw buffers and checks ranges
 * before a number is read. Unsupported or inconsistent data ends in an Error rather than a partial
 * model.
 */
#include "Platform/Graphics/ModelReader.h"

#include "Engine/Core/Error.h"
#include "Engine/Graphics/Gamma.h"
#include "Platform/Graphics/ImageCodec.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Platform {

using namespace Engine;

namespace {

using ReadBeside = std::function<std::string(const std::string&)>;

constexpr std::size_t MostVertices = 1 << 24;

/// What the library's callbacks share.
struct Files {
    const ReadBeside& readBeside;
    // Keyed by the image's index in the model. Parse fills it and MaterialOf looks in it, so
    // materials with the same picture share one texture.
    std::map<int, std::shared_ptr<Texture>> images;
    std::string failure;
};

/// Keeps exceptions out of the library, which would go on without a missing image.
template <class Work>
bool Attempt(void* files, Work work) {
    try {
        work(*static_cast<Files*>(files));
        return true;
    } catch (const std::exception& exception) {
        static_cast<Files*>(files)->failure = exception.what();
        return false;
    }
}

// Both callbacks get `files` as their context pointer, so it has to stay alive through the load.
// Decoded pictures end up there and not in the returned model.
tinygltf::Model Parse(std::string_view bytes, Files& files) {
    tinygltf::TinyGLTF reader;
    // Files are reported as existing and paths are left as they are, so a missing file comes to
    // light in readBeside, whose message is then kept.
    reader.SetFsCallbacks({
        .FileExists = [](const std::string&, void*) { return true; },
        .ExpandFilePath = [](const std::string& path, void*) { return path; },
        .ReadWholeFile =
            [](std::vector<unsigned char>* out, std::string*, const std::string& path, void* context) {
                return Attempt(context, [&](Files& shared) {
                    const std::string file = shared.readBeside(path);
                    out->assign(file.begin(), file.end());
                });
            },
        .user_data = &files,
    });
    reader.SetImageLoader(
        [](tinygltf::Image*, int index, std::string*, std::string*, int, int, const unsigned char* data, int size,
           void* context) {
            return Attempt(context, [&](Files& shared) {
                const std::string_view file(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
                shared.images[index] = std::make_shared<Texture>(ImageCodec().Decode(file));
            });
        },
        &files);

    tinygltf::Model model;
    std::string error, warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const bool isRead = bytes.starts_with("glTF")
                            ? reader.LoadBinaryFromMemory(&model, &error, &warning,
                                                          reinterpret_cast<const unsigned char*>(bytes.data()), size)
                            : reader.LoadASCIIFromString(&model, &error, &warning, bytes.data(), size, "");
    // Checked before `isRead`, since the library can succeed although a picture failed, and this
    // message names the real cause.
    if (!files.failure.empty())
        throw Error(files.failure);
    if (!isRead)
        throw Error("not a glTF model: {}", error.substr(0, error.find('\n')));
    return model;
}

/// An accessor whose elements are known to lie inside their buffer.
class Elements {
public:
    // Keeps a reference to the accessor and a pointer into the buffer, so the model must outlive
    // this object.
    Elements(const tinygltf::Model& model, int index) : accessor(At(model.accessors, index, "accessor")) {
        if (accessor.sparse.isSparse)
            throw Error("accessor {} is sparse, which is not supported", index);
        const tinygltf::BufferView& view = At(model.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = At(model.buffers, view.buffer, "buffer").data;
        width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        components = tinygltf::GetNumComponentsInType(accessor.type);
        const int step = accessor.ByteStride(view);
        if (step <= 0 || width <= 0 || components <= 0 || components > 4)
            throw Error("accessor {} has an unknown layout", index);
        stride = static_cast<std::size_t>(step);
        // A count of 0 is refused before 1 is taken from it. The last element needs its own bytes
        // but no full stride: four packed positions of three floats take 3 * 12 + 4 * 3 = 48
        // bytes.
        if (accessor.count == 0 || accessor.count > 3 * MostVertices || view.byteOffset > buffer.size() ||
            accessor.byteOffset > buffer.size() ||
            view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + width * components > buffer.size())
            throw Error("accessor {} reaches beyond its buffer", index);
        first = buffer.data() + view.byteOffset + accessor.byteOffset;
    }

    std::size_t Count() const { return accessor.count; }

    /// Components that it lacks are 1.
    glm::dvec4 operator[](std::size_t index) const {
        // Catches an attribute with fewer elements than the positions, which set how many vertices
        // are read.
        if (index >= Count())
            throw Error("the attributes of a primitive differ in length");
        glm::dvec4 value(1);
        for (int i = 0; i < components; ++i)
            value[i] = Component(first + index * stride + i * width);
        return value;
    }

private:
    template <class T>
    double Read(const unsigned char* bytes) const {
        T value;
        // Copied, because an element may lie at an address that is not aligned for T.
        std::memcpy(&value, bytes, sizeof value);
        if (!std::isfinite(static_cast<double>(value)))
            throw Error("the model holds a number that is not finite");
        // A normalized integer becomes a fraction of its type's largest value: a byte of 51 gives
        // 51 / 255 = 0.2. Floats ignore the flag.
        return std::is_integral_v<T> && accessor.normalized ? value / double(std::numeric_limits<T>::max()) : value;
    }

    double Component(const unsigned char* bytes) const {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Read<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Read<std::uint8_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Read<std::uint16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Read<std::uint32_t>(bytes);
        default:
            throw Error("component type {} is not supported", accessor.componentType);
        }
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* first = nullptr;
    std::size_t stride = 0;
    int width = 0;
    int components = 0;
};

/// `fallback` with as many of its components replaced as the list has.
Vector4 ToVector(const std::vector<double>& list, Vector4 fallback, std::size_t from = 0) {
    // Stops after four components or at the end of the list. An empty list returns the fallback
    // unchanged, and the three numbers of an emissive colour keep the fallback's last component of
    // 1.
    for (int i = 0; i < 4 && from + i < list.size(); ++i)
        fallback[i] = static_cast<float>(list[from + i]);
    return fallback;
}

// A matrix, whose 16 numbers are four columns, takes precedence over the separate parts. Without
// those, a missing rotation means no turn and a missing scale means 1.
Matrix4 PoseOf(const tinygltf::Node& node) {
    if (node.matrix.size() == 16)
        return {ToVector(node.matrix, {}, 0), ToVector(node.matrix, {}, 4), ToVector(node.matrix, {}, 8),
                ToVector(node.matrix, {}, 12)};
    // The file stores x, y, z, w, while the constructor takes w first.
    const Vector4 turn = ToVector(node.rotation, {0, 0, 0, 1});
    return Compose(ToVector(node.translation, {}), Normalized(Quaternion(turn.w, turn.x, turn.y, turn.z)),
                   ToVector(node.scale, Vector4(1)));
}

// Gives each vertex the sum of its triangles' cross products. These are as long as twice the
// triangle's area, so large triangles count for more. The indices must be in range and come in
// threes, as ReadIndices leaves them.
void MakeNormals(Geometry& geometry) {
    for (MeshVertex& vertex : geometry.vertices)
        vertex.normal = {};
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](int which) -> MeshVertex& { return geometry.vertices[geometry.indices[i + which]]; };
        const Vector3 front =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (int which = 0; which < 3; ++which)
            corner(which).normal += front;
    }
    // Scaled first, since the sums of a fine mesh are too short to count as directions.
    for (MeshVertex& vertex : geometry.vertices)
        vertex.normal = Normalized(vertex.normal * 1e6f);
}

// Gathers one scene into `whole`. An object serves for one Run, which moves the result out and
// leaves the nodes marked as visited.
class Flattener {
public:
    Flattener(const tinygltf::Model& model, const Files& files) : model(model), visited(model.nodes.size()) {
        for (const tinygltf::Material& source : model.materials)
            materials.push_back(MaterialOf(source, files));
    }

    Geometry Run() {
        // The format is right-handed; mirroring x keeps a model's front and top.
        const Matrix4 toLeftHanded = Compose({}, {}, {-1, 1, 1});
        // A file that names no default scene has -1 here, which becomes the first scene.
        for (const int root : At(model.scenes, std::max(model.defaultScene, 0), "scene").nodes)
            AddNode(root, toLeftHanded);
        if (whole.indices.empty())
            throw Error("the model has no triangles");
        return std::move(whole);
    }

private:
    std::shared_ptr<Material> MaterialOf(const tinygltf::Material& source, const Files& files) const {
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        auto material = std::make_shared<Material>();
        material->color = FromLinear(ToVector(surface.baseColorFactor, Vector4(1)));
        material->emission = FromLinear(ToVector(source.emissiveFactor, {0, 0, 0, 1}));
        material->gloss = Clamp01(static_cast<float>(1 - surface.roughnessFactor));
        material->metal = Clamp01(static_cast<float>(surface.metallicFactor));
        material->doubleSided = source.doubleSided;
        material->unlit = source.extensions.contains("KHR_materials_unlit");
        if (source.alphaMode == "BLEND")
            material->blend = Material::Blend::Alpha;
        else
            material->color.a = 1;
        if (source.alphaMode == "MASK")
            material->alphaClip = static_cast<float>(source.alphaCutoff);
        // A negative index means no texture. Otherwise the texture names an image, whose index is
        // the key in `images`.
        if (surface.baseColorTexture.index >= 0) {
            const auto image = files.images.find(At(model.textures, surface.baseColorTexture.index, "texture").source);
            if (image == files.images.end())
                throw Error("a texture of material \"{}\" has no image", source.name);
            material->texture = image->second;
        }
        return material;
    }

    void AddNode(int index, const Matrix4& parent) {
        const tinygltf::Node& node = At(model.nodes, index, "node");
        // Each node may be reached once. Without this, a node among its own descendants would
        // recurse without end.
        if (visited[index])
            throw Error("node {} occurs twice in the scene", index);
        visited[index] = true;
        const Matrix4 pose = parent * PoseOf(node);
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : At(model.meshes, node.mesh, "mesh").primitives)
                AddPrimitive(primitive, pose);
        }
        for (const int child : node.children)
            AddNode(child, pose);
    }

    // Returns false and leaves the vertices alone when the primitive lacks the attribute. The
    // first attribute read sets the number of vertices, so positions have to go first.
    template <class Store>
    bool ReadAttribute(const tinygltf::Primitive& primitive, const char* name, Geometry& part, Store store) const {
        const auto attribute = primitive.attributes.find(name);
        if (attribute == primitive.attributes.end())
            return false;
        const Elements elements(model, attribute->second);
        if (part.vertices.empty())
            part.vertices.resize(elements.Count());
        for (std::size_t i = 0; i < part.vertices.size(); ++i)
            store(part.vertices[i], Vector4(elements[i]));
        return true;
    }

    void ReadIndices(const tinygltf::Primitive& primitive, Geometry& part) const {
        // Without indices the vertices are taken in order: six of them give 0 to 5, which is two
        // triangles.
        if (primitive.indices < 0) {
            part.indices.resize(part.vertices.size());
            std::iota(part.indices.begin(), part.indices.end(), 0u);
        } else {
            const Elements indices(model, primitive.indices);
            for (std::size_t i = 0; i < indices.Count(); ++i) {
                const double index = indices[i].x;
                if (index < 0 || index >= static_cast<double>(part.vertices.size()))
                    throw Error("a triangle names vertex {} of {}", index, part.vertices.size());
                part.indices.push_back(static_cast<std::uint32_t>(index));
            }
        }
        // MakeNormals steps through the indices in threes and would read past the end of seven.
        if (part.indices.size() % 3 != 0)
            throw Error("{} indices do not make whole triangles", part.indices.size());
    }

    // Builds the primitive on its own, with indices from 0, and then appends it. Normals are read
    // after the indices because MakeNormals needs both positions and indices, and before the pose
    // is applied so that made and stored ones are treated alike.
    void AddPrimitive(const tinygltf::Primitive& primitive, const Matrix4& pose) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            throw Error("only lists of triangles are supported");
        Geometry part;
        if (!ReadAttribute(primitive, "POSITION", part, [](MeshVertex& v, Vector4 value) { v.position = value; }))
            throw Error("a primitive has no positions");
        ReadAttribute(primitive, "COLOR_0", part, [](MeshVertex& v, Vector4 value) { v.color = value; });
        // The second coordinate is turned over, 0.25 to 0.75, because glTF counts it from the top
        // of the picture and Decode stores the bottom row first.
        ReadAttribute(primitive, "TEXCOORD_0", part,
                      [](MeshVertex& v, Vector4 value) { v.uv = v.surface = {value.x, 1 - value.y}; });
        ReadIndices(primitive, part);
        if (!ReadAttribute(primitive, "NORMAL", part, [](MeshVertex& v, Vector4 value) { v.normal = value; }))
            MakeNormals(part);
        part.Transform(pose);

        if (whole.vertices.size() + part.vertices.size() > MostVertices)
            throw Error("the model has more than {} vertices", MostVertices);
        // Records where the part's indices will start, so it has to come before they are appended.
        whole.parts.push_back({static_cast<int>(whole.indices.size()), static_cast<int>(part.indices.size()),
                               primitive.material < 0 ? nullptr : At(materials, primitive.material, "material")});
        // Indices move up by the vertices already gathered: after 100 of them, index 2 becomes
        // 102. The new vertices are therefore inserted last.
        for (const std::uint32_t index : part.indices)
            whole.indices.push_back(index + static_cast<std::uint32_t>(whole.vertices.size()));
        whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
    }

    const tinygltf::Model& model;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<bool> visited;
    Geometry whole;
};

}

Geometry ReadModel(std::string_view bytes, const ReadBeside& readBeside) {
    Files files{readBeside};
    // Parse finishes before the Flattener is built, so the pictures are there for the materials.
    // The temporary model lives until the end of this statement, which is after Run.
    return Flattener(Parse(bytes, files), files).Run();
}

}
