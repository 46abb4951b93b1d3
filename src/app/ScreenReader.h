#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace lf {
class Engine;
}

// What a player can see on one frame: the screen's size, each piece of screen UI with its
// laid-out rectangle (pixels, origin bottom-left) and its text if it has one, and the enemy
// vehicles where the main camera shows them. Nothing here is read from the game's state.
struct SeenScreen {
    struct Piece {
        std::string text;   // empty for a picture
        std::string name;   // the picture's own name, as a person tells one button from another
        glm::vec4 rect{0};  // x, y, width, height
        bool touchable = false;
        glm::vec2 centre() const { return {rect.x + rect.z / 2, rect.y + rect.w / 2}; }
    };
    struct Vehicle {
        glm::vec2 point{0};    // on screen
        float depth = 0;       // distance in front of the camera
        bool wrecked = false;  // on its side or roof, out of the fight
        // Where the gun's barrel points on screen at the car's distance, as the eye follows
        // the barrel out to the car.
        glm::vec2 barrel{0};
    };

    std::string scene;
    glm::vec2 size{1280, 720};
    std::vector<Piece> pieces;  // back to front, as drawn
    std::vector<Vehicle> enemies;

    // The frontmost piece whose text contains `words` (case-insensitive), or null.
    const Piece* FindText(std::string_view words) const;
    // The frontmost piece whose name contains `words` (case-insensitive), or null.
    const Piece* FindNamed(std::string_view words) const;
    // Every text on screen, one per line, for a report of where the player got stuck.
    std::string Describe() const;
};

// Reads the frame the engine last laid out as a person would see it.
SeenScreen ReadScreen(lf::Engine& engine);
