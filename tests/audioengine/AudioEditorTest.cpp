// The audio inspectors drawn in a headless editor frame: every widget path
// runs without a window or a GPU.
#include "AudioTestSupport.h"

#include "vexlorengine/audioengine/SoundSource.h"
#include "vexlorengine/ecs/GameObject.h"

#include <imgui.h>

// Gives each test its own ImGui context, made after the silent audio setup and destroyed before
// its teardown.
class AudioEditorTest : public SilentAudioTest {
protected:
    void SetUp() override {
        SilentAudioTest::SetUp();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60.0f;
        // Keeps ImGui from reading or writing a layout file on disk.
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Fetching the pixels builds the font atlas, which NewFrame expects to be ready when no
        // renderer backend supplies it.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    void TearDown() override {
        ImGui::DestroyContext();
        SilentAudioTest::TearDown();
    }
    template <class Draw>
    void Frame(Draw draw) {
        ImGui::NewFrame();
        ImGui::SetNextItemOpen(true);
        ImGui::Begin("Inspector");
        draw();
        ImGui::End();
        // Render closes the frame and only builds draw lists; nothing is submitted.
        ImGui::Render();
    }
};

TEST_F(AudioEditorTest, PanelsDrawForEverySourceTypeAndTheLevelMusic) {
    LoadTone("Theme", 1.0);
    Engine().mLevelMusic.Name = "Theme";
    GameObject object("Speaker");
    SoundSource* source = object.AddComponent<SoundSource>();
    source->EventParameters = {{"Charge", 0.0f, 1.0f, 0.5f}};
    for (int32_t type : {SoundSource::kSound, SoundSource::kEvent}) {
        source->SourceType = type;
        Frame([&] {
            source->Edit();
            Engine().EditLevelMusic();
        });
    }
    // With no input fed in, drawing must leave the type as last set.
    EXPECT_EQ(source->SourceType, SoundSource::kEvent);
}
