/*
 * Gives the shared popups their behaviour: Awake looks up the text fields by child name, Set
 * writes the localized text and stores the callbacks, and the click handlers close the popup and
 * run the stored answer. Text is looked up when it is written, so a later language change does not
 * alter a dialog already filled. The tutorial box drives its own animation, while the gift
 * question closes without reporting an answer.
 */
#include "game/ui/Dialogs.h"

#include "engine/core/Callback.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Tutorial.h"
#include "game/texts/Localization.h"
#include "game/ui/UiUtil.h"

namespace game {

// Question ------------------------------------------------------------------

void PanelQuestion::Awake() {
    Panel::Awake();
    mQuestion = ui::Find<engine::Text>(transform(), "Question");
}

// Both callbacks are replaced on every call, so none is left over from an earlier question.
void PanelQuestion::Set(TranslateState state, EventQuestion yes, EventQuestion no) {
    ui::Write(mQuestion, Localization::Get(state));
    onYes = std::move(yes);
    onNo = std::move(no);
}

void PanelQuestion::Set(TranslateState state, EventQuestion yes, EventQuestion no, int val) {
    ui::Write(mQuestion, Localization::Get(state, val));
    onYes = std::move(yes);
    onNo = std::move(no);
}

void PanelQuestion::OnYes() {
    Hide();
    engine::Run(onYes);
    Audio::PlayOneTime(SoundType::Tap);
    // During the tutorial, a yes also counts as the awaited button press; a no does not.
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

void PanelQuestion::OnNo() {
    Hide();
    engine::Run(onNo);
    Audio::PlayOneTime(SoundType::Tap);
}

// Information -----------------------------------------------------------------

void PanelInfo::Awake() {
    Panel::Awake();
    mInfo = ui::Find<engine::Text>(transform(), "Info");
}

void PanelInfo::Set(TranslateState info, EventInfo ok) {
    ui::Write(mInfo, Localization::Get(info));
    onOk = std::move(ok);
}

void PanelInfo::Hide() {
    Panel::Hide();
    if (mToolScrew) {
        // Cleared before the callback runs, so one SetToolScrew gives one report even if the
        // callback hides the panel again.
        mToolScrew = false;
        engine::Run(onToolScrewClosed);
    }
}

void PanelInfo::onClick() {
    // With mToolScrew set, this also runs onToolScrewClosed, so that report comes before onOk.
    Hide();
    engine::Run(onOk);
    Audio::PlayOneTime(SoundType::Tap);
}

// Tutorial box ----------------------------------------------------------------

void PanelTutorial::Awake() {
    Panel::Awake();
    mInfo = ui::Find<engine::Text>(transform(), "Info");
    mInfoNext = ui::Find<engine::Text>(transform(), "InfoNext");
}

void PanelTutorial::SetInfo(TranslateState stateInfo, TranslateState eventInfo) {
    ui::Write(mInfo, Localization::Get(stateInfo));
    ui::Write(mInfoNext, Localization::Get(eventInfo));
}

void PanelTutorial::SetPosition(engine::Vector2 position) {
    if (mRect) mRect->SetAnchoredPosition(position);
}

void PanelTutorial::Show() {
    // Panel::Show is not called, which keeps the box out of the popup handling there. The object
    // is activated before its animator gets the new state.
    gameObject()->SetActive(true);
    ui::SetState(mAnimator, true);
}

void PanelTutorial::Hide() {
    if (!IsActiveAndEnabled()) return;
    ui::SetState(mAnimator, false);
    // When no hide animation will finish the job, the box is closed at once instead of staying
    // active.
    if (!ui::HideWillEnd(mAnimator)) HideSilent();
}

// Gift question ---------------------------------------------------------------

void PanelQuestionGift::Awake() {
    Panel::Awake();
    mQuestion = ui::Find<engine::Text>(transform(), "Question");
    mGiftCoins = ui::FindObject(transform(), "GiftCoins");
    mGiftCash = ui::FindObject(transform(), "GiftCash");
    mGiftCoinsCount = ui::Find<engine::Text>(transform(), "GiftCoins/Count");
    mGiftCashCount = ui::Find<engine::Text>(transform(), "GiftCash/Count");
}

void PanelQuestionGift::Start() { ui::Write(mQuestion, Localization::Get(TranslateState::AdvertisingMore)); }

void PanelQuestionGift::Show() {
    Panel::Show();
    // Both gifts start hidden on every showing, whatever the previous one left visible.
    if (mGiftCoins) mGiftCoins->SetActive(false);
    if (mGiftCash) mGiftCash->SetActive(false);
}

void PanelQuestionGift::OnYes() {
    Hide();
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelQuestionGift::OnNo() {
    Hide();
    Audio::PlayOneTime(SoundType::Tap);
}

}  // namespace game
