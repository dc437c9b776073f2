#version 300 es
precision highp float;

uniform sampler2D _Picture;

in vec2 v_screen;
out vec4 color;

void main() { color = texture(_Picture, v_screen); }
