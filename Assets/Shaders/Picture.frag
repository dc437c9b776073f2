#version 300 es
precision highp float;

uniform mediump sampler2DArray _Atlas;

in vec3 v_uv;
in vec4 v_tint;
out vec4 color;

void main() { color = texture(_Atlas, v_uv) * v_tint; }
