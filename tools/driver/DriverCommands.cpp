/*
 * Turns one line of text into calls on the driver and a JSON answer. The first word picks a
 * handler from a table, and the handler reads its arguments from the rest of the same stream, so
 * it must take them in the order of the line. It adds its results to an answer that already says
 * `ok`. A standard exception, from a bad argument or from the driver, becomes an answer with `ok`
 * false and the message.
 */
#include "driver/DriverCommands.h"

#include "host/prefs/Prefs.h"
#include "host/reflect/Fields.h"
#include "host/scene/SceneLoader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace Zembra::Korvan {
namespace {

/// One command being carried out.
struct Call {
    Driver& driver;
    std::istringstream arguments;
    Json answer;

    /// The rest of the line, which may hold blanks.
    std::string Text() {
        // Only the one character after the last word read is skipped, so further blanks belong to
        // the text. With nothing after that word the text is empty, which `type` passes on and
        // `pref` refuses.
        std::string text;
        std::getline(arguments.ignore(), text);
        return text;
    }

    std::string Name() {
        std::string name;
        std::getline(arguments >> std::ws, name);
        name.erase(name.find_last_not_of(" \t") + 1);
        if (name.empty()) throw std::runtime_error("a name is missing");
        return name;
    }

    double Number(double least, double most) {
        double number = 0;
        // Both ends are allowed. A word that is no number fails the extraction and gets the same
        // error as one out of range.
        if (!(arguments >> number) || number < least || number > most) {
            throw std::runtime_error("expected a number from " + Json(least).Dump() + " to " + Json(most).Dump());
        }
        return number;
    }

    // Braces fix the order of evaluation: x is read before y.
    Vec2 Point() { return {Number(0, 1), Number(0, 1)}; }
    /// Like a mouse, a finger that is down may leave the window.
    Vec2 Destination() { return {Number(-1, 2), Number(-1, 2)}; }
};

constexpr double longestStep = 1e6;
constexpr double longestClockShift = 1e10;

Json ObjectOf(std::vector<Json::Member> members) {
    Json object = Json::Object();
    object.Members() = std::move(members);
    return object;
}

template <class Item, class Convert>
Json ArrayOf(const std::vector<Item>& items, Convert convert) {
    Json array = Json::Array();
    for (const Item& item : items) array.Items().push_back(convert(item));
    return array;
}

void State(Call& call) {
    const InterfaceView view = Driver::Look();
    call.answer["scene"] = SceneLoader::CurrentName();
    call.answer["timeScale"] = Time::Scale();
    call.answer["labels"] = ArrayOf(view.labels, [](const auto& label) {
        return ObjectOf({{"path", label.path}, {"text", label.text}});
    });
    call.answer["sprites"] = ArrayOf(view.sprites, [](const auto& sprite) {
        return ObjectOf({{"path", sprite.path}, {"sprite", sprite.sprite}, {"fill", sprite.fill}});
    });
    call.answer["buttons"] = ArrayOf(view.buttons, [](const auto& button) {
        return ObjectOf({{"path", button.path}, {"x", button.point.x}, {"y", button.point.y}});
    });
}

void Profile(Call& call) {
    // This runs the frames, so the game moves on. A fraction is dropped: 2.9 measures 2 frames.
    const Driver::Profile profile = call.driver.Measure(static_cast<int>(call.Number(1, longestStep)));
    call.answer["simMs"] = ObjectOf({{"p50", profile.simulation.p50}, {"p99", profile.simulation.p99}});
    call.answer["drawMs"] = ObjectOf({{"p50", profile.drawing.p50}, {"p99", profile.drawing.p99}});
    call.answer["drawCalls"] = profile.largestFrame.drawCalls;
    call.answer["triangles"] = profile.largestFrame.triangles;
}

constexpr double mostNotches = 1e3;

void Wheel(Call& call) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed and the notches could be taken first.
    const Vec2 point = call.Point();
    call.driver.Wheel(point, static_cast<float>(call.Number(-mostNotches, mostNotches)));
}

void Swipe(Call& call) {
    const Vec2 from = call.Point();
    call.driver.Swipe(from, call.Destination());
}

constexpr double longestWait = 3600;
constexpr double usualWait = 30;

