#pragma once
// The options screen: a frame of child screens that always opens on its
// menu, from which the game settings, the leaderboard panel, the credits,
// the more-games panel and the coins screen are reached. While it is not
// connected, the leaderboard entry first asks to connect to the platform's
// games service (Google Play on Android, Game Center elsewhere).

#include "engine/core/Math.h"
#include "game/platform/NativeBridge.h"
#include "game/texts/TranslateState.h"
#include "game/ui/Panel.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PanelOptions : public PanelMain {
    BH_COMPONENT(PanelOptions)

public:
    engine::Ref<PanelMain> mPanelMain;

    void Awake() override;
    void Start() override;
    void Show() override;
    void Hide() override;
    void HideSilent() override;
};

class PanelOptionsMain : public PanelMain {
    BH_COMPONENT(PanelOptionsMain)

public:
    // Given by the scene.
    engine::Ref<engine::Image> mCoins;
    engine::Ref<engine::Image> mRank;
    engine::Ref<engine::Image> mRankIcon;
    engine::Ref<engine::Image> mFacebook;
    engine::Ref<engine::Image> mFacebookIcon;
    engine::Ref<engine::Image> mMoreGames;

    void Awake() override;
    void Back() override { Home(); }
    void OnRank();
    void RankYes();
    void OnFacebook();
    void FacebookYes() {}
    void OnClick();
};

class PanelRank : public PanelMain {
    BH_COMPONENT(PanelRank)

public:
    void OnLeaderboard();
    void OnAchievements();
    void OnDisconnect();
    void RankDisconnect();
    void Back() override;
    // Nothing calls it: the four leaderboard images keep the scene's colours.
    static void SetState(RankConnectionState type);
};

// Endless upward scroll of the credits under four translated headings.
class PanelCredits : public PanelMain {
    BH_COMPONENT(PanelCredits)

public:
    static constexpr float kSpeed = 50.0f;

    engine::Ref<engine::RectTransform> mPanelRect;
    engine::Ref<engine::RectTransform> mInfoRect;
    engine::Ref<engine::Text> mPublisher;
    engine::Ref<engine::Text> mTeam;
    engine::Ref<engine::Text> mMusic;
    engine::Ref<engine::Text> mSpecial;
    engine::Vector2 mMovement{0.0f, 1.0f};

    void Awake() override;
    void Start() override;
    void Update() override;
    void ShowSilent() override;
    void Back() override;
};

// The return of every options child screen: the menu, Home hidden.
void BackToOptionsMenu();
// The games-service question of the running platform.
TranslateState RankQuestion(bool connected);

}  // namespace game
