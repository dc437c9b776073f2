/*
 * Draws an ImGui window with pages of property rows and a tab for the scene's tree, and applies
 * what is changed there. Each frame `Run` draws first: `ShowRows` asks for new rows, and `ShowRow`
 * shows each value and puts an edit into `m_edits` without carrying it out. Once the frame has
 * ended, `Run` carries out the edits, so a setter cannot change the scene while the window is
 * walking it. Failures end up in `m_problem`, which the window shows as a tooltip.
 */
#include "Engine/Developer/DeveloperPanel.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include "Engine/Async/Waits.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Developer/PanelSurface.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
namespace {

using Edit = std::optional<std::string>;

Edit EditChoice(const char* label, const std::string& value, const EnumTable& choices) {
    // A closed list yields no edit, and `EndCombo` may only follow a `BeginCombo` that returned
    // true.
    if (!ImGui::BeginCombo(label, value.c_str())) return std::nullopt;
    Edit chosen;
    for (const EnumTable::Member& choice : choices.Members()) {
        if (ImGui::Selectable(std::string(choice.Name).c_str(), choice.Name == value)) chosen = choice.Name;
    }
    ImGui::EndCombo();
    return chosen;
}

Edit EditText(const char* label, const std::string& value, const Annotations& notes) {
    // The text itself decides the widget: a number gets a slider if the field has a range, a hex
    // colour gets a colour editor, and the rest is typed.
    if (std::optional<float> number = ParseNumber<float>(value); number && notes.Range) {
        const bool isEdited = ImGui::SliderFloat(label, &*number, notes.Range->first, notes.Range->second);
        return isEdited ? Edit(ToJson(*number)) : std::nullopt;
    }
    if (std::optional<Color> color = Color::FromHex(value)) {
        float channels[] = {color->r, color->g, color->b, color->a};
        const int flags = notes.Kind == Annotations::Widget::HdrColor ? ImGuiColorEditFlags_HDR : 0;
        if (!ImGui::ColorEdit4(label, channels, flags | ImGuiColorEditFlags_DisplayHex)) return std::nullopt;
        return Color{channels[0], channels[1], channels[2], channels[3]}.ToHex();
    }

    constexpr size_t ROOM_TO_TYPE = 512;
    // ImGui edits in place and cannot grow the buffer, so the zeros leave room for 511 more bytes
    // and the end mark.
    std::string text = value + std::string(ROOM_TO_TYPE, '\0');
    bool isEdited = false;
    if (notes.Kind == Annotations::Widget::TextArea) {
        const int lines = std::clamp<int>(std::ranges::count(value, '\n') + 1, notes.MinLines, notes.MaxLines);
        isEdited = ImGui::InputTextMultiline(label, text.data(), text.size(), {0, ImGui::GetFrameHeight() * lines});
    } else {
        // A single line reports an edit on Enter only, so half-typed text does not reach the
        // setter; the text area above reports every change.
        constexpr int FLAGS = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll;
        isEdited = ImGui::InputText(label, text.data(), text.size(), FLAGS);
    }
    // `c_str` ends the text at the first zero, which drops the room left over.
    return isEdited ? Edit(text.c_str()) : std::nullopt;
}

Edit EditValue(const Property& row, const std::string& value) {
    const char* label = row.Name.c_str();
    bool isOn = value == "true";
    switch (row.Type) {
        case Property::Kind::Button: return ImGui::Button(label) ? Edit("") : std::nullopt;
        case Property::Kind::Toggle: return ImGui::Checkbox(label, &isOn) ? Edit(ToJson(isOn)) : std::nullopt;
        case Property::Kind::Choice: return EditChoice(label, value, *row.Choices);
        case Property::Kind::Text: return EditText(label, value, row.Notes);
    }
}

template <class T>
Property PoseRow(const char* name, Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T)) {
    // Parsing the JSON again takes the quotes and escapes off a value written as a string.
    return {name, Property::Kind::Text, [&transform, get] { return Node::ParseJson(ToJson((transform.*get)())).Text; },
            [&transform, set](const std::string& text) {
                // Reads before it sets, so a text that fails to be read leaves the transform as it
                // was.
                T value{};
                ReadValue(value, Node{.Type = Node::Kind::Scalar, .Text = text});
                (transform.*set)(value);
            }};
}

std::vector<Property> RowsOf(Object& object) {
    Transform& transform = object.GetTransform();
    return {Property::Toggle(
                "active", [&] { return object.IsActiveSelf(); }, [&](bool on) { object.SetActive(on); }),
            PoseRow("position", transform, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition),
            PoseRow("size", transform, &Transform::SizeDelta, &Transform::SetSizeDelta),
            PoseRow("rotation", transform, &Transform::LocalRotation, &Transform::SetLocalRotation),
            PoseRow<Vec2>("scale", transform, &Transform::LocalScale, &Transform::SetLocalScale)};
}

std::vector<Property> RowsOf(Behaviour& behaviour) {
    std::vector<Property> rows = Property::AllOf(behaviour);
    rows.insert(
        rows.begin(),
        Property::Toggle("enabled", [&] { return behaviour.IsEnabled(); }, [&](bool on) { behaviour.SetEnabled(on); }));
    return rows;
}

