/*
 * Runs one Dear ImGui context over the engine. Intercept queues input events and answers whether
 * the panel claims them; BeginFrame drains that queue into the library's state and opens a frame,
 * EndFrame closes it, and Draw turns the finished triangles into batcher calls when the overlay is
 * drawn. The two sides count y in opposite directions, so positions are flipped on the way in and
 * out.
 */
#include "Engine/Developer/PanelSurface.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include "Engine/Host/Application.h"
#include "Engine/Host/Screen.h"
#include "Engine/Time/Clock.h"

namespace Engine {
namespace {

constexpr std::pair<ImGuiKey, Key> KEYS[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Escape},       {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_UpArrow, Key::Up},    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End}};

ImVec2 ToPanel(Vec2 pixel) { return {pixel.x, Screen::FlipY(pixel).y}; }
Vec2 ToPixel(float x, float y) { return Screen::FlipY({x, y}); }

} // namespace

PanelSurface::PanelSurface() : m_context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // The library finds its keys in KeysDown through this map, which lets FeedInput index that
    // array by the engine's own key codes.
    for (const auto& [theirs, ours] : KEYS) io.KeyMap[theirs] = static_cast<int>(ours);

    // A shorter side of 1080 pixels gives 1.8, rounded to 2, and so a 26 pixel font; 540 gives
    // 0.9, rounded to 1. Style and font are sized only here, so a later resize keeps the scale.
    const float scale = std::max(1.0f, std::round(std::min(Screen::Size().x, Screen::Size().y) / 600.0f));
    ImGui::GetStyle().ScaleAllSizes(scale);
    ImFontConfig font;
    font.SizePixels = 13.0f * scale;
    io.Fonts->AddFontDefault(&font);
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    m_font = Atlas::Add(Bitmap::FromCoverage(coverage, width, height, width));

    Input::SetInterceptor({this, &PanelSurface::Intercept});
    Application::OnDrawOverlay.Subscribe({this, &PanelSurface::Draw});
}

PanelSurface::~PanelSurface() { ImGui::DestroyContext(m_context); }

void PanelSurface::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // The library requires time to advance between frames, so a zero delta is raised to a tenth of
    // a millisecond.
    io.DeltaTime = std::max(Clock::UnscaledDeltaTime(), 1e-4f);
    FeedInput();
    ImGui::NewFrame();
}

void PanelSurface::EndFrame() {
    ImGui::Render();
    // Widgets set this internal flag during the frame; io.WantTextInput would take it over only at
    // the next NewFrame.
    const bool isTyping = m_context->WantTextInputNextFrame == 1;
    if (std::exchange(m_wasTyping, isTyping) != isTyping) Input::SetTyping(isTyping);
}

bool PanelSurface::Intercept(const InputEvent& event) {
    // Keys and text are claimed while a text field was being edited at the last EndFrame. Touches
    // and wheel turns replace this answer below.
    bool isOurs = m_wasTyping;
    if (const auto* touch = std::get_if<TouchInput>(&event)) {
        // Where the finger lands decides the whole gesture: a drag begun on a window stays the
        // panel's after leaving it, and one begun in the game stays the game's.
        if (touch->Phase == TouchPhase::Down) m_hasTouch = IsOverWindow(touch->Position);
        isOurs = m_hasTouch;
        if (touch->Phase == TouchPhase::Up || touch->Phase == TouchPhase::Cancel) m_hasTouch = false;
    } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
        isOurs = IsOverWindow(wheel->Position);
    }
    // It also follows what it leaves to the game: a tap elsewhere ends an edit, and a key must not stay held.
    m_events.push_back(event);
    return isOurs;
}

bool PanelSurface::IsOverWindow(Vec2 pixel) const {
    return std::ranges::any_of(m_context->Windows, [&](const ImGuiWindow* window) {
        return window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs) &&
               window->Rect().Contains(ToPanel(pixel));
    });
}

/// The library looks at states, not events, so each press or release gets a frame of its own.
void PanelSurface::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    for (bool hasSwitched = false; !hasSwitched && !m_events.empty(); m_events.pop_front()) {
        const InputEvent& event = m_events.front();
        if (const auto* touch = std::get_if<TouchInput>(&event)) {
            const ImVec2 before = std::exchange(io.MousePos, ToPanel(touch->Position));
            // A finger lands without having hovered, which some widgets expect.
            if (touch->Phase == TouchPhase::Down &&
                ToPixel(before.x, before.y) != ToPixel(io.MousePos.x, io.MousePos.y)) {
                // Returning skips the pop, so the same event comes round next frame, when the
                // pointer already stands there and the press goes through. A tap elsewhere whose
                // Down and Up arrive together thus takes three frames: hover, press, release.
                return;
            }
            // Moves do not end the loop, so a run of them collapses into its last position.
            hasSwitched = touch->Phase != TouchPhase::Move;
            if (hasSwitched) io.MouseDown[0] = touch->Phase == TouchPhase::Down;
        } else if (const auto* wheel = std::get_if<WheelInput>(&event)) {
            io.MousePos = ToPanel(wheel->Position);
            io.MouseWheel += wheel->Notches;
        } else if (const auto* key = std::get_if<KeyInput>(&event)) {
            // A repeated Down for a key already held changes nothing, and so does not use up a
            // frame.
            hasSwitched = std::exchange(io.KeysDown[static_cast<int>(key->Code)], key->IsDown) != key->IsDown;
        } else {
            io.AddInputCharactersUTF8(std::get<TextInput>(event).Text.c_str());
        }
    }
}

void PanelSurface::Draw(Batcher& batcher) const {
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data before the first Render, nor between NewFrame and Render.
    if (!data) return;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        const auto corner = [&](unsigned index) {
            const ImDrawVert& vertex = list->VtxBuffer[list->IdxBuffer[static_cast<int>(index)]];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            // The library counts v from the texture's top row, so v = 0 becomes 1 here.
            return Vertex{ToPixel(vertex.pos.x, vertex.pos.y), m_font.At({vertex.uv.x, 1.0f - vertex.uv.y}),
                          Color{color.x, color.y, color.z, color.w}};
        };
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // ClipRect holds left, top, right, bottom with y downwards; pairing x with w and z
            // with y gives the lower left and upper right corners once flipped.
            batcher.PushClip({ToPixel(clip.x, clip.w), ToPixel(clip.z, clip.y)});
            for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; i += 3) {
                batcher.DrawTriangle(m_font.Page, {corner(i), corner(i + 1), corner(i + 2)});
            }
            batcher.PopClip();
        }
    }
}

} // namespace Engine
