#pragma once

#include <glm/glm.hpp>

// The game's colours, in one place.
namespace Palette {
inline constexpr glm::vec3 asphalt{0.24f, 0.245f, 0.26f};
inline constexpr glm::vec3 laneWhite{0.93f, 0.93f, 0.9f};
inline constexpr glm::vec3 edgeYellow{0.95f, 0.78f, 0.18f};
// The frame round the button a game controller has in focus.
inline constexpr glm::vec4 padFocus{0.35f, 0.9f, 1.0f, 1.0f};
inline constexpr glm::vec3 kerbRed{0.78f, 0.16f, 0.14f};
inline constexpr glm::vec3 kerbWhite{0.9f, 0.9f, 0.88f};
inline constexpr glm::vec3 grass{0.36f, 0.58f, 0.26f};
inline constexpr glm::vec3 grassFar{0.42f, 0.62f, 0.3f};
inline constexpr glm::vec3 trunk{0.42f, 0.28f, 0.17f};
inline constexpr glm::vec3 leaves{0.2f, 0.47f, 0.22f};
inline constexpr glm::vec3 leavesLight{0.33f, 0.58f, 0.24f};
inline constexpr glm::vec3 pole{0.55f, 0.57f, 0.6f};
inline constexpr glm::vec3 lampWarm{1.0f, 0.93f, 0.7f};
inline constexpr glm::vec3 glass{0.16f, 0.22f, 0.3f};
inline constexpr glm::vec3 trim{0.15f, 0.15f, 0.16f};
inline constexpr glm::vec3 chrome{0.78f, 0.8f, 0.82f};
inline constexpr glm::vec3 headlight{1.0f, 0.97f, 0.82f};
inline constexpr glm::vec3 tailLight{0.95f, 0.08f, 0.06f};
inline constexpr glm::vec3 indicator{1.0f, 0.55f, 0.05f};
inline constexpr glm::vec3 tyre{0.12f, 0.12f, 0.13f};
inline constexpr glm::vec3 gunMetal{0.25f, 0.27f, 0.3f};
inline constexpr glm::vec3 gunDark{0.12f, 0.13f, 0.15f};
inline constexpr glm::vec3 brass{0.8f, 0.62f, 0.25f};
inline constexpr glm::vec3 sparkFlash{1.0f, 0.92f, 0.75f};
inline constexpr glm::vec3 spark{1.0f, 0.62f, 0.18f};
inline constexpr glm::vec3 ember{0.95f, 0.3f, 0.06f};
inline constexpr glm::vec3 fireball{1.0f, 0.45f, 0.08f};
inline constexpr glm::vec3 smoke{0.22f, 0.2f, 0.19f};
// A blast runs from white-hot through orange to a deep red glow, then rolls into smoke.
inline constexpr glm::vec4 blastFlash{1.0f, 0.97f, 0.88f, 1.0f};
inline constexpr glm::vec4 fireWhite{1.0f, 0.95f, 0.72f, 1.0f};
inline constexpr glm::vec4 fireOrange{1.0f, 0.5f, 0.1f, 0.85f};
inline constexpr glm::vec4 fireDeep{0.55f, 0.1f, 0.02f, 0.0f};
inline constexpr glm::vec4 smokeThin{0.22f, 0.2f, 0.18f, 0.0f};
inline constexpr glm::vec4 smokeThick{0.13f, 0.12f, 0.11f, 0.8f};
inline constexpr glm::vec4 smokeGone{0.3f, 0.29f, 0.28f, 0.0f};
inline constexpr glm::vec4 dustPuff{0.55f, 0.5f, 0.42f, 0.55f};
inline constexpr glm::vec4 dustGone{0.6f, 0.57f, 0.5f, 0.0f};
inline constexpr glm::vec4 hitWhite{1.0f, 0.98f, 0.9f, 1.0f};
inline constexpr glm::vec4 hitOrange{1.0f, 0.6f, 0.15f, 0.8f};
inline constexpr glm::vec4 hitGone{1.0f, 0.35f, 0.05f, 0.0f};
inline constexpr glm::vec3 hurtRed{0.85f, 0.05f, 0.03f};
inline constexpr glm::vec3 playerPaint{0.95f, 0.55f, 0.1f};
// Enemy paint variants, one of which each enemy takes when it starts.
inline constexpr glm::vec3 enemyPaints[] = {
    {0.75f, 0.12f, 0.12f}, {0.15f, 0.3f, 0.7f}, {0.1f, 0.1f, 0.12f},
    {0.85f, 0.85f, 0.82f}, {0.2f, 0.5f, 0.25f}, {0.55f, 0.2f, 0.6f},
};
// The menus and the overlay.
inline constexpr glm::vec4 uiTitle{1.0f, 0.72f, 0.2f, 1};
inline constexpr glm::vec4 uiText{0.96f, 0.97f, 1.0f, 1};
// The HUD health bar: its track and what is left of the health.
inline constexpr glm::vec4 uiHealthTrack{0.18f, 0.05f, 0.05f, 0.85f};
inline constexpr glm::vec4 uiHealthFill{0.35f, 0.86f, 0.32f, 1};
inline constexpr glm::vec4 uiSoftText{0.78f, 0.82f, 0.9f, 1};
inline constexpr glm::vec4 uiPanelTop{0.13f, 0.16f, 0.24f, 0.97f};
inline constexpr glm::vec4 uiPanelBottom{0.07f, 0.08f, 0.13f, 0.97f};
inline constexpr glm::vec4 uiPanelEdge{1.0f, 0.72f, 0.2f, 0.9f};
inline constexpr glm::vec4 uiDim{0.0f, 0.0f, 0.02f, 0.62f};
inline constexpr glm::vec4 uiBand{0.04f, 0.05f, 0.09f, 0.62f};
inline constexpr glm::vec3 uiPrimary{0.96f, 0.55f, 0.1f};
inline constexpr glm::vec3 uiSecondary{0.2f, 0.42f, 0.72f};
inline constexpr glm::vec3 uiGood{0.2f, 0.62f, 0.3f};
inline constexpr glm::vec3 uiDanger{0.78f, 0.18f, 0.15f};
// The cash shop: its pack tiles and the coins on them.
inline constexpr glm::vec4 uiTileTop{0.2f, 0.24f, 0.34f, 0.95f};
inline constexpr glm::vec4 uiTileBottom{0.1f, 0.12f, 0.19f, 0.95f};
inline constexpr glm::vec3 uiCoin{1.0f, 0.8f, 0.22f};
inline constexpr glm::vec3 uiCoinRim{0.78f, 0.5f, 0.08f};
inline constexpr glm::vec3 uiQuiet{0.3f, 0.33f, 0.4f};
// The garage's buttons, on the main menu and in the gun shop alike: workshop brown.
inline constexpr glm::vec3 uiGarage{0.62f, 0.4f, 0.14f};
}  // namespace Palette
