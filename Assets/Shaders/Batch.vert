#version 300 es
// The batcher's triangles, given in pixels.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in float page;

uniform vec2 _ScreenSize;
uniform vec2 _AtlasScale;

out vec3 v_uv;
out vec2 v_screen;
out vec4 v_tint;

void main() {
    v_uv = vec3(uv * _AtlasScale, page);
    v_screen = position / _ScreenSize;
    v_tint = tint;
    gl_Position = vec4(v_screen * 2.0 - 1.0, 0.0, 1.0);
}