/// The name may hold blanks; a last word that is a number is the longest wait.
void Wait(Call& call) {
    std::string name = call.Name();
    double seconds = usualWait;
    const std::size_t blank = name.find_last_of(" \t");
    if (blank != std::string::npos) {
        std::istringstream last(name.substr(blank + 1));
        double number = 0;
        // "wait start button 5" waits up to 5 seconds for "start button". "5th" is no number to
        // its end and stays part of the name. A lone "5" has no blank before it, so it is a name
        // with the usual wait.
        if (last >> number && last.eof()) {
            if (number < 0 || number > longestWait) {
                throw std::runtime_error("expected a number from 0 to " + Json(longestWait).Dump());
            }
            seconds = number;
            name.erase(name.find_last_not_of(" \t", blank) + 1);
        }
    }
    call.answer["seconds"] = call.driver.WaitUntilPressable(name, seconds);
}

/// The whole of `text` as a `Number`, if it is one.
template <class Number>
std::optional<Number> Parsed(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "1.5" as an int stops at the point and gives none, as does a number too large for the type.
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // `from_chars` also reads "inf" and "nan".
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

/// A key keeps the kind of value that it holds. A new one holds an integer for a whole number, a float for another
/// number, and else a text.
void Pref(Call& call) {
    std::string key;
    call.arguments >> key;
    std::string value = call.Text();
    if (key.empty() || value.empty()) throw std::runtime_error("expected a key and a value");
    const Prefs::Kind held = Prefs::KindOf(key);
    const std::optional<int> whole = Parsed<int>(value);
    const std::optional<float> number = Parsed<float>(value);
    // A new key given 5 becomes an int, 5.5 or 3000000000 a float, since neither fits an int, and
    // "abc" a text. A key that holds text keeps even 5 as text, one that holds a float stores 5 as
    // a float, and one that holds an int refuses 5.5.
    if (held == Prefs::Kind::text || (held == Prefs::Kind::none && !number)) {
        Prefs::SetString(key, value);
        call.answer["kind"] = "text";
    } else if (held == Prefs::Kind::number || (held == Prefs::Kind::none && !whole)) {
        if (!number) throw std::runtime_error("\"" + key + "\" holds a number");
        Prefs::SetFloat(key, *number);
        call.answer["kind"] = "float";
    } else {
        if (!whole) throw std::runtime_error("\"" + key + "\" holds a whole number");
        Prefs::SetInt(key, *whole);
        call.answer["kind"] = "int";
    }
}

// Lambdas without captures turn into plain function pointers, so they and the named handlers share
// one table. `focus` takes 0 as off and every other number up to 1 as on.
const std::map<std::string, void (*)(Call&)> commands{
    {"step", [](Call& call) { call.driver.Step(call.Number(0, longestStep)); }},
    {"click", [](Call& call) { call.driver.Click(call.Name()); }},
    {"tap", [](Call& call) { call.driver.Tap(call.Point()); }},
    {"swipe", Swipe},
    {"down", [](Call& call) { call.driver.Down(call.Point()); }},
    {"move", [](Call& call) { call.driver.Move(call.Destination()); }},
    {"up", [](Call& call) { call.driver.Up(); }},
    {"key", [](Call& call) { call.driver.Key(call.Name()); }},
    {"wheel", Wheel},
    {"type", [](Call& call) { call.driver.Type(call.Text()); }},
    {"clock", [](Call& call) { Time::ShiftWall(call.Number(-longestClockShift, longestClockShift)); }},
    {"host", [](Call& call) { call.driver.SendLifecycle(call.Name()); }},
    {"focus", [](Call& call) { call.driver.SetFocus(call.Number(0, 1) != 0); }},
    {"state", State},
    {"faults", [](Call& call) { call.answer["faults"] = FieldCodec<std::vector<std::string>>::Write(Faults::All()); }},
    {"shot", [](Call& call) { Renderer::Screenshot(call.Name()); }},
    {"profile", Profile},
    {"wait", Wait},
    {"pref", Pref},
};

} // namespace

Json RunCommand(Driver& driver, const std::string& line) {
    Call call{driver, std::istringstream(line), ObjectOf({{"ok", true}})};
    try {
        std::string name;
        call.arguments >> name;
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::runtime_error("there is no command \"" + name + "\"");
        command->second(call);
    } catch (const std::exception& error) {
        // A new object, so nothing that the handler had put into its answer gets out. What it had
        // already done to the game stays done.
        return ObjectOf({{"ok", false}, {"error", error.what()}});
    }
    // The key is there only once the game has asked to quit; a failed command's answer does not
    // carry it.
    if (driver.HasQuit()) call.answer["quit"] = true;
    return call.answer;
}

} // namespace Zembra::Korvan
