/*
 * Imports a model file through Assimp and turns it into meshes on the GPU. The constructor does
 * the whole import: it walks the node tree, copies each mesh's vertices, indices, colours and
 * textures, and uploads it, so a GL context must exist by then. The importer frees the scene when
 * the constructor ends, which is why nothing in mMeshes may point into it. Load and Unload only
 * register and unregister the finished model by name, while Bounds, HasTextures and Draw work from
 * mMeshes alone.
 */
#include "vexlorengine/graphics/Model.h"

#include "vexlorengine/core/FileSystem.h"
#include "vexlorengine/graphics/GraphicsManager.h"
#include "vexlorengine/graphics/Texture.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <iostream>
#include <limits>

namespace {

// Texture types the importer numbers 0 to 12 (none, diffuse, specular, ...).
constexpr int kLastTextureType = 12;

// The file name of a texture path written in a model file: the folders it
// names are ignored, so a texture is always looked for beside the model.
std::string TextureFileName(const std::string& written) {
    const std::string native = FileSystem::NativePath(written);
    const size_t slash = native.find_last_of('/');
    // Only '/' is searched for, so the path goes through NativePath first. A native path
    // "maps/wall.png" gives "wall.png"; one without a slash is returned whole.
    return slash == std::string::npos ? native : native.substr(slash + 1);
}

}  // namespace

Model::Model(const std::string& path) : Resource(ResourceKind::Models, path) {
    Assimp::Importer importer;
    // Joining identical vertices lowers the vertex count, which helps a mesh stay within the
    // 16-bit limit in ProcessMesh. FlipUVs replaces v by 1 - v.
    const aiScene* scene = importer.ReadFile(FileSystem::NativePath(path),
                                             aiProcess_Triangulate | aiProcess_JoinIdenticalVertices |
                                                 aiProcess_FlipUVs);
    if (scene == nullptr || scene->mRootNode == nullptr) {
        // A file that exists and does not import is not a missing model.
        if (FileSystem::Exists(path))
            std::cout << "ERROR: in file Model: can't read the model " << path << " (" << importer.GetErrorString()
                      << ")" << std::endl;
        else
            std::cout << "ERROR: in file Model: the model file " << path << " does not exist" << std::endl;
        // The object stays usable without meshes: Draw does nothing, and Bounds and HasTextures
        // return false.
        return;
    }
    ProcessNode(scene->mRootNode, scene);
}

bool Model::Load() {
    GraphicsManager::Instance()->AddModel(mPathFile.mName, this);
    return true;
}

bool Model::Unload() {
    // An unregistered name only earns a warning; the result is true either way.
    if (!GraphicsManager::Instance()->RemoveModel(mPathFile.mName))
        std::cout << "Warning: This Model doesn't exists (" << mPathFile.mName << ")" << std::endl;
    return true;
}

bool Model::Bounds(glm::vec3& min, glm::vec3& max) const {
    // The box is worked out on the first call and kept, so vertices changed after that do not move
    // it.
    if (!mBoundsKnown) {
        // The box starts inside out, so the first vertex replaces both corners. The upper corner
        // needs lowest(), since min() is a tiny positive number and would be wrong for a model
        // lying wholly at negative coordinates.
        mBoundsMin = glm::vec3(std::numeric_limits<float>::max());
        mBoundsMax = glm::vec3(std::numeric_limits<float>::lowest());
        for (const Mesh& mesh : mMeshes) {
            for (const MeshVertex& vertex : mesh.mVertices) {
                mBoundsMin = glm::min(mBoundsMin, vertex.mPosition);
                mBoundsMax = glm::max(mBoundsMax, vertex.mPosition);
            }
        }
        mBoundsKnown = true;
    }
    // Still inside out means there was no vertex at all; the caller's min and max are then left
    // untouched.
    if (mBoundsMin.x > mBoundsMax.x) return false;
    min = mBoundsMin;
    max = mBoundsMax;
    return true;
}

bool Model::HasTextures() const {
    return std::any_of(mMeshes.begin(), mMeshes.end(), [](const Mesh& mesh) { return !mesh.mTextures.empty(); });
}

void Model::Draw(GLuint program) const {
    for (const Mesh& mesh : mMeshes) {
        glBindVertexArray(mesh.mVertexArray);
        // With program 0 no material is bound, so the mesh's own textures and colours are not set
        // for the draw.
        if (program != 0) mesh.BindMaterial(program);
        mesh.Draw();
        glBindVertexArray(0);
    }
}

