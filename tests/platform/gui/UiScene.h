/*
 * Gives the GUI tests a common base: an engine without a window, and helpers that build canvases
 * and rects in it. Tests make a canvas first, hang rects below it through any component of the
 * parent, and add graphics to the rects' objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/LayoutRect.h"

// Anchors, pivot, position and size of a test rect; the defaults are a centred 100×100.
struct Placement {
    // Anchors are shares of the parent. Where the two are equal, sizeOffset is the size itself;
    // where they differ, the rect stretches and sizeOffset is added, so 0 to 1 with a zero offset
    // fills the parent.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchorOffset{0};
    glm::vec2 sizeOffset{100};
};

// A headless engine (1280×720 screen, captured log) with helpers for building UI trees.
class UiScene : public ::testing::Test {
protected:
    UiScene() {
        lf::Services services;
        auto log = std::make_unique<lf::CapturedLog>();
        // The pointer has to be taken before the move, which leaves the local one empty.
        log_ = log.get();
        services.log = std::move(log);
        engine_ = std::make_unique<lf::Engine>(std::move(services));
    }

    lf::Engine& engine() { return *engine_; }
    lf::Screen& screen() { return engine_->screen(); }
    const lf::CapturedLog& log() const { return *log_; }

    lf::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        lf::SceneObject& object = engine_->CreateObject(name);
        lf::Canvas& canvas = object.Add<lf::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    lf::LayoutRect& MakeRect(const std::string& name, lf::Component& parent,
                             const Placement& p = Placement()) {
        lf::SceneObject& object = engine_->CreateObject(name, &parent.transform());
        lf::LayoutRect& rect = object.Add<lf::LayoutRect>();
        rect.anchorMin = p.anchorMin;
        rect.anchorMax = p.anchorMax;
        rect.pivot = p.pivot;
        rect.anchorOffset = p.anchorOffset;
        rect.sizeOffset = p.sizeOffset;
        return rect;
    }

private:
    // Not owned: the log went to the engine with its services, so use this only while the engine
    // lives.
    lf::CapturedLog* log_ = nullptr;
    std::unique_ptr<lf::Engine> engine_;
};

// Rects are x, y, width and height, with the origin at the lower left. The function is inline
// because several test sources include this header.
inline void ExpectRectNear(const glm::vec4& actual, const glm::vec4& expected,
                           float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "width";
    EXPECT_NEAR(actual.w, expected.w, tolerance) << "height";
}
