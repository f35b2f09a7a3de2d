#pragma once

#include "driver/Driver.h"

namespace Zembra::Korvan {

/// A place in front of the game, from which one reads the screen, waits and clicks. A name is a widget's path or the
/// end of one. A wait that is in vain throws `std::runtime_error`.
class Seat {
public:
    /// Where simulated wall clocks start: 2030-01-15 10:00.
    static constexpr Time::WallTime firstMorning =
        std::chrono::local_days(std::chrono::year(2030) / 1 / 15) + std::chrono::hours(10);

    /// How long a screen, a pop-up or a carousel takes to come to rest.
    static constexpr double settlingSeconds = 0.6;

    std::optional<Driver> game;

    /// Marks the tutorials of the first start as done. For use ahead of the first scene.
    static void SkipTutorials();

    /// These run frames until their condition holds.
    void WaitUntil(const std::string& what, const std::function<bool()>& holds, double seconds = 30);
    void WaitForScene(const std::string& scene, double seconds = 30);
    /// Waits until the widget takes a press and has come to rest, then clicks it.
    void Click(const std::string& name, double seconds = 10);
    /// Clicks, and lets what follows come to rest.
    void Press(const std::string& name, double seconds = 10);
    /// Drags the list under `grip` upwards until the widget takes a press, or the longest list would be at its end.
    void ScrollTo(std::string_view name, Vec2 grip);

    static bool CanPress(std::string_view name);
    /// Whether a visible label holds the text.
    static bool Sees(std::string_view text);
    /// The text of the topmost visible label, or the name of the topmost visible sprite; empty when there is none.
    static std::string TextOf(std::string_view name);
    static std::string SpriteOf(std::string_view name);
    /// The scene, its labels and its buttons, for the report of a failure.
    static std::string DescribeScreen();

    /// The one of that name, among the labels, sprites or buttons of a view.
    template <class Item>
    static std::optional<Item> Topmost(const std::vector<Item>& items, std::string_view name) {
        const auto item = std::find_if(items.rbegin(), items.rend(),
                                       [name](const Item& each) { return Driver::PathMatches(each.path, name); });
        return item == items.rend() ? std::nullopt : std::optional(*item);
    }
};

} // namespace Zembra::Korvan
