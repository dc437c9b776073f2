/*
 * Draws a batcher's frame with as little work as it can: it finds which batches show, decides
 * whether the blur must be redone, and compares a description of the frame with that of the last
 * one drawn. If they differ, the vertices are uploaded, the material's fill and the blur are drawn
 * into small textures, and then the screen is drawn within the parts that show. State is carried
 * over from frame to frame, so the order of the steps in `Render` matters.
 */
#include "Engine/Render/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include "Engine/Host/Screen.h"
#include "Engine/Render/Material.h"

namespace Engine {
namespace {

/// The blur is worked out on a picture with about this many pixels along its shorter side.
constexpr int BLUR_RESOLUTION = 72;
// `Blur` leaves its result bound to this texture unit, and frames that keep the blur rely on
// finding it there.
constexpr int BLURRED_UNIT = 1;

int ShorterSide(glm::ivec2 size) { return std::min(size.x, size.y); }

// Copies the value byte for byte, padding included. Pointers must go through `Address`, which
// makes it plain that the address is compared and not what it points to.
template <class T>
void Append(std::vector<std::byte>& bytes, const T& value) {
    static_assert(!std::is_pointer_v<T>, "an address is appended as a number");
    const auto* first = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof(T));
}

std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

// The vertex array and the vertex buffer must both be bound, since OpenGL records the attribute in
// the one as reading from the other. `GL_TRUE` maps the tint's bytes to 0 to 1 and has no effect
// on floats.
void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    glVertexAttribPointer(index, size, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

} // namespace

GraphicsDevice::GraphicsDevice() {
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(Vertex, Page));
    // The source is added unscaled because its colours are already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    // A uniform is set on the program in use, hence `Use` first. Programs remember their uniforms,
    // so the texture units are set just once.
    m_picture.Use();
    m_picture.Set("_Atlas", AtlasTexture::UNIT);
    m_backdrop.Use();
    m_backdrop.Set("_Atlas", AtlasTexture::UNIT);
    m_backdrop.Set("_Blurred", BLURRED_UNIT);
    m_plainBackdrop.Use();
    m_plainBackdrop.Set("_Blurred", BLURRED_UNIT);
}

GraphicsDevice::~GraphicsDevice() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

std::string GraphicsDevice::Name() const { return reinterpret_cast<const char*>(glGetString(GL_RENDERER)); }

int GraphicsDevice::Render(const Batcher& frame, bool isForced) {
    // A new size makes the blur's textures the wrong size, so they are dropped for `Blur` to make
    // again, and the kept picture goes with them.
    if (const glm::ivec2 size{frame.ScreenSize()}; size != std::exchange(m_screenSize, size)) {
        m_blurSteps.clear();
        m_isBlurKept = false;
    }
    m_drawCalls = 0;
    m_hasNewPictures = m_atlas.Update();

    const Batches all = frame.Batches();
    frame.FindShown(m_shown);
    // The index comes from the batch's address, so `batch` must refer to an element of `all` and
    // not to a copy.
    const auto shows = [&](const Batcher::Batch& batch) { return m_shown[&batch - all.data()].Count > 0; };
    const auto find = [&](BatchKind kind) { return std::ranges::find(all, kind, &Batcher::Batch::Kind); };
    const auto source = find(BatchKind::BlurSource);
    // The world is what was batched before the blur's mark; without a mark it is the whole frame.
    const Batches world(all.begin(), source);
    const void* blurSource = source != all.end() ? source->Source : nullptr;
    const unsigned blurRevision = source != all.end() ? source->Revision : 0;

    // While the world is wholly hidden, the backdrops show it as it was when it was last seen, unless the source says
    // that it has changed since, or new pictures may have come into it.
    BlurWork blur = BlurWork::None;
    if (std::ranges::any_of(all,
                            [&](const auto& batch) { return batch.Kind == BatchKind::Backdrop && shows(batch); })) {
        const bool isWorldSeen = std::ranges::any_of(world, shows);
        const bool isSameWorld = blurSource == m_blurSource && blurRevision == m_blurRevision && !m_hasNewPictures;
        blur = !isWorldSeen && m_isBlurKept && isSameWorld ? BlurWork::Kept : BlurWork::Redone;
    }
    const auto shaded = find(BatchKind::Shaded);
    // A fill that lies hidden on the screen must still be worked out if it comes before the mark
    // and the blur is redone, since the blur draws the world whole.
    const bool isShaded = shaded != all.end() && (shows(*shaded) || (blur == BlurWork::Redone && shaded < source));
    Describe(frame, {world, blur, blurSource, isShaded ? shaded->Shading : nullptr});
    m_hasDrawn = isForced || m_hasNewPictures || m_description != m_lastDescription;
    if (!m_hasDrawn) return 0;
    // Reached just by frames that are drawn, so a skipped frame leaves the description of the last
    // drawn one in place. Swapping also lets both buffers keep their memory.
    std::swap(m_description, m_lastDescription);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.Vertices().size_bytes()), frame.Vertices().data(),
                 GL_STREAM_DRAW);
    // The fill comes before the blur, which may copy it as part of the world. Both need the
    // vertices or textures prepared above.
    if (isShaded) Shade(*shaded->Shading);
    if (blur == BlurWork::Redone) Blur(world);
    // After a drawn frame without backdrops the blur counts as stale, and the next backdrop has it
    // redone.
    m_isBlurKept = blur != BlurWork::None;
    m_blurSource = blurSource;
    m_blurRevision = blurRevision;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_screenSize.x, m_screenSize.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    Draw(all, 0, true);
    glDisable(GL_SCISSOR_TEST);
    return m_drawCalls;
}

