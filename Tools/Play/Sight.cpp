/*
 * Takes a picture of what a player could see and touch at one moment, and finds points to tap in
 * it by name. The constructor lists the visible objects of the interface in order, then sorts them
 * into screens, dialogs, texts and controls. Find, PointOf and ToJson work on these lists, but ask
 * the live scene as well. The lists hold raw pointers, so a Sight must not be used after its
 * objects may have been destroyed.
 */
#include "Tools/Play/Sight.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Host/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/Pointer.h"
#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/TextElement.h"
#include "Scripts/Game/CoreElements/CreatureInfo.h"
#include "Scripts/Game/CoreElements/CreatureModel.h"
#include "Scripts/Game/CoreElements/PlayerController.h"
#include "Scripts/Game/Manager/GameManager.h"
#include "Scripts/Game/Manager/InputManager.h"
#include "Scripts/Game/UI/Content/Content.h"
#include "Scripts/Game/UI/Modals/IModal.h"

namespace Play {
namespace {

using namespace Engine;
namespace Game = Velmora::Games::Tidelorn::Game;

Json PointToJson(Vec2 point) {
    const Vec2 pixel = Screen::FlipY(point);
    return {std::lround(pixel.x), std::lround(pixel.y)};
}

Json RectToJson(const Rect& rect) {
    // The corner with the greatest y is the top one once y is flipped, so the result is [left,
    // top, width, height].
    Json numbers = PointToJson({rect.Min.x, rect.Max.y});
    numbers.push_back(std::lround(rect.Width()));
    numbers.push_back(std::lround(rect.Height()));
    return numbers;
}

void NoteTargets(Behaviour& behaviour, std::multimap<Object*, std::string, std::less<>>& names) {
    const BehaviourType* type = behaviour.GetBehaviourType();
    if (!type) return;
    for (const Field& field : type->GetFields().All()) {
        if (!field.Type->Target) continue;
        Object* target = field.Type->Target(field.Locate(BehaviourType::AddressOf(behaviour)));
        // Several fields may lead to the same object, so it can have several names, each as
        // "Type.Field".
        if (target) names.emplace(target, fmt::format("{}.{}", type->Name, field.Name));
    }
}

/// Where an object of the world shows, if that is in open water.
std::optional<Vec2> PixelInWorld(const Object& object) {
    const Camera* camera = Camera::Main();
    const Vec2 position = object.GetTransform().Position();
    if (!object.IsActive() || object.GetInParent<Canvas>() || !camera || !camera->View().Contains(position)) return {};
    const Vec2 pixel = camera->ToScreen(position);
    const Object* hit = Interface::HitAt(pixel);
    // Only a hit on the InputManager counts: a part of the interface that lies over the object
    // would be hit instead.
    return hit && hit->Get<Game::InputManager>() ? std::optional(pixel) : std::nullopt;
}

/// The scale of its body in the world, which is what the eye and the mouth go by.
std::optional<float> DrawnSize(const Game::MovementControllerBase* creature) {
    const Game::CreatureModel* body = creature ? creature->Model() : nullptr;
    return body ? std::optional(body->GetTransform().WorldScale().x) : std::nullopt;
}

Json CreaturesToJson() {
    Json creatures = Json::array();
    const auto add = [&, camera = Camera::Main()](const Behaviour& creature, int id, bool isPlayer) {
        const Vec2 position = creature.GetTransform().Position();
        if (!camera || !camera->View().Contains(position)) return;
        Json seen = {{"id", id}, {"player", isPlayer}, {"at", PointToJson(camera->ToScreen(position))}};
        const auto size = DrawnSize(creature.GetObject().Get<Game::MovementControllerBase>());
        // Left out while the creature has no model, instead of giving a size of zero.
        if (size) seen["size"] = *size;
        creatures.push_back(std::move(seen));
    };
    for (const auto* player : Scene::FindAll<Game::PlayerController>()) add(*player, player->CreatureId(), true);
    for (const auto* prey : Scene::FindAll<Game::CreatureInfo>()) add(*prey, prey->Id(), false);
    return creatures;
}

} // namespace

Sight::Sight() {
    Interface::ForEachVisible([this](Object& object, const Rect& rect) { m_shown.push_back({&object, rect}); });
    // A second pass, since IsCovered compares places in the complete list.
    for (const Shown& shown : m_shown) Note(shown);
}

void Sight::Note(const Shown& shown) {
    Object& object = *shown.Object;
    if (const auto* screen = object.Get<Game::UI::Content>()) Screens.push_back(SimpleTypeName(typeid(*screen)));
    if (const auto* dialog = object.Get<Game::UI::IModal>()) Dialogs.push_back(SimpleTypeName(typeid(*dialog)));
    if (const auto* text = object.Get<TextElement>(); text && text->IsRunning() && text->Alpha() > 0) {
        std::string words = text->PlainText();
        if (!words.empty() && !IsCovered(shown)) Texts.push_back({&object, shown.Rect, std::move(words), text->Fits()});
    }
    if (const auto* handler = object.Get<IPointerClickHandler>(); handler && !IsCovered(shown)) {
        // Covered controls are left out, but disabled ones are kept and marked.
        Controls.push_back({&object, shown.Rect, handler->IsClickable() && Interface::IsInteractable(object)});
    }
}

bool Sight::IsCovered(const Shown& shown) const {
    // Only the centre is tested, as that is the point that PointOf gives.
    const Object* hit = Interface::HitAt(shown.Rect.Center());
    if (!hit || hit->IsWithin(*shown.Object)) return false;
    // Later in the list means further in front. A label at place 5 on a panel at place 2 is not
    // covered when the hit falls through to the panel, as 2 > 5 is false, but a dialog at place 9
    // covers both. An object that is not in the list counts as last, and so as covering.
    return std::ranges::find(m_shown, hit, &Shown::Object) > std::ranges::find(m_shown, shown.Object, &Shown::Object);
}

std::multimap<Object*, std::string, std::less<>> Sight::FieldNames() {
    std::multimap<Object*, std::string, std::less<>> names;
    for (Behaviour* behaviour : Scene::FindAll<Behaviour>()) NoteTargets(*behaviour, names);
    return names;
}

std::vector<Sight::Shown> Sight::Find(std::string_view name) const {
    std::set<Object*> named;
    if (name.starts_with('"')) {
        for (const Text& text : Texts) {
            if (text.Words == Words::Unquoted(name)) named.insert(text.Object);
        }
    } else if (name.starts_with('/')) {
        for (const Shown& shown : m_shown) {
            // The added slash makes the match begin at a whole name: "/Close" finds "Shop/Close",
            // but not "Shop/AutoClose".
            if (('/' + shown.Object->Path()).ends_with(name)) named.insert(shown.Object);
        }
    } else {
        for (const auto& [object, field] : FieldNames()) {
            if (field == name) named.insert(object);
        }
    }

    std::vector<Shown> found;
    for (Object* object : named) {
        // The pixel serves as both corners of the rectangle, so that its centre is the pixel
        // itself.
        if (const auto pixel = PixelInWorld(*object)) found.push_back({object, {*pixel, *pixel}});
    }
    // Objects in the world win; the interface is searched only if none of them shows.
    if (!found.empty()) return found;

    std::ranges::copy_if(m_shown, std::back_inserter(found),
                         [&](const Shown& shown) { return named.contains(shown.Object); });
    if (found.empty()) throw ArgumentError(fmt::format("{} is not there, hidden or off screen", name));
    // Asked before the covered ones are erased, which may empty the list. If all are covered, so
    // is the last, and then this hit is not null.
    const Object* cover = Interface::HitAt(found.back().Rect.Center());
    std::erase_if(found, [this](const Shown& shown) { return IsCovered(shown); });
    if (found.empty()) throw ArgumentError(fmt::format("{} is covered by {}", name, cover->Path()));
    return found;
}

Vec2 Sight::PointOf(std::string_view target) const {
    std::optional<int> index = 0;
    if (const size_t bracket = target.rfind('['); target.ends_with(']') && bracket != std::string_view::npos) {
        index = ParseNumber<int>(target.substr(bracket + 1, target.size() - bracket - 2));
        target = target.substr(0, bracket);
    }
    const std::vector<Shown> found = Find(target);
    if (index && *index < 0) *index += std::ssize(found);
    // With three found, "[-1]" has become 2 by now, while "[3]" and "[-4]" are refused here. So is
    // a bracket without a number, which leaves the index empty.
    if (!index || *index < 0 || *index >= std::ssize(found)) {
        throw ArgumentError(fmt::format("only {} of {} can be seen", found.size(), target));
    }
    return found[*index].Rect.Center();
}

bool Sight::IsEnabled(std::string_view target) const {
    // The click may go to another object than the one named, so it is the receiver that is asked.
    const Object* clicked = Pointer::ClickTargetAt(PointOf(target));
    return clicked && clicked->Require<IPointerClickHandler>().IsClickable();
}

std::string Sight::TextOn(const Object& control) const {
    std::string words;
    for (const Text& text : Texts) {
        // Words on children count too, joined by spaces in the order in which they are shown.
        if (text.Object->IsWithin(control)) words += (words.empty() ? "" : " ") + text.Words;
    }
    return words;
}

std::optional<float> Sight::PlayerSize() { return DrawnSize(Scene::Find<Game::PlayerController>()); }

std::string Sight::Mode() { return NameOf(Game::GameManager::CurrentMode()); }

Json Sight::ToJson() const {
    Json texts = Json::array();
    for (const Text& text : Texts) {
        texts.push_back({{"text", text.Words}, {"rect", RectToJson(text.Rect)}, {"fits", text.Fits}});
    }

    Json controls = Json::array();
    const auto names = FieldNames();
    for (const Control& control : Controls) {
        // Gives the first of the names if there are several. An object that no field leads to goes
        // by its path instead. Find accepts both forms, so a name from here can serve as a target.
        const auto field = names.lower_bound(control.Object);
        const bool hasField = field != names.end() && field->first == control.Object;
        controls.push_back({{"name", hasField ? field->second : '/' + control.Object->Path()},
                            {"text", TextOn(*control.Object)},
                            {"rect", RectToJson(control.Rect)},
                            {"enabled", control.IsEnabled}});
    }
    return {{"mode", Mode()}, {"screens", Screens},   {"dialogs", Dialogs},
            {"texts", texts}, {"controls", controls}, {"creatures", CreaturesToJson()}};
}

} // namespace Play
