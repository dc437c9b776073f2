#version 300 es
// A bell-shaped blur along one axis. Each sample falls between two texels and so reads both.
precision highp float;

uniform sampler2D _Picture;
uniform vec2 _Step;

in vec2 v_screen;
out vec4 color;

vec4 Pair(float offset) {
    return texture(_Picture, v_screen + _Step * offset) + texture(_Picture, v_screen - _Step * offset);
}

void main() { color = texture(_Picture, v_screen) * 0.14 + Pair(1.46) * 0.24 + Pair(3.4) * 0.135 + Pair(5.35) * 0.055; }
