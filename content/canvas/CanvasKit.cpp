/*
 * Builds canvas widgets by layering small helpers: Node and Centred place a rect object under a
 * parent, Picture, Label and Press add components to it, and the buttons, dialogs and scroll views
 * are assembled from those. Builders that return something hand back a pointer to what is already
 * attached, so callers go on adjusting it. Some child names are part of the contract, as
 * DisabledLook finds a button's picture by the name "Icon". A text plate takes two calls,
 * TextPlate to make it and PlateText to bind it, after which its follower refits it in LateUpdate.
 */
#include "content/canvas/CanvasKit.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace content::kit {

using engine::RectTransform;
namespace animators = engine::animators;

namespace {

// Keeps a plate round its text's ink; the text's layout is cached, so a
// steady frame measures nothing.
class PlateFollower final : public engine::Behaviour {
    BH_COMPONENT(PlateFollower)

public:
    // Unset until PlateText assigns it; while it is null the plate's image stays switched off.
    engine::Ref<engine::Text> mText;
    // Margin on each side of the ink, in the plate's own units.
    Vector2 mPadding{0.0f};

    void LateUpdate() override {
        auto* image = gameObject()->GetComponent<engine::Image>();
        if (image == nullptr) return;
        engine::Text* text = mText.Get();
        const bool shown = text != nullptr && text->IsActiveAndEnabled() && !text->GetText().empty();
        // The image is switched off rather than the whole object, so this component keeps running
        // and can show the plate again once there is text.
        image->SetEnabled(shown);
        if (!shown) return;
        const engine::TextLayout& layout = text->Layout();
        // The ink's span across (the lines may start at the left), its rect's middle up.
        float x0 = 1e9f, x1 = -1e9f;
        // The bounds start inverted, so the first line replaces both. Lines at x 10 with width 80
        // and x 30 with width 100 give 10 and 130, a width of 120.
        for (const engine::TextLine& line : layout.lines)
            x0 = std::min(x0, line.x), x1 = std::max(x1, line.x + line.width);
        // With no lines the bounds are still inverted; zeroing them leaves a plate of width zero
        // plus padding instead of a huge negative size.
        if (x1 < x0) x0 = x1 = 0.0f;
        const float width = x1 - x0;
        const float lines = static_cast<float>(std::max<std::size_t>(1, layout.lines.size()));
        // In the world: the plate may stand under another parent, scaled otherwise.
        const auto* source = static_cast<const RectTransform*>(text->transform());
        const engine::Matrix4x4& m = source->LocalToWorldMatrix();
        const engine::Rect r = source->GetRect();
        // TextPlate gives the plate a central pivot, so setting its position to this point centres
        // it on the ink.
        transform()->SetPosition(engine::math::MultiplyPoint3x4(m, {(x0 + x1) * 0.5f, r.y + r.height * 0.5f, 0.0f}));
        // The length of the matrix's first column is the world scale along x. It is used for the
        // height too, which suits text and plates scaled evenly on both axes.
        const float textScale = glm::length(engine::Vector3(m[0]));
        // The floor avoids dividing by zero while a parent is scaled down to nothing.
        const float plateScale = std::max(1e-4f, glm::length(engine::Vector3(transform()->LocalToWorldMatrix()[0])));
        auto* rect = static_cast<RectTransform*>(transform());
        // Converts from text units to plate units: a width of 120 with text scale 1 and plate
        // scale 0.5 becomes 240. Padding is added after the conversion, so the text's scale does
        // not change it.
        rect->SetSizeDelta(Vector2(width, lines * layout.lineHeight) * (textScale / plateScale) + 2.0f * mPadding);
    }
};

}  // namespace

