/*
 * Gives the rendering tests a scene to fill and pixels to read back. A test places objects on the
 * canvas in canvas units with y up, calls Render to draw one frame without a window, and probes
 * colours in the result. At the default 1080x1920 output one canvas unit is one pixel, which At
 * relies on. The fake picture source also logs each request for a known picture, so tests can
 * check sizes and repeats.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Pictures.h"
#include "engine/platform/headless/HeadlessRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

// A fresh engine with one canvas and a test picture source:
// "white" is opaque white, "stripe" is red on its left half and green on its right.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PictureSource::get = [this](const std::string& name, int w, int h, int& ow, int& oh) -> const uint32_t* {
            if (name != "white" && name != "stripe") return nullptr;
            asked.emplace_back(name, w, h);
            // Kept in a map because adding another picture does not move the pixels already handed
            // out.
            auto& px = pictures[{name, w, h}];
            px.assign(static_cast<size_t>(w) * h, 0xFFFFFFFF);
            if (name == "stripe")
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = x < w / 2 ? 0xFFFF0000 : 0xFF00FF00;
            ow = w;
            oh = h;
            return px.data();
        };
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // The source callback captures this fixture, so it must not stay installed after the test.
        engine::Engine::Reset();
        engine::PictureSource::get = nullptr;
        engine::PictureSource::naturalSize = nullptr;
    }

    // Returns null, with a recorded test failure, when the renderer cannot be created.
    std::unique_ptr<engine::HeadlessRenderer> Render(int w = 1080, int h = 1920) {
        std::string error;
        auto r = engine::HeadlessRenderer::Create(w, h, error);
        EXPECT_TRUE(r) << error;
        if (r) r->Render();
        return r;
    }
    // An object whose rectangle is x, y, w, h on the canvas (y up).
    engine::GameObject* Place(const std::string& name, float x, float y, float w, float h, engine::GameObject* parent = nullptr) {
        auto* o = engine::GameObject::Create(name, parent ? parent : canvas);
        // With anchors and pivot in the lower left corner, the anchored position is simply that
        // corner.
        o->rect.anchorMin = o->rect.anchorMax = o->rect.pivot = {0, 0};
        o->rect.anchoredPosition = {x, y};
        o->rect.sizeDelta = {w, h};
        if (parent) {
            // Children are also given in canvas coordinates, so the parent's corner is taken off:
            // x 400 under a parent at 500 becomes -100.
            o->rect.anchoredPosition = {x - engine::Layout::RectOf(parent).x, y - engine::Layout::RectOf(parent).y};
        }
        return o;
    }
    engine::Image* Panel(const std::string& name, float x, float y, float w, float h, unsigned rgb, engine::GameObject* parent = nullptr) {
        auto* img = Place(name, x, y, w, h, parent)->AddComponent<engine::Image>();
        img->color = engine::Color::Rgb(rgb);
        return img;
    }
    // The colour (0xRRGGBB) at a canvas point of a 1080x1920 render.
    static unsigned At(engine::HeadlessRenderer& r, float cx, float cy) {
        // Pixel rows count downwards, so canvas y 200 is read from row 1720. The mask drops alpha.
        return r.PixelAt(static_cast<int>(cx), static_cast<int>(1920 - cy)) & 0xFFFFFF;
    }

    engine::GameObject* canvas = nullptr;
    std::map<std::tuple<std::string, int, int>, std::vector<uint32_t>> pictures;
    std::vector<std::tuple<std::string, int, int>> asked;
};
