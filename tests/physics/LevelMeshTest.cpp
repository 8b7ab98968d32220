/*
 * Checks how a collider turns mesh files into shapes: a mesh of twelve triangles becomes an
 * oriented box, a finer one a sphere, and a tiny one nothing. The meshes are written as OBJ text
 * into a scratch folder that becomes the working directory, so the relative path used for loading
 * finds them. LoadLevel appends to mShapes, so the expected counts build up within a test. The
 * last test saves such shapes to JSON and reads them into a second collider.
 */
#include "PhysicsFixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const float kPi = 3.14159265f;

// A cube of edge 2 around centre, one normal per face.
std::string CubeObj(const glm::vec3& centre) {
    std::ostringstream obj;
    // The bits of i choose the corner's side: 4 for x, 2 for y, 1 for z. OBJ counts from 1, so i =
    // 4 (+x, -y, -z) is vertex 5 in the face table.
    for (int i = 0; i < 8; ++i) {
        obj << "v " << centre.x + ((i & 4) ? 1 : -1) << " " << centre.y + ((i & 2) ? 1 : -1) << " "
            << centre.z + ((i & 1) ? 1 : -1) << "\n";
    }
    // The order matters: the last column of the face table is a 1-based index into these normals.
    obj << "vn 1 0 0\nvn -1 0 0\nvn 0 1 0\nvn 0 -1 0\nvn 0 0 1\nvn 0 0 -1\n";
    // Corners (1-based) of each face, with the face's normal.
    const int faces[6][5] = {{5, 6, 8, 7, 1}, {1, 3, 4, 2, 2}, {3, 7, 8, 4, 3},
                             {1, 2, 6, 5, 4}, {2, 4, 8, 6, 5}, {1, 5, 7, 3, 6}};
    // Splits each four-cornered face along the diagonal from its first to its third corner, giving
    // 6 * 2 = 12 triangles, the count the box test relies on. The "v//n" form leaves out the
    // texture index.
    for (const auto& f : faces) {
        obj << "f " << f[0] << "//" << f[4] << " " << f[1] << "//" << f[4] << " " << f[2] << "//" << f[4] << "\n";
        obj << "f " << f[0] << "//" << f[4] << " " << f[2] << "//" << f[4] << " " << f[3] << "//" << f[4] << "\n";
    }
    return obj.str();
}

// A closed latitude-longitude sphere without normals.
std::string SphereObj(float radius) {
    std::ostringstream obj;
    // Gives 2 + 5 * 8 = 42 vertices. Once the quads are split in two, the faces come to 8 + 64 + 8
    // = 80 triangles, well beyond a box's twelve.
    const int rings = 6, sectors = 8;
    obj << "v 0 " << radius << " 0\n";
    // Rings 0 and 6 would collapse into the poles, which are written once each before and after
    // this loop.
    for (int r = 1; r < rings; ++r) {
        const float phi = kPi * r / rings;
        for (int s = 0; s < sectors; ++s) {
            const float theta = 2 * kPi * s / sectors;
            obj << "v " << radius * std::sin(phi) * std::cos(theta) << " " << radius * std::cos(phi) << " "
                << radius * std::sin(phi) * std::sin(theta) << "\n";
        }
    }
    obj << "v 0 " << -radius << " 0\n";
    const int bottom = 2 + (rings - 1) * sectors;
    // Vertex 1 is the top pole, so ring 1 starts at 2. The modulo closes the ring: at(1, 8) is
    // at(1, 0), not the first vertex of ring 2.
    auto at = [&](int r, int s) { return 2 + (r - 1) * sectors + (s % sectors); };
    for (int s = 0; s < sectors; ++s) obj << "f 1 " << at(1, s + 1) << " " << at(1, s) << "\n";
    // Stops one ring early because each pass joins ring r to ring r + 1; the caps at the poles are
    // separate triangles.
    for (int r = 1; r < rings - 1; ++r) {
        for (int s = 0; s < sectors; ++s) {
            obj << "f " << at(r, s) << " " << at(r, s + 1) << " " << at(r + 1, s + 1) << " " << at(r + 1, s) << "\n";
        }
    }
    for (int s = 0; s < sectors; ++s) obj << "f " << bottom << " " << at(rings - 1, s) << " " << at(rings - 1, s + 1) << "\n";
    return obj.str();
}

}  // namespace

// Runs in a scratch folder holding assets/Models/Level/, the folder the
// collider reads level meshes from.
class LevelMeshTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/rovlet-level-XXXXXX";
        mFolder = mkdtemp(pattern);
        char previous[4096];
        // Must be read before chdir below, as TearDown returns to it.
        mPrevious = getcwd(previous, sizeof(previous)) ? previous : ".";
        std::system(("mkdir -p '" + mFolder + "/assets/Models/Level'").c_str());
        // The working directory belongs to the whole process; from here on the relative paths in
        // WriteMesh and in level loading resolve inside the scratch folder.
        ASSERT_EQ(0, chdir(mFolder.c_str()));
        mCollider = ColliderOf(MakeBody("Level", AABB, {0, 0, 0}, 1, Solid));
        // MakeBody has added one shape; removing it lets the tests count only what LoadLevel adds.
        mCollider->mShapes.clear();
    }
    void TearDown() override {
        PhysicsTest::TearDown();
        // Leaves the scratch folder before it is deleted, or later tests in this process would run
        // in a directory that no longer exists.
        if (chdir(mPrevious.c_str()) != 0) ADD_FAILURE() << "cannot return to " << mPrevious;
        std::system(("rm -rf '" + mFolder + "'").c_str());
    }
    void WriteMesh(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before LoadLevel opens it.
        std::ofstream("assets/Models/Level/" + name) << text;
    }

    std::string mFolder;
    std::string mPrevious;
    // Owned by its game object, so it is valid only until the base TearDown destroys the root.
    Collider* mCollider = nullptr;
};

