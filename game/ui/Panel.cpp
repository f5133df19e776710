/*
 * Shows and hides popups, main screens and side bars, and keeps the screen blockers in step with
 * the first two. A normal hide only sets the animator state; the animation then sends kHideSilent,
 * and OnMessage calls the virtual HideSilent, which deactivates the object and takes it off its
 * list. Where no animation will end the hide, Hide calls HideSilent itself. Popups and main
 * screens keep separate static lists, and each list decides when its own blocker goes away. Side
 * bars have no list.
 */
#include "game/ui/Panel.h"

#include <algorithm>

#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/UiUtil.h"

namespace game {

namespace {

template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.Get() == item; });
}

// Showing a screen twice without a hide in between leaves one entry, which the size check in
// Panel::Hide relies on.
template <class T>
void Add(std::vector<engine::Ref<T>>& list, T* item) {
    if (!Contains(list, item)) list.emplace_back(item);
}

// Destroyed screens read as null; they leave the list with the screen removed.
template <class T>
void Remove(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [&](const engine::Ref<T>& r) { return r.Get() == item || !r; });
}

// Applied again around showing and hiding, so a movement type changed while the screen was open
// does not carry over.
void Clamp(const engine::Ref<engine::ScrollRect>& scroll) {
    if (scroll) scroll->movementType = engine::MovementType::Clamped;
}

void SetBlockerPanel(bool state) {
    if (Interface::mRaycastBlockPanel) Interface::mRaycastBlockPanel->gameObject()->SetActive(state);
}

}  // namespace

// Popup ---------------------------------------------------------------------

std::vector<engine::Ref<Panel>> Panel::mShowed;

void Panel::Awake() {
    mAnimator = gameObject()->GetComponent<engine::Animator>();
    mGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    // Added where the popup has none, so SetTakesPresses has a group to switch.
    if (!mGroup) mGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    if (engine::Transform* items = transform()->Find("Items"))
        mScrollRect = items->gameObject()->GetComponent<engine::ScrollRect>();
    mRect = dynamic_cast<engine::RectTransform*>(transform());
    if (mRect) mRect->SetAnchoredPosition({0.0f, 0.0f});
    gameObject()->SetActive(false);
}

void Panel::Show() { ShowSilent(); }

void Panel::ShowSilent() {
    gameObject()->SetActive(true);
    // Undoes the switch-off of the last Hide; without it a popup shown again would ignore presses.
    SetTakesPresses(true);
    ui::SetState(mAnimator, true);
    Clamp(mScrollRect);
    Add(mShowed, this);
    Interface::BlockScreen(true);
}

void Panel::Hide() {
    // A popup that is already inactive gets no hide animation and no HideSilent call.
    const bool running = IsActiveAndEnabled();
    if (running) {
        ui::SetState(mAnimator, false);
        // A second tap during the hide animation would answer again (and pay
        // again, in the buy dialog).
        SetTakesPresses(false);
    }
    // This popup is still listed, because HideSilent removes it later, so a count of 1 means no
    // other popup is left. With two listed, the block stays as it is for the other one.
    if (mShowed.size() == 1) Interface::BlockScreenAlphaHide();
    // Without an animator to end the hide, nothing else would take the
    // popup off the shown list.
    if (running && !ui::HideWillEnd(mAnimator)) HideSilent();
}

void Panel::HideSilent() {
    gameObject()->SetActive(false);
    Clamp(mScrollRect);
    // Has to come before the empty check, or the last popup would still count and the screen would
    // stay blocked.
    Remove(mShowed, this);
    if (mShowed.empty()) Interface::BlockScreen(false);
}

void Panel::OnMessage(std::string_view message, std::string_view /*argument*/) {
    if (message == ui::kHideSilent) HideSilent();
}

bool Panel::IsShowed(const Panel* panel) { return Contains(mShowed, panel); }

void Panel::SetTakesPresses(bool takes) {
    if (mGroup) mGroup->interactable = takes;
}

