#version 300 es
// Frosted glass in the shape of a picture.
precision highp float;

uniform mediump sampler2DArray _Atlas;
uniform sampler2D _Blurred;

in vec3 v_uv;
in vec2 v_screen;
in vec4 v_tint;
out vec4 color;

void main() {
    vec3 glass = mix(texture(_Blurred, v_screen).rgb * v_tint.a, v_tint.rgb, 0.5);
    color = vec4(glass, v_tint.a) * texture(_Atlas, v_uv).a;
}
