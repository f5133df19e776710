/*
 * Lets the player change volumes, graphics quality and the leaderboard connection. Awake collects
 * the widgets, then Start writes their captions and rearranges the rows on Windows Phone. The
 * slider handlers copy the slider's value into Player before applying it. The quality buttons all
 * go through SetQuality, while the leaderboard entry asks through the shared question popup and
 * acts in ChangeRank once confirmed.
 */
#include "game/screens/PanelGameSettings.h"

#include "engine/core/Platform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/platform/NativeBridge.h"
#include "game/screens/PanelOptions.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"

namespace game {

namespace {

// An empty reference or a button without an Image is skipped, so calls made before Awake paint
// nothing.
void Paint(const engine::Ref<engine::Button>& button, const engine::Color& color) {
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = color;
}

// The shift is relative, so repeated calls add up: y 120 becomes 70, then 20. A transform that is
// no RectTransform stays where it is.
void MoveDown(engine::Transform* t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t))
        rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(0.0f, -50.0f));
}

}  // namespace

void PanelGameSettings::Awake() {
    PanelMain::Awake();
    const engine::Transform* screen = transform();
    mMusic = ui::Find<engine::Slider>(screen, "SliderMusic");
    mSounds = ui::Find<engine::Slider>(screen, "SliderSounds");
    mButtonLow = ui::Find<engine::Button>(screen, "Graphic/ButtonLow");
    mButtonMedium = ui::Find<engine::Button>(screen, "Graphic/ButtonMedium");
    mButtonHigh = ui::Find<engine::Button>(screen, "Graphic/ButtonHigh");
    mRank = ui::Find<engine::Image>(screen, "Media/Rank");
    mRankIcon = ui::Find<engine::Image>(screen, "Media/Rank/Icon");
    mMusicInfo = ui::Find<engine::Text>(screen, "SliderMusic/Info");
    mSoundsInfo = ui::Find<engine::Text>(screen, "SliderSounds/Info");
    mGraphicInfo = ui::Find<engine::Text>(screen, "Graphic/Info");
    mMediaInfo = ui::Find<engine::Text>(screen, "Media/Info");
    // The field starts as transparent black; SetQuality marks the chosen button with the value
    // given here.
    mColorGreen = engine::Color::FromBytes(134, 249, 130, 255);
}

void PanelGameSettings::Start() {
    PanelMain::Start();
    ui::Write(mMusicInfo, Localization::Get(TranslateState::Music));
    ui::Write(mSoundsInfo, Localization::Get(TranslateState::Sound));
    ui::Write(mGraphicInfo, Localization::Get(TranslateState::GraphicsQuality));
    ui::Write(mMediaInfo, Localization::Get(TranslateState::Media));
    if (!Helper::IsWindowsPhone()) return;
    if (mMusic) MoveDown(mMusic->transform());
    if (mSounds) MoveDown(mSounds->transform());
    if (engine::Transform* graphic = transform()->Find("Graphic")) MoveDown(graphic);
    if (engine::Transform* media = transform()->Find("Media")) media->gameObject()->SetActive(false);
}

void PanelGameSettings::Back() { BackToOptionsMenu(); }

void PanelGameSettings::onChangeMusic() {
    if (!mMusic) return;
    Player::mMusic = mMusic->Value();
    Audio::SetMusicVolume(Player::mMusic);
}

void PanelGameSettings::onChangeSounds() {
    if (!mSounds) return;
    Player::mSound = mSounds->Value();
    Audio::SetSoundVolume(Player::mSound);
}

void PanelGameSettings::SetLow() { SetQuality(0); }
void PanelGameSettings::SetMedium() { SetQuality(1); }
void PanelGameSettings::SetHigh() { SetQuality(2); }

// Also brings back the saved quality, so it repaints all three buttons from the level alone and
// needs no record of the previous choice. Level 1 paints them white, green, white.
void PanelGameSettings::SetQuality(int level) {
    Player::mQuality = level;
    engine::Platform::SetQualityLevel(level);
    const engine::Color white = engine::Color::White();
    SetColor(level == 0 ? mColorGreen : white, level == 1 ? mColorGreen : white, level == 2 ? mColorGreen : white);
    // Low, level 0, passes false; medium and high pass true. Without a car this step is skipped,
    // but the level is already stored and applied.
    if (Player::mCar) Player::mCar->SetCarMaterial(level > 0);
    // At start the screen is off, and the saved quality comes back silently.
    if (gameObject()->ActiveInHierarchy()) Audio::PlayOneTime(SoundType::Tap);
}

void PanelGameSettings::SetColor(engine::Color low, engine::Color medium, engine::Color high) {
    Paint(mButtonLow, low);
    Paint(mButtonMedium, medium);
    Paint(mButtonHigh, high);
}

// The wording follows the connection as it stands when the question opens; ChangeRank reads it
// again on the yes.
void PanelGameSettings::OnRank() {
    if (!Interface::mPanelQuestion) return;
    Interface::mPanelQuestion->Set(RankQuestion(NativeBridge::IsRankConnected()),
                                   ui::Bind(this, &PanelGameSettings::ChangeRank), nullptr);
    Interface::mPanelQuestion->Show();
}

// Connecting leaves Player::mRank alone; disconnecting clears it first and then calls the bridge.
void PanelGameSettings::ChangeRank() {
    if (!NativeBridge::IsRankConnected()) {
        NativeBridge::RankConnect();
        return;
    }
    Player::mRank = false;
    NativeBridge::RankDisconnect();
}

void PanelGameSettings::OnFacebook() {
    if (!Interface::mPanelQuestion) return;
    Interface::mPanelQuestion->Set(TranslateState::QuestionFacebookDisable,
                                   ui::Bind(this, &PanelGameSettings::ChangeFacebook), nullptr);
    Interface::mPanelQuestion->Show();
}

}  // namespace game
