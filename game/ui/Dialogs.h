#pragma once
// The small popups the whole game shares. A caller fills the question or
// the information dialog with a text key and callbacks, then shows it; an
// answer starts the hide first, then runs the callback, then plays the tap
// sound, so a callback may fill and show the same dialog again.

#include <functional>

#include "engine/core/Math.h"
#include "game/texts/TranslateState.h"
#include "game/ui/Panel.h"

namespace engine {
class Text;
}

namespace game {

class PanelQuestion : public Panel {
    BH_COMPONENT(PanelQuestion)

public:
    using EventQuestion = std::function<void()>;

    engine::Ref<engine::Text> mQuestion;
    EventQuestion onYes;
    EventQuestion onNo;

    void Awake() override;
    void Set(TranslateState state, EventQuestion yes, EventQuestion no);
    // Every "%v" of the text becomes val.
    void Set(TranslateState state, EventQuestion yes, EventQuestion no, int val);
    void OnYes();
    void OnNo();
};

class PanelInfo : public Panel {
    BH_COMPONENT(PanelInfo)

public:
    using EventInfo = std::function<void()>;

    engine::Ref<engine::Text> mInfo;
    EventInfo onOk;
    // The next Hide reports to the unscrewing station.
    bool mToolScrew = false;
    // What that report does (the station locks the top bar again); set by
    // whoever composes the game.
    static inline EventInfo onToolScrewClosed;

    static void Reset() { onToolScrewClosed = nullptr; }

    void Awake() override;
    void Set(TranslateState info, EventInfo ok);
    void Set(TranslateState info) { Set(info, nullptr); }
    void SetToolScrew() { mToolScrew = true; }
    void Hide() override;
    void onClick();
};

// The tutorial's text box: it animates like a popup but never counts as a
// shown popup and never blocks the screens behind it.
class PanelTutorial : public Panel {
    BH_COMPONENT(PanelTutorial)

public:
    engine::Ref<engine::Text> mInfo;
    engine::Ref<engine::Text> mInfoNext;

    void Awake() override;
    void SetInfo(TranslateState stateInfo, TranslateState eventInfo);
    void SetPosition(engine::Vector2 position);
    void Show() override;
    void Hide() override;
};

// Reached only through buttons in the scene; it asks and closes.
class PanelQuestionGift : public Panel {
    BH_COMPONENT(PanelQuestionGift)

public:
    engine::Ref<engine::Text> mQuestion;
    engine::Ref<engine::GameObject> mGiftCoins;
    engine::Ref<engine::GameObject> mGiftCash;
    engine::Ref<engine::Text> mGiftCoinsCount;
    engine::Ref<engine::Text> mGiftCashCount;

    void Awake() override;
    void Start() override;
    void Show() override;
    void OnYes();
    void OnNo();
};

}  // namespace game
