/*
 * Switches between the workshop's child screens and keeps the top bar in step. Awake finds the
 * children by name, Start switches the frame off, and each Show puts it back on its menu, whatever
 * child was open before.
 */
#include "game/screens/PanelWorkshop.h"

#include "game/core/Audio.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

// A child the scene lacks is simply skipped.
void SetActive(const engine::Ref<PanelMain>& panel, bool state) {
    if (panel) panel->gameObject()->SetActive(state);
}

}  // namespace

void PanelWorkshop::Awake() {
    PanelMain::Awake();
    // Back on at once: the child screens run their creation steps now, so
    // the elements screen has its buttons before the workshop is first built.
    gameObject()->SetActive(true);
    const engine::Transform* root = transform();
    mPanelMain = ui::Find<PanelMain>(root, "PanelWorkshopMain");
    mPanelWorkshop = ui::Find<PanelMain>(root, "PanelWorkshopUpgrade");
    mPanelTools = ui::Find<PanelMain>(root, "PanelTools");
    mPanelLicense = ui::Find<PanelMain>(root, "PanelLicense");
    mPanelShop = ui::Find<PanelMain>(root, "PanelShop");
    mPanelParts = ui::Find<PanelMain>(root, "PanelParts");
}

void PanelWorkshop::Start() {
    PanelMain::Start();
    // Awake leaves the frame on; it is switched off only here, once the creation steps are done.
    gameObject()->SetActive(false);
}

void PanelWorkshop::Show() {
    mPanelSelected = this;
    SetActive(mPanelMain, true);
    for (const auto* child : {&mPanelWorkshop, &mPanelTools, &mPanelLicense, &mPanelShop, &mPanelParts})
        SetActive(*child, false);
    SelectChildPanelNoHome(mPanelMain.Get());
    // Paired with the call in Hide, which gives the buttons back.
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false);
    PanelMain::Show();
}

void PanelWorkshop::Hide() {
    PanelMain::Hide();
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(true);
}

// The open child is hidden silently as well, after the frame itself.
void PanelWorkshop::HideSilent() {
    PanelMain::HideSilent();
    if (mPanelChildSelected) mPanelChildSelected->HideSilent();
}

void PanelWorkshop::OnClick() { Audio::PlayOneTime(SoundType::Tap); }

void PanelWorkshopMain::Back() { Home(); }

}  // namespace game