void Model::ProcessNode(const aiNode* node, const aiScene* scene) {
    // A node holds indices into the scene's mesh array, not meshes. A mesh that two nodes name is
    // built and uploaded twice.
    for (unsigned i = 0; i < node->mNumMeshes; ++i) ProcessMesh(scene->mMeshes[node->mMeshes[i]], scene);
    for (unsigned i = 0; i < node->mNumChildren; ++i) ProcessNode(node->mChildren[i], scene);
}

void Model::ProcessMesh(const aiMesh* source, const aiScene* scene) {
    // 16-bit indices cannot address more vertices; such a mesh would draw
    // garbage triangles, so it is left out.
    if (source->mNumVertices > std::numeric_limits<uint16_t>::max() + 1u) {
        std::cout << "Warning: mesh " << source->mName.C_Str() << " of " << mPathFile.mPath << " has "
                  << source->mNumVertices << " vertices (at most 65536); it is not drawn" << std::endl;
        return;
    }
    Mesh mesh;
    mesh.mVertices.reserve(source->mNumVertices);
    for (unsigned i = 0; i < source->mNumVertices; ++i) {
        MeshVertex vertex;
        vertex.mPosition = glm::vec3(source->mVertices[i].x, source->mVertices[i].y, source->mVertices[i].z);
        // Only the first texture coordinate set is read. A mesh without one gets (0, 0), and one
        // without normals gets straight up, so every vertex fills the whole 32-byte layout.
        vertex.mTexCoord = source->mTextureCoords[0]
                               ? glm::vec2(source->mTextureCoords[0][i].x, source->mTextureCoords[0][i].y)
                               : glm::vec2(0.0f);
        vertex.mNormal = source->HasNormals()
                             ? glm::vec3(source->mNormals[i].x, source->mNormals[i].y, source->mNormals[i].z)
                             : glm::vec3(0.0f, 1.0f, 0.0f);
        mesh.mVertices.push_back(vertex);
    }
    for (unsigned f = 0; f < source->mNumFaces; ++f) {
        const aiFace& face = source->mFaces[f];
        // The vertex limit above keeps the cast exact: with 65536 vertices the highest index is
        // 65535.
        for (unsigned k = 0; k < face.mNumIndices; ++k) mesh.mIndices.push_back(static_cast<uint16_t>(face.mIndices[k]));
    }
    if (source->mMaterialIndex < scene->mNumMaterials) LoadMaterial(mesh, scene->mMaterials[source->mMaterialIndex]);
    mesh.Upload();
    // Mesh declares no destructor, so the emptied local does not delete the GL objects whose ids
    // were copied into the list. Bounds reads mVertices later, so they have to outlive the upload.
    mMeshes.push_back(std::move(mesh));
}

void Model::LoadMaterial(Mesh& mesh, const aiMaterial* material) const {
    for (int type = 0; type <= kLastTextureType; ++type) LoadMaterialTextures(mesh, material, type);
    aiColor4D colour;
    // Each property the material lacks leaves the Mesh default in place, such as a shininess of 4.
    if (material->Get(AI_MATKEY_COLOR_DIFFUSE, colour) == AI_SUCCESS)
        mesh.mDiffuse = glm::vec4(colour.r, colour.g, colour.b, colour.a);
    if (material->Get(AI_MATKEY_COLOR_AMBIENT, colour) == AI_SUCCESS)
        mesh.mAmbient = glm::vec4(colour.r, colour.g, colour.b, colour.a);
    if (material->Get(AI_MATKEY_COLOR_SPECULAR, colour) == AI_SUCCESS)
        mesh.mSpecular = glm::vec4(colour.r, colour.g, colour.b, colour.a);
    float shininess = 0.0f;
    if (material->Get(AI_MATKEY_SHININESS, shininess) == AI_SUCCESS) mesh.mShininess = shininess;
}

void Model::LoadMaterialTextures(Mesh& mesh, const aiMaterial* material, int type) const {
    const aiTextureType kind = static_cast<aiTextureType>(type);
    for (unsigned i = 0; i < material->GetTextureCount(kind); ++i) {
        aiString written;
        material->GetTexture(kind, i, &written);
        const std::string path = written.C_Str();
        bool present = false;
        // Paths are compared as written, within this mesh only. A path named as both diffuse (1)
        // and specular (2) is loaded once and keeps kind 1, because the types are visited in
        // rising order.
        for (const MeshTexture& texture : mesh.mTextures) present = present || texture.mPath == path;
        if (present) continue;

        // The two parts are joined as they are, so mDirectory has to end with its separator.
        Texture image(mPathFile.mDirectory + TextureFileName(path), GL_REPEAT);
        mesh.mTextures.push_back({type, image.mId, path});
    }
}
