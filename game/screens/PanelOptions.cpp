/*
 * Runs the options screen: a frame with its menu, a leaderboard page and scrolling credits.
 * PanelOptions opens on the menu and switches the top bar's buttons off while it is shown; the
 * pages return through BackToOptionsMenu. Leaderboard changes are asked through the shared
 * question popup, and the yes actions check the connection again before touching NativeBridge.
 * SetState colours the rank images of both the menu and the game settings.
 */
#include "game/screens/PanelOptions.h"

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/screens/PanelGameSettings.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

bool IsAndroid() { return engine::Platform::Kind() == engine::PlatformKind::Android; }

// With no question popup the request is dropped and yes never runs. The null gives the no answer
// no action of its own.
void Ask(TranslateState question, std::function<void()> yes) {
    if (!Interface::mPanelQuestion) return;
    Interface::mPanelQuestion->Set(question, std::move(yes), nullptr);
    Interface::mPanelQuestion->Show();
}

void Tint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (image) image->color = color;
}

}  // namespace

// A connected player is asked about disabling, any other about enabling. Every platform but
// Android gets the Game Center wording.
TranslateState RankQuestion(bool connected) {
    if (IsAndroid())
        return connected ? TranslateState::QuestionGooglePlayDisable : TranslateState::QuestionGooglePlayEnable;
    return connected ? TranslateState::QuestionGameCenterDisable : TranslateState::QuestionGameCenterEnable;
}

void BackToOptionsMenu() {
    if (Interface::mPanelOptions) PanelMain::SelectChildPanelNoHome(Interface::mPanelOptions->mPanelMain.Get());
}

// Frame -----------------------------------------------------------------------

void PanelOptions::Awake() {
    PanelMain::Awake();
    // Keeps the screen on until Start, which switches it off after the base class's start step.
    gameObject()->SetActive(true);
    mPanelMain = ui::Find<PanelMain>(transform(), "PanelOptionsMain");
}

void PanelOptions::Start() {
    PanelMain::Start();
    gameObject()->SetActive(false);
}

void PanelOptions::Show() {
    PanelMain::Show();
    mPanelSelected = this;
    // Selecting the menu on each opening makes the options begin there, whichever page was open
    // last.
    if (mPanelMain) mPanelMain->gameObject()->SetActive(true);
    SelectChildPanelNoHome(mPanelMain.Get());
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false);
}

void PanelOptions::Hide() {
    PanelMain::Hide();
    // Undoes the SetButtons(false) of Show, so a Show without a later Hide would leave the top bar
    // in its options state.
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(true);
}

void PanelOptions::HideSilent() {
    PanelMain::HideSilent();
    // Hides the open page along with the frame; unlike Hide, this makes no SetButtons call of its
    // own.
    if (mPanelChildSelected) mPanelChildSelected->HideSilent();
}

// Menu ------------------------------------------------------------------------

void PanelOptionsMain::Awake() {
    PanelMain::Awake();
    const engine::Transform* menu = transform();
    mRank = ui::Find<engine::Image>(menu, "Rank");
    mRankIcon = ui::Find<engine::Image>(menu, "Rank/Icon");
    mFacebook = ui::Find<engine::Image>(menu, "Facebook");
    mFacebookIcon = ui::Find<engine::Image>(menu, "Facebook/Icon");
    mMoreGames = ui::Find<engine::Image>(menu, "MoreGames");
    if (!Helper::IsWindowsPhone()) return;
    // The icons need no entry, as they are children of the images switched off here. An empty
    // reference is skipped.
    for (const auto* entry : {&mCoins, &mRank, &mFacebook, &mMoreGames})
        if (*entry) (*entry)->gameObject()->SetActive(false);
}

void PanelOptionsMain::OnRank() {
    Audio::Play(SoundType::Tap);
    if (NativeBridge::IsRankConnected()) {
        SelectChildPanel(Interface::mPanelRank.Get());
        return;
    }
    Ask(RankQuestion(false), ui::Bind(this, &PanelOptionsMain::RankYes));
}

void PanelOptionsMain::RankYes() {
    // The connection may have come up while the question was open.
    if (!NativeBridge::IsRankConnected()) NativeBridge::RankConnect();
}