/// The class, and the name of its icon if it has one.
std::string TitleOf(const Behaviour& behaviour) {
    const BehaviourType* type = behaviour.GetBehaviourType();
    // An icon "icons/door.png" gives "door"; without a type or an icon the stem is empty.
    const std::string icon = std::filesystem::path(type ? type->GetFields().Icon() : "").stem();
    return SimpleTypeName(typeid(behaviour)) + (icon.empty() ? "" : " [" + icon + "]");
}

} // namespace

DeveloperPanel::DeveloperPanel() : m_surface(std::make_unique<PanelSurface>()) { Run(); }
// Defaulted here, where `PanelSurface` is complete, as `unique_ptr` needs to delete it.
DeveloperPanel::~DeveloperPanel() = default;

void DeveloperPanel::AddPage(std::string title, Callback<std::vector<Property>()> rows) {
    m_pages.push_back({std::move(title), std::move(rows)});
}

Task<> DeveloperPanel::Run() {
    for (;;) {
        co_await NextFrame();
        if (Input::WasKeyPressed(Key::F1)) m_isShown = !m_isShown;
        m_surface->BeginFrame();
        // A page that throws is reported in the panel, which carries on.
        try {
            if (m_isShown) ShowWindow();
        } catch (...) {
            m_problem = "A page failed to show.";
            Log::Exception(std::current_exception());
            // Closes what the page left open.
            ImGui::ErrorCheckEndFrameRecover(nullptr);
        }
        m_surface->EndFrame();

        // Takes the list away first, so an edit queued meanwhile waits for the next round instead
        // of changing the vector under the loop.
        for (const auto& edit : std::exchange(m_edits, {})) {
            try {
                // Each edit clears the message, so after several only the last one's failure
                // stays.
                m_problem.clear();
                edit();
            } catch (const std::exception& error) {
                m_problem = error.what();
            }
        }
    }
}

void DeveloperPanel::ShowWindow() {
    const Vec2 screen = Screen::Size();
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({std::min(screen.x, screen.y), screen.y * 0.5f}, ImGuiCond_Once);
    if (ImGui::Begin("Developer (F1)") && ImGui::BeginTabBar("Pages")) {
        for (const Page& page : m_pages) {
            // Only the open tab returns true, so the rows of the others are not even made.
            if (!ImGui::BeginTabItem(page.Title.c_str())) continue;
            ShowRows(page.Rows);
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Scene")) {
            ShowScene();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    // `Begin` needs its `End` even when it returns false, unlike the tab calls.
    ImGui::End();

    if (!m_problem.empty()) ImGui::SetTooltip("%s", m_problem.c_str());
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) m_problem.clear();
}

void DeveloperPanel::ShowScene() {
    ImGui::BeginChild("Tree", {0, ImGui::GetContentRegionAvail().y * 0.45f}, true);
    for (const auto& root : Scene::Roots()) ShowBranch(*root);
    ImGui::EndChild();

    ImGui::BeginChild("Fields");
    if (m_selected) ShowSelected(*m_selected);
    ImGui::EndChild();
}

void DeveloperPanel::ShowBranch(Object& object) {
    int flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.Children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (m_selected.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;

    // The address serves as the ID, so objects of the same name stay apart; the name is passed as
    // an argument since it may contain a percent sign.
    const bool isOpen = ImGui::TreeNodeEx(&object, flags, object.IsActive() ? "%s" : "(%s)", object.Name().c_str());
    // Refers to the last item drawn, so it must come before the children, and before the return so
    // that a folded branch can be selected.
    if (ImGui::IsItemClicked()) m_selected = &object;
    if (!isOpen) return;
    for (const auto& child : object.Children()) ShowBranch(*child);
    ImGui::TreePop();
}

void DeveloperPanel::ShowSelected(Object& object) {
    ImGui::TextUnformatted(object.Path().c_str());
    ShowRows([&] { return RowsOf(object); });
    for (const auto& behaviour : object.Behaviours()) {
        // Two behaviours of one class have the same labels, which ImGui would take for the same
        // widgets.
        ImGui::PushID(behaviour.get());
        if (ImGui::CollapsingHeader(TitleOf(*behaviour).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            ShowRows([&] { return RowsOf(*behaviour); });
        }
        ImGui::PopID();
    }
}

void DeveloperPanel::ShowRows(const std::function<std::vector<Property>()>& rows) {
    ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x * 0.5f);
    // A header folds the rows after it up to the next header; rows before the first are always
    // shown.
    bool isUnfolded = true;
    for (const Property& row : rows()) {
        if (!row.Notes.Header.empty()) {
            isUnfolded = ImGui::CollapsingHeader(std::string(row.Notes.Header).c_str(), ImGuiTreeNodeFlags_DefaultOpen);
        }
        if (isUnfolded) ShowRow(row);
    }
    ImGui::PopItemWidth();
}

void DeveloperPanel::ShowRow(const Property& row) {
    std::string value;
    // A getter that throws costs only its own row, which shows the message as its value.
    try {
        if (row.Get) value = row.Get();
    } catch (const std::exception& error) {
        value = error.what();
    }

    if (row.Notes.HasSpace) ImGui::NewLine();
    ImGui::BeginDisabled(!row.Set);
    // Copies the setter and the text, as the row is gone when the edit runs.
    if (const Edit edit = EditValue(row, value)) m_edits.emplace_back(std::bind(row.Set, *edit));
    ImGui::EndDisabled();
    if (!row.Notes.Tooltip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        ImGui::SetTooltip("%s", std::string(row.Notes.Tooltip).c_str());
    }
}

} // namespace Engine
