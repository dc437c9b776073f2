#version 300 es
// Deep water, from back to front: the fading daylight, veils of the accent colour, far ridges, a net of caustics and
// shafts of sun. With stars, all that belongs to the sea gives way, and the veils become a nebula.
precision highp float;
precision highp int;

uniform vec4 _BaseColor;
uniform vec4 _AccentColor;
uniform float _AccentNoiseScale;
uniform float _AccentNoisePower;
uniform float _AccentNoiseEdge_1;
uniform float _AccentNoiseEdge_2;
uniform float _AccentDissolveScale;
uniform float _StarDensity;
// How far the two speeds have carried their patterns: a change of speed then makes no jump.
uniform float _AccentNoiseDrift;
uniform float _AccentDissolveDrift;
// The screen's size in units of its height, and where the camera looks.
uniform vec2 _View;
uniform vec2 _Offset;

in vec2 v_screen;
out vec4 color;

const float FULL_STAR_DENSITY = 0.003;

vec4 Scramble(uvec4 n) {
    n *= 0x9E3779B1u;
    n = (n ^ n >> 15) * 0x85EBCA6Bu;
    return vec4(ivec4(n >> 16)) / 65535.0;
}

float Noise(vec2 p) {
    vec2 cell = floor(p), f = p - cell;
    f = f * f * (3.0 - 2.0 * f);
    vec4 corners = Scramble(uvec4(int(cell.x) + int(cell.y) * 1619 + ivec4(0, 1, 1619, 1620)));
    vec2 sides = mix(corners.xz, corners.yw, f.x);
    return mix(sides.x, sides.y, f.y);
}

// A smooth wave from 0 to 1 with a period of 1, four at a time and far cheaper than a sine.
vec4 Waves(vec4 x) {
    x = abs(fract(x) * 2.0 - 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// Bright where a point is far from the nodes of three lattices that slide over one another.
float Caustics(vec2 p, float time) {
    const mat2 TURN = mat2(0.62, 0.66, -0.66, 0.62);
    float nearest = 1.0;
    for (int i = 0; i < 3; ++i) {
        vec2 away = fract(p + time * vec2(0.21 - 0.19 * float(i), 0.13)) - 0.5;
        nearest = min(nearest, dot(away, away));
        p = TURN * p + 0.37;
    }
    nearest *= 4.2;
    return nearest * nearest;
}

void main() {
    vec2 p = (v_screen - 0.5) * _View + _Offset;
    float height = v_screen.y;
    float time = _AccentNoiseDrift;
    float sea = 1.0 - clamp(_StarDensity / FULL_STAR_DENSITY, 0.0, 1.0);
    vec3 base = _BaseColor.rgb, accent = _AccentColor.rgb;
    vec3 sunlight = mix(accent, vec3(1.0), 0.35);

    vec2 toSun = vec2(-0.16, 0.78) - p;
    float daylight = 1.0 / (1.0 + 7.0 * dot(toSun * vec2(0.7, 1.0), toSun * vec2(0.7, 1.0)));
    // Red is lost first with depth, blue last.
    vec3 deep = base * vec3(0.22, 0.26, 0.5);
    vec3 water = mix(deep, base, mix(0.45, height * (0.55 + 0.6 * height), sea));
    water += accent * daylight * daylight * 0.85 * sea;

    vec2 q = p * _AccentNoiseScale;
    vec2 swirl = vec2(Noise(q + vec2(time * 0.5, 3.1)), Noise(q + vec2(7.7, -time * 0.4))) - 0.5;
    const mat2 FINER = mat2(1.7, 1.3, -1.3, 1.7);
    q = q * 1.2 + swirl * 1.3 + vec2(-time * 0.3, 11.0);
    float cloud = 0.54 * Noise(q) + 0.3 * Noise(FINER * q + time * 0.4) + 0.16 * Noise(FINER * FINER * q - time * 0.6);
    float dissolve = Noise(p * _AccentDissolveScale + swirl + _AccentDissolveDrift * vec2(0.6, -1.0));
    float veil = pow(smoothstep(_AccentNoiseEdge_1, _AccentNoiseEdge_2, cloud) + 1e-4, _AccentNoisePower);
    float filament = 1.0 / (1.0 + 900.0 * (cloud - 0.56) * (cloud - 0.56));
    veil += 0.25 * filament * dissolve * dissolve;
    water += accent * veil * (0.08 + 0.1 * height) * sea;

    float offBand = dot(p, vec2(0.8, -0.6)) * 4.5 + swirl.x * 1.2;
    float band = 1.0 / (1.0 + offBand * offBand);
    vec3 nebula = mix(accent * vec3(0.35, 0.9, 1.0), accent * vec3(1.9, 0.8, 0.85), dissolve * band);
    water += nebula * (0.1 * band + veil * (0.12 + 0.55 * band)) * (1.0 - sea);

    vec4 hills = Waves(p.x * vec4(1.3, 3.7, 1.9, 5.3) + vec4(0.15, 0.4, 0.72, 0.1)) * vec4(0.085, 0.022, 0.06, 0.014);
    vec2 ridges = 1.0 - smoothstep(vec2(-0.03, -0.012), vec2(0.014, 0.006),
                                   height - vec2(0.13 + hills.x + hills.y, 0.04 + hills.z + hills.w));
    water += accent * 0.05 * sea * smoothstep(0.42, 0.1, height);
    water *= 1.0 - sea * vec3(1.0, 1.0, 0.8) * (0.3 * ridges.x + 0.28 * ridges.y);

    // Seen from below, the surface crowds together with distance.
    vec2 overhead = vec2(p.x * 9.0, 13.0) / max(height - 0.2, 0.1) + swirl * 0.8;
    float shimmer = Caustics(overhead + dissolve * 0.5, time * 1.6) * smoothstep(0.5, 1.1, height);
    water += sunlight * shimmer * (0.25 + dissolve) * (0.08 + 0.55 * daylight) * sea;

    float slant = toSun.x / (toSun.y + 0.35);
    vec4 shafts = Waves(slant * vec4(4.3, 7.7, 12.9, 21.1) + time * vec4(0.11, -0.17, 0.23, -0.29));
    float shaft = dot(shafts, vec4(0.38, 0.3, 0.2, 0.12));
    water += sunlight * shaft * shaft * shaft * daylight * height * 0.8 * sea;

    vec2 edge = v_screen - 0.5;
    water *= 1.0 - 0.55 * dot(edge, edge);
    // A little noise hides the steps between eight-bit shades.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    color = vec4(water + grain / 255.0, 1.0);
}