TEST_F(LevelMeshTest, TwelveTrianglesBecomeALevelBoxWithTheFaceNormalsAsAxes) {
    WriteMesh("cube.obj", CubeObj({10, 0, 0}));
    mCollider->mLevelCollider = "cube.obj";
    ASSERT_TRUE(mCollider->LoadLevel());
    ASSERT_EQ(1u, mCollider->mShapes.size());
    const ColliderShape& box = *mCollider->mShapes[0];
    EXPECT_EQ(OBB, box.mColType);
    EXPECT_TRUE(box.mLevelShape);
    EXPECT_NEAR(10.0f, box.mRelativePos.x, 1e-4f);
    EXPECT_NEAR(0.0f, glm::length(box.mRelativePos - glm::vec3(10, 0, 0)), 1e-4f);
    // The scale holds full edge lengths, 2, not half extents.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(2.0f, box.mScale[k], 1e-4f);
    // Only unit length and right angles are checked, so the axes may come in another order or sign
    // without failing.
    const glm::vec3 axes[3] = {box.mRight, box.mUp, box.mForward};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(1.0f, glm::length(axes[i]), 1e-5f);
        for (int j = i + 1; j < 3; ++j) EXPECT_NEAR(0.0f, glm::dot(axes[i], axes[j]), 1e-5f);
    }

    ASSERT_TRUE(mCollider->LoadLevel());
    EXPECT_EQ(2u, mCollider->mShapes.size()) << "loading twice appends twice";
}

TEST_F(LevelMeshTest, FinerMeshBecomesASphereAndSmallOnesAreSkipped) {
    WriteMesh("ball.obj", SphereObj(3.0f));
    mCollider->mLevelCollider = "ball.obj";
    ASSERT_TRUE(mCollider->LoadLevel());
    ASSERT_EQ(1u, mCollider->mShapes.size());
    const ColliderShape& ball = *mCollider->mShapes[0];
    EXPECT_EQ(SPHERE, ball.mColType);
    EXPECT_TRUE(ball.mLevelShape);
    EXPECT_NEAR(0.0f, glm::length(ball.mRelativePos), 0.2f);
    // For a sphere mScale.x is the radius, 3, not the diameter. The wide tolerance leaves room for
    // fitting a coarse mesh.
    EXPECT_NEAR(3.0f, ball.mScale.x, 0.2f);

    WriteMesh("quad.obj", "v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\nf 1 2 3\nf 1 3 4\n");
    mCollider->mLevelCollider = "quad.obj";
    // Two triangles are too few for a shape, yet loading still succeeds; the count of 1 is the
    // ball from before.
    ASSERT_TRUE(mCollider->LoadLevel());
    EXPECT_EQ(1u, mCollider->mShapes.size());
}

TEST_F(LevelMeshTest, MissingFileChangesNothing) {
    mCollider->mLevelCollider = "nowhere.fbx";
    EXPECT_FALSE(mCollider->LoadLevel());
    EXPECT_TRUE(mCollider->mShapes.empty());
}

TEST_F(LevelMeshTest, ColliderJsonKeepsLevelShapesAndBoundsTheShapeCount) {
    WriteMesh("cube.obj", CubeObj({10, 0, 0}));
    mCollider->mLevelCollider = "cube.obj";
    ASSERT_TRUE(mCollider->LoadLevel());
    // Becomes the second shape, stored under "Collider 1", and serves as the plain shape that must
    // not carry axes.
    mCollider->AddShape(SPHERE)->mGhost = true;
    Json::Value saved;
    mCollider->ToJson(saved);
    EXPECT_FALSE(saved["Collider 1"].isMember("mRight")) << "only level shapes store axes";

    Collider* read = new Collider();
    GameObject* copy = Make("Copy");
    // The object takes ownership here; the raw pointer stays usable as long as the object keeps
    // the component.
    copy->InsertComponent(std::unique_ptr<Component>(read));
    // The claimed count far exceeds the two stored entries, so reading must go by what is there.
    // The size of 2 also shows that FromJson does not load the mesh again on top of the saved
    // shapes.
    saved["mSize"] = 2000000000;
    read->FromJson(saved);
    ASSERT_EQ(2u, read->mShapes.size());
    EXPECT_EQ("cube.obj", read->mLevelCollider);
    const ColliderShape& box = *read->mShapes[0];
    const ColliderShape& original = *mCollider->mShapes[0];
    EXPECT_TRUE(box.mLevelShape);
    // Exact equality holds because a float widened to a JSON double and narrowed back keeps its
    // value.
    EXPECT_EQ(original.mRelativePos, box.mRelativePos);
    EXPECT_EQ(original.mScale, box.mScale);
    EXPECT_EQ(original.mRight, box.mRight);
    EXPECT_EQ(original.mUp, box.mUp);
    EXPECT_EQ(original.mForward, box.mForward);
    EXPECT_TRUE(read->mShapes[1]->mGhost);
    // A shape read from JSON must point back to the collider that read it, not the one that saved
    // it.
    EXPECT_EQ(read, box.mCollider);
}
