#version 300 es
// Frosted glass, away from the edges of its shape.
precision highp float;

uniform sampler2D _Blurred;

in vec2 v_screen;
in vec4 v_tint;
out vec4 color;

void main() { color = vec4(mix(texture(_Blurred, v_screen).rgb * v_tint.a, v_tint.rgb, 0.5), v_tint.a); }