void PanelOptionsMain::OnFacebook() {
    Audio::Play(SoundType::Tap);
    Ask(TranslateState::QuestionFacebookEnable, ui::Bind(this, &PanelOptionsMain::FacebookYes));
}

void PanelOptionsMain::OnClick() { Audio::PlayOneTime(SoundType::Tap); }

// Leaderboard -----------------------------------------------------------------

void PanelRank::OnLeaderboard() {
    NativeBridge::ShowLeaderboard();
    Audio::Play(SoundType::Tap);
}

void PanelRank::OnAchievements() {
    NativeBridge::ShowAchievements();
    Audio::Play(SoundType::Tap);
}

void PanelRank::OnDisconnect() {
    Ask(IsAndroid() ? TranslateState::QuestionGooglePlayDisable : TranslateState::QuestionGameCenterDisable,
        ui::Bind(this, &PanelRank::RankDisconnect));
    Audio::Play(SoundType::Tap);
}

// Returns to the menu even if the connection was already gone.
void PanelRank::RankDisconnect() {
    if (NativeBridge::IsRankConnected()) {
        Player::mRank = false;
        NativeBridge::RankDisconnect();
    }
    Back();
}

void PanelRank::Back() { BackToOptionsMenu(); }

void PanelRank::SetState(RankConnectionState type) {
    engine::Color color = engine::Color::White();
    switch (type) {
        case RankConnectionState::Connected:
            color = Content::mColorGreen;
            break;
        case RankConnectionState::Connecting:
            color = Content::mColorYellow;
            break;
        case RankConnectionState::Disconnected:
            color = Content::mColorRed;
            break;
    }
    // Either screen may be absent, so each is tinted on its own; Tint skips images not yet found.
    if (auto* menu = Interface::mPanelOptionsMain.Get()) {
        Tint(menu->mRank, color);
        Tint(menu->mRankIcon, color);
    }
    if (auto* settings = Interface::mPanelGameSettings.Get()) {
        Tint(settings->mRank, color);
        Tint(settings->mRankIcon, color);
    }
}

// Credits ---------------------------------------------------------------------

void PanelCredits::Awake() {
    mPanelRect = ui::Find<engine::RectTransform>(transform(), "PanelRect");
    mInfoRect = ui::Find<engine::RectTransform>(transform(), "PanelRect/ScrollRect");
    const engine::Transform* block = mInfoRect.Get();
    mPublisher = ui::Find<engine::Text>(block, "Publisher");
    mTeam = ui::Find<engine::Text>(block, "Team");
    mMusic = ui::Find<engine::Text>(block, "Music");
    mSpecial = ui::Find<engine::Text>(block, "Special");
    PanelMain::Awake();
}

void PanelCredits::Start() {
    PanelMain::Start();
    ui::Write(mPublisher, Localization::Get(TranslateState::Publisher));
    ui::Write(mTeam, Localization::Get(TranslateState::Team));
    ui::Write(mMusic, Localization::Get(TranslateState::Music));
    ui::Write(mSpecial, Localization::Get(TranslateState::CreditsSpecial));
}

void PanelCredits::ShowSilent() {
    // Placed before the screen is shown, so the credits start a tenth of the panel's height below
    // zero: -80 for a height of 800.
    if (mInfoRect && mPanelRect) mInfoRect->SetAnchoredPosition({0.0f, -0.1f * mPanelRect->GetRect().height});
    PanelMain::ShowSilent();
}

void PanelCredits::Update() {
    if (!mInfoRect || !mPanelRect) return;
    // Scaling by the frame time keeps the scroll speed independent of the frame rate.
    const engine::Vector2 position = mInfoRect->AnchoredPosition() + mMovement * (engine::Time::DeltaTime() * kSpeed);
    mInfoRect->SetAnchoredPosition(position);
    // Once past its own height the block restarts a full panel height down, lower than at the
    // first showing: with a panel of 800 and a block of 1500, passing 1500 jumps to -800.
    if (position.y > mInfoRect->GetRect().height) mInfoRect->SetAnchoredPosition({0.0f, -mPanelRect->GetRect().height});
}

void PanelCredits::Back() { BackToOptionsMenu(); }

}  // namespace game
