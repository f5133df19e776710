#pragma once
// A label whose text is a text key, looked up whenever it is shown, so it
// reads in the language of the moment.

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/texts/Localization.h"

namespace game {

class ScreenLabel : public engine::Behaviour {
    BH_COMPONENT(ScreenLabel)

public:
    TranslateState mKey = TranslateState::Empty;

    void OnEnable() override {
        if (auto* text = gameObject()->GetComponent<engine::Text>()) text->SetText(Localization::Get(mKey));
    }
};

}  // namespace game
