#version 300 es
precision highp float;

uniform sampler2D _Picture;

in vec2 v_uv;
in vec4 v_tint;
out vec4 color;

void main() { color = texture(_Picture, v_uv) * v_tint; }