void GraphicsDevice::Describe(const Batcher& frame, const Work& work) {
    m_description.clear();
    Append(m_description, m_screenSize);
    // When a hidden world stays unchanged, the first frame is `Redone` and the second `Kept`.
    // Their descriptions differ, so the second is drawn too; a third like it is skipped.
    Append(m_description, work.Blur);
    if (work.Blur == BlurWork::Redone) {
        // What the blur is drawn from, where it is drawn whole.
        Append(m_description, Address(work.BlurSource));
        for (const Batcher::Batch& batch : work.World) {
            Append(m_description, batch.Kind);
            const auto vertices = std::as_bytes(frame.Vertices().subspan(batch.FirstVertex, batch.VertexCount));
            m_description.insert(m_description.end(), vertices.begin(), vertices.end());
        }
    }
    if (const Material* shading = work.Shading) {
        Append(m_description, Address(shading));
        // `Shade` picks its resolution by the quality level, so a change of level must count as a
        // change of the frame.
        Append(m_description, Screen::QualityLevel());
        for (const auto& [name, value] : shading->Properties()) {
            // The index tells apart values of different types whose bytes might be the same.
            Append(m_description, value.index());
            std::visit([&](const auto& held) { Append(m_description, held); }, value);
        }
    }
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const Batcher::Batch& batch = frame.Batches()[i];
        if (m_shown[i].Count == 0) continue;
        Append(m_description, i);
        Append(m_description, batch.Kind);
        Append(m_description, batch.IsPlain);
        for (const Rect& part : m_shown[i].All()) Append(m_description, part);
        const auto vertices = std::as_bytes(frame.Vertices().subspan(batch.FirstVertex, batch.VertexCount));
        m_description.insert(m_description.end(), vertices.begin(), vertices.end());
    }
}

void GraphicsDevice::WaitUntilDrawn() const { glFinish(); }

