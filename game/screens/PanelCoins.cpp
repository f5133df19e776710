#include "game/screens/PanelCoins.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Selectable.h"
#include "game/core/Audio.h"
#include "game/orders/PanelAuctions.h"
#include "game/platform/Adverts.h"
#include "game/screens/PanelOptions.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

void RefreshItems(const engine::Transform* screen) {
    for (int i = 0; i < screen->ChildCount(); ++i)
        if (auto* item = screen->GetChild(i)->gameObject()->GetComponent<CoinItem>()) item->Set();
}

// The start step switches a screen off before its first frame. Under the
// options, which switch themselves off first, it waits until the screen is
// first shown (the top bar's coins button opens it straight away), and then
// it must not close what the player just opened.
void SwitchOffUnlessShown(PanelMain* screen) {
    if (!PanelMain::IsShowed(screen)) screen->gameObject()->SetActive(false);
}

}  // namespace

void CoinItem::Awake() {
    mButton = gameObject()->GetComponent<engine::Button>();
    if (mButton) mButton->onClick.AddListener(ui::Bind(this, &CoinItem::onClick));
}

void CoinItem::onClick() {
    Adverts* adverts = Adverts::instance.Get();
    if (adverts == nullptr) return;
    adverts->ShowRewardBasedVideo();
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelCoins::Awake() {
    PanelMain::Awake();
    gameObject()->SetActive(true);
}

void PanelCoins::Start() {
    PanelMain::Start();
    SwitchOffUnlessShown(this);
}

void PanelCoins::Back() { BackToOptionsMenu(); }

void PanelCoins::SetCoins() { RefreshItems(transform()); }

void PanelCoinsInstant::Awake() {
    PanelMain::Awake();
    gameObject()->SetActive(true);
}

void PanelCoinsInstant::Start() {
    PanelMain::Start();
    SwitchOffUnlessShown(this);
}

void PanelCoinsInstant::Show() {
    if (Interface::mPanelOptions && Interface::mPanelOptions->gameObject()->ActiveInHierarchy()) return;
    ui::SetState(mAnimator, true);
    PanelMain::ShowSilent();
}

void PanelCoinsInstant::Back() {
    PanelMain::Hide();
    // Back in the auction the player was buying: its buy-out is asked again.
    if (Interface::mPanelAuctions && Interface::mPanelAuctions->gameObject()->ActiveInHierarchy() &&
        Interface::mPanelAuction)
        Interface::mPanelAuction->onCoins();
}

void PanelCoinsInstant::SetCoins() { RefreshItems(transform()); }

}  // namespace game