GameObject* TextPlate(std::string name, Transform* parent, Color color, Vector2 padding) {
    GameObject* go = Node(std::move(name), parent, kCentre, kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
    Picture(go, art::kPill, color)->raycastTarget = false;
    go->AddComponent<PlateFollower>()->mPadding = padding;
    return go;
}

// Does nothing when either pointer is null, so passing a null text does not unbind an earlier one.
// Calling again with another text moves the plate to it.
void PlateText(GameObject* plate, engine::Text* text) {
    if (plate == nullptr || text == nullptr) return;
    if (auto* follower = plate->GetComponent<PlateFollower>()) follower->mText = text;
}

GameObject* Node(std::string name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    auto* rect = static_cast<RectTransform*>(go->transform());
    // Both anchors are the same point, so the size delta below is the actual size and the position
    // is the pivot's offset from that point.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

GameObject* Centred(std::string name, Transform* parent, Vector2 position, Vector2 size) {
    return Node(std::move(name), parent, kCentre, kCentre, position, size);
}

GameObject* Filling(std::string name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(std::move(name), parent);
    static_cast<RectTransform*>(go->transform())->Stretch();
    return go;
}

engine::Image* Picture(GameObject* go, std::string_view sprite, Color color) {
    auto* image = go->AddComponent<engine::Image>();
    image->sprite = CanvasSprite(sprite);
    const auto& s = image->sprite;
    // A sprite with a border is drawn nine-sliced, so its corners keep their shape at whatever
    // size the object has.
    if (s && s->Border() != engine::Vector4(0.0f)) image->type = engine::ImageType::Sliced;
    image->color = color;
    return image;
}

engine::Text* Label(GameObject* go, int size, Color color, TextAnchor alignment) {
    auto* text = go->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

engine::Image* Icon(Transform* parent, std::string_view sprite, Vector2 position, float size, Color color) {
    auto* image = Picture(Centred("Icon", parent, position, {size, size}), sprite, color);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// An empty action adds no listener but still makes the button, so one can be attached to onClick
// later.
engine::Button* Press(GameObject* go, std::function<void()> action) {
    auto* button = go->AddComponent<engine::Button>();
    // A locked button stays the button it is, dimmed: not a ghost of it.
    button->colors.disabledColor = Color(0.52f, 0.56f, 0.64f, 0.92f);
    if (action) button->onClick.AddListener(std::move(action));
    return button;
}

engine::Button* IconButton(std::string name, Transform* parent, Vector2 position, Vector2 size, std::string_view face,
                           std::string_view icon, std::function<void()> action) {
    GameObject* go = Centred(std::move(name), parent, position, size);
    Picture(go, face, Color::White());
    // The icon is sized from the shorter side: a 210 by 86 button gets one of about 53.
    Icon(go->transform(), icon, {0.0f, 2.0f}, std::min(size.x, size.y) * 0.62f);
    return Press(go, std::move(action));
}

engine::Button* PriceButton(std::string name, Transform* parent, Vector2 position, std::string_view face,
                            std::string_view icon, std::function<void()> action) {
    const Vector2 size{250.0f, 88.0f};
    GameObject* go = Centred(std::move(name), parent, position, size);
    Picture(go, face, Color::White());
    // Measured from the centre of a button 250 wide, the icon spans -110 to -46 and the figure's
    // box -50 to 110. The "Count" label gets no text here; the caller fills it in.
    Icon(go->transform(), icon, {-78.0f, 2.0f}, 64.0f);
    // Dark figures: white does not read on the green and gold faces.
    Label(Centred("Count", go->transform(), {30.0f, 2.0f}, {160.0f, 60.0f}), 34, kInk);
    return Press(go, std::move(action));
}

void PopupAnimator(GameObject* go) { go->AddComponent<engine::Animator>()->SetController(animators::Popup()); }

GameObject* Dialog(std::string name, Transform* canvas, Vector2 size) {
    GameObject* go = Centred(std::move(name), canvas, {0.0f, 0.0f}, size);
    Picture(go, art::kPanel, Color::White());
    PopupAnimator(go);
    return go;
}

// Adds two pictures for the locked state: a socket that takes the button's place in the sibling
// order, just before it, and a shade likewise before its icon. The geometry is copied once, so
// call this after the button is placed and sized, and once per button, since a further call adds
// another pair.
void DisabledLook(engine::Button* button) {
    if (button == nullptr) return;
    auto* face = static_cast<RectTransform*>(button->transform());
    GameObject* socket = GameObject::CreateWith<RectTransform>(button->gameObject()->Name() + "Socket", face->Parent());
    auto* rect = static_cast<RectTransform*>(socket->transform());
    rect->SetAnchors(face->AnchorMin(), face->AnchorMax());
    rect->SetPivot(face->Pivot());
    // With a central pivot, a 250 by 88 face gets a 246 by 84 socket shifted by 2: flush with the
    // face at one edge, 4 short at the opposite one and 2 in at each side, so it does not stick
    // out.
    rect->SetSizeDelta(face->SizeDelta() - Vector2(4.0f, 4.0f));
    rect->SetAnchoredPosition(face->AnchoredPosition() + Vector2(0.0f, 2.0f));
    socket->transform()->SetSiblingIndex(face->GetSiblingIndex());
    Picture(socket, art::kPill, Color(0.56f, 0.6f, 0.68f, 1.0f))->raycastTarget = false;
    if (engine::Transform* icon = face->Find("Icon")) {
        auto* source = icon->gameObject()->GetComponent<engine::Image>();
        auto* iconRect = static_cast<RectTransform*>(icon);
        // Icon also uses Centred, so the anchors and pivot agree and the position and size can be
        // copied as they are.
        GameObject* shade = Centred("IconShade", face, iconRect->AnchoredPosition(), iconRect->SizeDelta());
        shade->transform()->SetSiblingIndex(icon->GetSiblingIndex());
        auto* image = Picture(shade, "", Color(0.32f, 0.36f, 0.44f, 1.0f));
        if (source != nullptr) {
            image->sprite = source->sprite;
            image->preserveAspect = source->preserveAspect;
        }
        image->raycastTarget = false;
    }
}

// Without a no action a single confirm button stands in the middle. With one, the pair spans -235
// to 235 with a gap of 50, so the dialog needs at least 470 across. Closing the dialog is left to
// the actions.
void AnswerButtons(GameObject* dialog, std::function<void()> yes, std::function<void()> no, float y) {
    const Vector2 size{210.0f, 86.0f};
    if (no) {
        IconButton("ButtonOk", dialog->transform(), {-130.0f, y}, size, kConfirm, art::kCheck, std::move(yes));
        IconButton("ButtonCancel", dialog->transform(), {130.0f, y}, size, kRefuse, art::kClose, std::move(no));
    } else {
        IconButton("ButtonOk", dialog->transform(), {0.0f, y}, size, kConfirm, art::kCheck, std::move(yes));
    }
}

// Nests view, viewport and content. The start point serves as both anchor and pivot of the
// content, which therefore grows away from it: {0, 0.5} pins the left edge and extends to the
// right. The content has no size until something such as RowLayout gives it one.
ScrollList Scroller(std::string name, Transform* parent, Vector2 position, Vector2 size, Vector2 start,
                    bool horizontal) {
    GameObject* view = Centred(std::move(name), parent, position, size);
    // Drags in the gaps between rows still reach the scroll view.
    Picture(view, art::kWhite, Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->movementType = engine::MovementType::Clamped;
    GameObject* viewport = Filling("Viewport", view->transform());
    Picture(viewport, art::kWhite, Color::White())->raycastTarget = false;
    // The mask takes its shape from the viewport's picture, while this flag keeps the picture
    // itself from being drawn.
    viewport->AddComponent<engine::Mask>()->showMaskGraphic = false;
    GameObject* content = Node("Content", viewport->transform(), start, start, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* rect = static_cast<RectTransform*>(content->transform());
    scroll->viewport = static_cast<RectTransform*>(viewport->transform());
    scroll->content = rect;
    return {view, rect};
}

// The direction should match the one given to Scroller, or the content grows along an axis that
// does not scroll.
void RowLayout(engine::RectTransform* content, bool horizontal, float spacing, int padding) {
    engine::HorizontalOrVerticalLayoutGroup* group;
    if (horizontal)
        group = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    else
        group = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->padding = {padding, padding, padding, padding};
    group->childAlignment = TextAnchor::MiddleCenter;
    // Children keep the sizes they were built with, and spare room is not shared out among them.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    // The content takes its size from its children: three items 100 long with spacing 10 and
    // padding 5 make 330, and that length sets how far the view can scroll.
    fitter->horizontalFit = fitter->verticalFit = engine::FitMode::PreferredSize;
}

}  // namespace content::kit
