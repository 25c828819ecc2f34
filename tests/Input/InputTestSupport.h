/*
 * Test doubles for the input tests. FakeRenderer records what a controller asks of its renderer as
 * plain strings that tests compare. ActionLog subscribes to the chosen event types on the global
 * bus, keeps each event as "NAME:text", and hands them over in batches through take.
 */
#pragma once

#include "EVT/EventBus.h"
#include "EVT/EventStrings.h"
#include "EVT/EventWithString.h"
#include "EVT/I_EventConsumer.h"
#include "Input/I_ScreenAreaRenderer.h"

#include <string>
#include <vector>

namespace InputTest {

// Records what an input controller asks of its renderer; the input box is 200 x 100 pixels
// at (100, 50).
class FakeRenderer : public Input::I_ScreenAreaRenderer {
public:
    // Stores what it was given and returns accept, so a test can make the renderer refuse the
    // names.
    bool init(const NameSet& models_, const NameSet& materials_) override {
        models = models_;
        materials = materials_;
        return accept;
    }
    void setUsedBy(const std::string& name, bool used) override {
        usedBy.push_back(name + (used ? "+" : "-"));
    }
    Geom::Rect<int> getInputBox() override { return box; }
    void startRender() override { drawn.push_back("start"); }
    void stopRender() override { drawn.push_back("stop"); }
    bool draw(const Geom::Rect<float>& rect, const std::string& model,
              const std::string& material) override {
        // Each draw is recorded as "model/material@x", with x cut down to an int.
        drawn.push_back(model + "/" + material + "@" + std::to_string(int(rect.x)));
        return true;
    }

    bool accept = true;
    // Pointer pixels are read against this box as percents: x 150 is 25 percent of the width and y
    // 100 is 50 percent of the height.
    Geom::Rect<int> box{100, 50, 200, 100};
    NameSet models;
    NameSet materials;
    std::vector<std::string> usedBy;
    std::vector<std::string> drawn;
};

// Records events of the given types as "NAME:text".
class ActionLog : public EVT::I_EventConsumer {
public:
    explicit ActionLog(const std::vector<int>& types) {
        for (int type : types) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    ~ActionLog() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        // An event that carries no text is logged with an empty text after the colon.
        auto* text = dynamic_cast<EVT::EventWithString*>(event);
        seen.push_back(EVT::EventStrings::instance().toName(event->type) + ":" +
                       (text ? text->getString() : std::string()));
    }
    // What was seen since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        // Swapping hands over everything seen so far and leaves the log empty for the next batch.
        out.swap(seen);
        return out;
    }

    std::vector<std::string> seen;
};

} // namespace InputTest
