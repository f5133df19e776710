#pragma once
// The game settings: music and sound volume, the three graphics qualities
// and the media row's leaderboard entry. Each change acts at once: the audio
// sources, the engine's quality level and the workshop car's reflections.
// The player state keeps the values and saves them with its file.

#include "engine/core/Math.h"
#include "game/ui/Panel.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class PanelGameSettings : public PanelMain {
    BH_COMPONENT(PanelGameSettings)

public:
    engine::Ref<engine::Slider> mMusic;
    engine::Ref<engine::Slider> mSounds;
    engine::Ref<engine::Button> mButtonLow;
    engine::Ref<engine::Button> mButtonMedium;
    engine::Ref<engine::Button> mButtonHigh;
    engine::Ref<engine::Image> mRank;
    engine::Ref<engine::Image> mRankIcon;
    engine::Color mColorGreen{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Text> mMusicInfo;
    engine::Ref<engine::Text> mSoundsInfo;
    engine::Ref<engine::Text> mGraphicInfo;
    engine::Ref<engine::Text> mMediaInfo;

    void Awake() override;
    void Start() override;
    void Back() override;

    void onChangeMusic();
    void onChangeSounds();
    void SetLow();
    void SetMedium();
    void SetHigh();
    void SetColor(engine::Color low, engine::Color medium, engine::Color high);
    void OnRank();
    void ChangeRank();
    void OnFacebook();
    void ChangeFacebook() {}

private:
    void SetQuality(int level);
};

}  // namespace game