Bitmap GraphicsDevice::ReadPixels() const {
    Bitmap picture(m_screenSize.x, m_screenSize.y);
    glReadPixels(0, 0, m_screenSize.x, m_screenSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // OpenGL returns the bottom row first, whereas a `Bitmap` starts at the top. With an odd
    // height the middle row stays where it is.
    for (int top = 0, bottom = picture.Height() - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(picture.Row(top), picture.Row(bottom));
    }
    return picture;
}

// `first` is the index in `m_shown` of the first batch given. With scissoring a batch is drawn
// once for each part that shows, so a hidden one is not drawn at all; without it, each is drawn
// once and whole.
void GraphicsDevice::Draw(Batches batches, std::size_t first, bool isScissored) {
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batcher::Batch& batch = batches[i];
        const std::span<const Rect> parts = m_shown[first + i].All();
        for (std::size_t part = 0; part < (isScissored ? parts.size() : 1); ++part) {
            if (isScissored) {
                const glm::ivec2 corner{parts[part].Min}, size{parts[part].Size()};
                glScissor(corner.x, corner.y, size.x, size.y);
            }
            switch (batch.Kind) {
                case BatchKind::Pictures: DrawTriangles(batch, batch.IsPlain ? m_plain : m_picture); break;
                case BatchKind::Backdrop: DrawTriangles(batch, batch.IsPlain ? m_plainBackdrop : m_backdrop); break;
                case BatchKind::Shaded:
                    m_copy.Use();
                    m_shaded->ReadFrom(0);
                    Fill();
                    break;
                case BatchKind::BlurSource: break;
            }
        }
    }
}

void GraphicsDevice::DrawTriangles(const Batcher::Batch& batch, const Shader& shader) {
    shader.Use();
    shader.Set("_ScreenSize", Vec2{m_screenSize});
    shader.Set("_AtlasScale", m_atlas.Scale());
    glBindVertexArray(m_vertexArray);
    glEnable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, batch.FirstVertex, batch.VertexCount);
    ++m_drawCalls;
}

void GraphicsDevice::Shade(const Material& material) {
    const int resolution = Screen::QualityLevel() > 0 ? material.Resolution() : material.Resolution() / 2;
    // Multiplying first keeps the integer division from giving 0. At 1920 by 1080 a resolution of
    // 270 gives 480 by 270, or 240 by 135 at quality level 0; the minimum keeps the texture from
    // exceeding the screen.
    const glm::ivec2 size = glm::min(m_screenSize, m_screenSize * resolution / ShorterSide(m_screenSize));
    if (!m_shaded || m_shaded->Size() != size) m_shaded.emplace(size);

    const std::string& name = material.ShaderName();
    // The shader is compiled when its name first comes up and is found in the map from then on.
    const Shader& shader = m_materialShaders.try_emplace(name, "Fill", name).first->second;
    shader.Use();
    for (const auto& [property, value] : material.Properties()) {
        std::visit([&, uniform = property.c_str()](const auto& held) { shader.Set(uniform, held); }, value);
    }
    m_shaded->DrawInto();
    Fill();
}

void GraphicsDevice::Blur(Batches world) {
    if (m_blurSteps.empty()) {
        // Drawn finer than it is blurred, so that thin lines do not shimmer behind the glass.
        const glm::ivec2 size = m_screenSize * BLUR_RESOLUTION / ShorterSide(m_screenSize);
        // A 1920 by 1080 screen gives a first texture of 256 by 144 and two of 128 by 72.
        for (const int fineness : {2, 1, 1}) m_blurSteps.emplace_back(size * fineness);
    }
    Texture &small = m_blurSteps[0], &blurred = m_blurSteps[1], &halfDone = m_blurSteps[2];
    small.DrawInto();
    glClear(GL_COLOR_BUFFER_BIT);
    Draw(world, 0, false);

    // The step is one pixel of the target: 1/128 across in the first pass and 1/72 up in the
    // second for those sizes. `m_blur` must be in use, as `Set` acts on the current program.
    const auto pass = [this](const Texture& from, Texture& to, Vec2 direction) {
        m_blur.Set("_Step", direction / Vec2{to.Size()});
        from.ReadFrom(0);
        to.DrawInto();
        Fill();
    };
    m_blur.Use();
    // Blurring along one axis at a time takes far fewer samples than a square would. Each pass
    // needs a target other than its source, as a texture cannot be read while it is drawn into.
    pass(small, halfDone, {1.0f, 0.0f});
    pass(halfDone, blurred, {0.0f, 1.0f});
    blurred.ReadFrom(BLURRED_UNIT);
}

// Draws one triangle with no vertex array bound, so the vertex shader gets no attributes from a
// buffer. Blending is off, so the result replaces what was there; `DrawTriangles` sets both states
// again for itself.
void GraphicsDevice::Fill() {
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_drawCalls;
}

} // namespace Engine
