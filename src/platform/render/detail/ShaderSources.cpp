#include "platform/render/detail/ShaderSources.h"

namespace lf::shaders {

// Meshes come in variants chosen by #defines in front of these sources (MeshPass):
// a software rasteriser runs both sides of every branch, so each variant holds only
// the work its surfaces need. LF_PER_PIXEL lights smooth meshes per pixel; everything
// else (faceted meshes, flat shading, unlit) is lit at the corners, which gives the same
// picture. LF_TEXTURED samples the main texture; LF_FOG is 1 towards the fog colour,
// 2 towards black (additive surfaces). Without LF_TWO_SIDED corner lighting carries only
// the front side's light (unlit and flat surfaces light both sides alike, and a culled
// surface never shows its back) and one colour per facet, for meshes whose triangles each
// have one.
const char* const kLitCommon = R"(
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uLightCount;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform vec3 uCameraPos;
// The sky-to-ground ambient plus every sun, for a unit normal.
vec3 Lighting(vec3 n) {
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    for (int i = 0; i < uLightCount; ++i)
        light += uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
    return light;
}
)";

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Per instance: the model matrix and the matrix for normals.
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // scale xy, offset zw
// Corner lighting: 0 unlit, 1 both sides, 2 flat (the side in view), 4 the front side only
// (back faces are culled, so the back is never seen).
uniform int uLighting;
out vec3 vWorldPos;
#if LF_TWO_SIDED
out vec4 vColor;
#else
flat out vec4 vColor;
#endif
#if LF_TEXTURED
out vec2 vUv;
#endif
#if LF_PER_PIXEL
out vec3 vNormal;
#else
// Every corner of a facet carries the same light, so one corner's stands for the whole
// triangle: flat, the rasteriser has nothing to spread across its pixels.
flat out vec3 vLightFront;
#if LF_TWO_SIDED
flat out vec3 vLightBack;
#endif
#endif
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vColor = aColor;
#if LF_TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#if LF_PER_PIXEL
    vNormal = iNormalMatrix * aNormal;
#else
    vLightFront = vec3(1.0);
#if LF_TWO_SIDED
    vLightBack = vec3(1.0);
#endif
    if (uLighting != 0) {
        vec3 n = normalize(iNormalMatrix * aNormal);
        // A facet's corners share its plane, so all three agree on the side in view.
        if (uLighting == 2 && dot(n, uCameraPos - vWorldPos) < 0.0) n = -n;
        vLightFront = Lighting(n);
#if LF_TWO_SIDED
        vLightBack = uLighting == 1 ? Lighting(-n) : vLightFront;
#endif
    }
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorldPos;
#if LF_TWO_SIDED
in vec4 vColor;
#else
flat in vec4 vColor;
#endif
#if LF_TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if LF_PER_PIXEL
in vec3 vNormal;
#else
flat in vec3 vLightFront;
#if LF_TWO_SIDED
flat in vec3 vLightBack;
#endif
#endif
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
void main() {
    vec4 base = uColor * vColor;
#if LF_TEXTURED
    // Pictures are stored top row first; mesh v runs up from the bottom.
    base *= texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
#endif
    vec3 rgb = base.rgb;
#if LF_PER_PIXEL
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    rgb *= Lighting(n);
#elif LF_TWO_SIDED
    rgb *= gl_FrontFacing ? vLightFront : vLightBack;
#else
    rgb *= vLightFront;
#endif
    rgb += uEmission;
#if LF_FOG
    float d = length(vWorldPos - uCameraPos);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
#if LF_FOG == 1
    rgb = mix(rgb, uFogColor, f);
#else
    rgb *= 1.0 - f;
#endif
#endif
    fragColor = vec4(rgb, base.a);
}
)";

const char* const kSkyVertex = R"(#version 330 core
uniform mat3 uViewToWorld;
uniform vec2 uTanHalfFov;  // horizontal, vertical
out vec3 vDirection;
void main() {
    // One triangle over the whole viewport, at the far plane.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    // View directions are linear across the screen; only their length is not.
    vDirection = uViewToWorld * vec3(p * uTanHalfFov, -1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uInverseExponent;
uniform vec3 uSunDir;  // towards the sun
uniform vec3 uSunColor;
void main() {
    vec3 dir = normalize(vDirection);
    vec3 rgb = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, uInverseExponent))
                            : mix(uHorizon, uGround, sqrt(-dir.y));
    // A wide glow (power 8) and a small bright disc (power 256), by repeated squaring.
    float s = max(dot(dir, uSunDir), 0.0);
    float s8 = s * s;
    s8 *= s8;
    s8 *= s8;
    float s256 = s8 * s8;
    s256 *= s256;
    s256 *= s256;
    s256 *= s256;
    s256 *= s256;
    rgb += uSunColor * (s8 * 0.15 + s256 * 0.6);
    fragColor = vec4(rgb, 1.0);
}
)";

// UI quads come in variants too (UiPass): LF_PICTURE samples the quad's picture (plain
// colour quads skip the lookup), LF_RADIAL cuts the quad to its share of a turn, which
// only quads being filled pay for.
// The sky's picture laid under the scene, texel for pixel, with no depth test.
const char* const kSkyCopyVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = (p + 1.0) * 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyCopyFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSky;
void main() {
    fragColor = texture(uSky, vUv);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aFill;
uniform vec2 uScreen;
flat out vec4 vColor;  // one colour per quad: nothing to interpolate
#if LF_PICTURE
out vec2 vUv;
#endif
#if LF_RADIAL
out vec2 vLocal;
flat out vec2 vFill;
#endif
void main() {
    vColor = aColor;
#if LF_PICTURE
    vUv = aUv;
#endif
#if LF_RADIAL
    vLocal = aLocal;
    vFill = aFill;
#endif
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
flat in vec4 vColor;
#if LF_PICTURE
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if LF_RADIAL
in vec2 vLocal;
flat in vec2 vFill;  // fraction shown, +1 clockwise / -1 counter-clockwise
#endif
out vec4 fragColor;
void main() {
#if LF_RADIAL
    vec2 d = vLocal - 0.5;
    // 0 at the top, growing clockwise, in turns.
    float turn = atan(d.x, d.y) / 6.28318530718;
    float t = vFill.y > 0.0 ? turn : -turn;
    if (t < 0.0) t += 1.0;
    if (t >= vFill.x) discard;
#endif
#if LF_PICTURE
    fragColor = vColor * texture(uTexture, vUv);
#else
    fragColor = vColor;
#endif
}
)";

}  // namespace lf::shaders