// Forgets the list without hiding anything; the objects and the screen block stay as they are.
void Panel::Reset() { mShowed.clear(); }

// Main screen -----------------------------------------------------------------

engine::Ref<PanelMain> PanelMain::mPanelSelected;
engine::Ref<PanelMain> PanelMain::mPanelChildSelected;
std::vector<engine::Ref<PanelMain>> PanelMain::mShowed;

void PanelMain::Awake() {
    mAnimator = gameObject()->GetComponent<engine::Animator>();
    mRect = dynamic_cast<engine::RectTransform*>(transform());
    if (mRect) mRect->SetAnchoredPosition({0.0f, 0.0f});
    gameObject()->SetActive(false);
}

void PanelMain::Show() {
    ShowSilent();
    if (Interface::mPanelBottom) Interface::mPanelBottom->Show();
    ui::SetState(mAnimator, true);
    ClampScroll();
}

void PanelMain::Hide() {
    ui::SetState(mAnimator, false);
    if (IsActiveAndEnabled() && !ui::HideWillEnd(mAnimator)) HideSilent();
}

// Leaves out the bottom bar and the animator state that Show adds. Child pages and the bar itself
// are shown this way.
void PanelMain::ShowSilent() {
    gameObject()->SetActive(true);
    SetBlockerPanel(true);
    Add(mShowed, this);
}

void PanelMain::HideSilent() {
    gameObject()->SetActive(false);
    ClampScroll();
    Remove(mShowed, this);
    // A screen closing over another (the instant coin screen over the
    // workshop) must not uncover the one still shown.
    SetBlockerPanel(!mShowed.empty());
}

void PanelMain::Home() {
    // Without a selected screen there is nothing the bar belongs to.
    if (!mPanelSelected) return;
    mPanelSelected->Hide();
    // The bar's own HideSilent closes the selected child page, so only the main screen and the bar
    // are hidden here.
    if (Interface::mPanelBottom) Interface::mPanelBottom->Hide();
}

// Swaps the child page without animation. The old page is hidden first, so passing the current
// page hides it and shows it again. Null only closes the current page and leaves the Home button
// as it is.
void PanelMain::SelectChildPanel(PanelMain* panel) {
    if (mPanelChildSelected) mPanelChildSelected->HideSilent();
    mPanelChildSelected = panel;
    if (panel != nullptr) {
        panel->ShowSilent();
        if (Interface::mPanelBottom) Interface::mPanelBottom->SetHomeActive(true);
    }
}

void PanelMain::SelectChildPanelNoHome(PanelMain* panel) {
    SelectChildPanel(panel);
    // Has to follow SelectChildPanel, which turns the Home button on for a non-null page.
    if (Interface::mPanelBottom) Interface::mPanelBottom->SetHomeActive(false);
}

void PanelMain::OnMessage(std::string_view message, std::string_view /*argument*/) {
    if (message == ui::kHideSilent) HideSilent();
}

void PanelMain::ClampScroll() { Clamp(mScrollRect); }

bool PanelMain::IsShowed(const PanelMain* panel) { return Contains(mShowed, panel); }

void PanelMain::Reset() {
    mPanelSelected = nullptr;
    mPanelChildSelected = nullptr;
    mShowed.clear();
}

// Side bar ------------------------------------------------------------------

void PanelSide::Awake() {
    mAnimator = gameObject()->GetComponent<engine::Animator>();
    gameObject()->SetActive(false);
}

void PanelSide::Show() {
    gameObject()->SetActive(true);
    // The flag is set only when it reads false, so a repeated Show leaves an open bar alone.
    if (ui::CanAnimate(mAnimator) && !ui::GetState(mAnimator)) ui::SetState(mAnimator, true);
}

void PanelSide::Hide() { gameObject()->SetActive(false); }

void PanelSide::HideSilent() { gameObject()->SetActive(false); }

}  // namespace game
