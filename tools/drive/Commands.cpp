/*
 * Carries out a script on the driver, line by line, and returns the answers of its queries as
 * JSON, one to a line. `runLine` looks up the first word in `commands` and calls the function
 * found there, which takes its arguments from left to right. Arguments that do not fit raise
 * `BadArguments`, which `runLine` turns into a `DriveError` that quotes the line and the usage. An
 * error ends the script, and the answers gathered until then are not returned.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "common/Text.h"
#include "drive/Driver.h"
#include "engine/Files.h"
#include "gameplay/StageFile.h"

namespace vantor {
namespace {

using Json = nlohmann::ordered_json;

/// Thrown by a command whose arguments do not fit its usage.
struct BadArguments {};

/// What follows a command's name, taken from left to right.
class Arguments {
public:
    // The text is kept trimmed at both ends, so that it is empty exactly when no argument is left.
    // It is a view, so the script must outlive it.
    explicit Arguments(std::string_view text) : text_(trim(text)) {}

    bool isEmpty() const { return text_.empty(); }

    std::string_view word() {
        if (isEmpty()) throw BadArguments();
        const std::string_view word = text_.substr(0, text_.find_first_of(" \t"));
        text_ = trim(text_.substr(word.size()));
        return word;
    }

    /// All that is left, spaces included.
    std::string rest() {
        // Leaves nothing behind, so that the check for surplus arguments in `runLine` passes.
        if (isEmpty()) throw BadArguments();
        return std::string(std::exchange(text_, {}));
    }

    std::string_view oneOf(std::initializer_list<std::string_view> choices) {
        const std::string_view choice = word();
        if (std::ranges::find(choices, choice) == choices.end()) throw BadArguments();
        return choice;
    }

    // Zero is accepted; a negative number or a word that is no number is not.
    int count() { return valueOf(parseInt(word()), 0); }
    Seconds seconds() { return Seconds(valueOf(parseDouble(word()), 0.0)); }
    float coordinate() { return valueOf(parseFloat(word()), -1e6f); }

private:
    template <class Number>
    static Number valueOf(std::optional<Number> number, Number least) {
        if (!number || *number < least) throw BadArguments();
        return *number;
    }

    std::string_view text_;
};

/// By way of its shortest text, so that 0.1f prints as 0.1.
Json toJson(float number) {
    // Widened directly, 0.1f would print as 0.10000000149011612. Its shortest text is "0.1", which
    // is parsed as the double that prints the same.
    return parseDouble(fmt::format("{}", number)).value_or(number);
}

Json toJson(const GameState& state) {
    const BallState& ball = state.ball;
    return {
        {"scene", state.scene},
        {"screen", state.screen},
        {"dialogs", state.dialogs},
        {"loading", state.loading},
        {"playState", state.playState},
        {"playType", state.playType},
        {"ballState", state.ballState},
        {"actionState", state.actionState},
        {"ball",
         {{"x", toJson(ball.x)}, {"y", toJson(ball.y)}, {"vx", toJson(ball.vx)}, {"vy", toJson(ball.vy)}}},
        {"stars", state.stars},
        {"coins", state.coins},
        {"items", state.items},
        {"sounds", state.sounds}};
}

Json toJson(const std::vector<ObjectState>& objects) {
    // Made an array at once, so that a stage without objects answers `[]`. A null would print
    // nothing.
    Json list = Json::array();
    for (const ObjectState& object : objects) {
        list.push_back({{"kind", object.kind},
                        {"subKind", object.subKind},
                        {"x", object.x},
                        {"y", object.y},
                        {"sprite", object.sprite},
                        {"position", {{"x", toJson(object.position.x)}, {"y", toJson(object.position.y)}}}});
    }
    return list;
}

Json toJson(const NodeState& node) {
    return {{"active", node.active}, {"text", node.text}, {"sprite", node.sprite}};
}

/// One line being carried out.
struct Call {
    Driver& driver;
    Arguments arguments;
    /// What a query prints.
    Json answer;
};

void stage(Call& call) {
    const StageFile stage = readStageFile(call.arguments.rest());
    // The text is read only once it is known that there was no problem.
    if (!stage.problem.empty()) throw DriveError(stage.problem);
    call.driver.playText(*stage.text);
}

void key(Call& call) {
    const std::string_view action = call.arguments.oneOf({"down", "up", "press"});
    const std::string_view name = call.arguments.word();
    const std::optional<Key> key = keyNamed(name);
    if (!key) throw DriveError(fmt::format("there is no key {}", name));
    if (action == "down") call.driver.keyDown(*key);
    if (action == "up") call.driver.keyUp(*key);
    if (action == "press") call.driver.press(*key);
}

void pointer(Call& call) {
    const std::string_view action = call.arguments.oneOf({"down", "move", "up"});
    // Braces guarantee that the first number becomes x and the second y.
    const Vec2 pixels{call.arguments.coordinate(), call.arguments.coordinate()};
    // The fourth word may be left out. If it is there, `oneOf` either returns "secondary", which
    // is not empty, or throws.
    const bool isSecondary = !call.arguments.isEmpty() && !call.arguments.oneOf({"secondary"}).empty();
    const Key button = isSecondary ? Key::SecondaryButton : Key::PrimaryButton;
    // The move comes before the button, so that a press or release happens at the new place.
    call.driver.movePointer(pixels);
    if (action == "down") call.driver.keyDown(button);
    if (action == "up") call.driver.keyUp(button);
}

void resize(Call& call) {
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and width and height could change places.
    const int width = call.arguments.count();
    call.driver.resize(width, call.arguments.count());
}

// The usage serves three ends: the help, the error message and, up to its first space, the name.
// "play N" is thus found as `play`, and "lobby", without a space, as a whole.
struct Command {
    /// Begins with the name.
    std::string_view usage;
    void (*run)(Call&);

    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

// A new command needs a row here and nothing else: lookup and help both go through this table.
constexpr Command commands[] = {
    {"lobby", [](Call& call) { call.driver.lobby(); }},
    {"play N", [](Call& call) { call.driver.play(call.arguments.count()); }},
    {"stage FILE", stage},
    {"frames N", [](Call& call) { call.driver.frames(call.arguments.count()); }},
    {"wait SECONDS", [](Call& call) { call.driver.wait(call.arguments.seconds()); }},
    {"key down|up|press NAME", key},
    {"pointer down|move|up X Y [secondary]", pointer},
    {"click NAME", [](Call& call) { call.driver.click(call.arguments.rest()); }},
    {"type TEXT", [](Call& call) { call.driver.engine().input().reportText(call.arguments.rest()); }},
    {"resize W H", resize},
    {"focus on|off",
     [](Call& call) {
         call.driver.engine().reportFocus(call.arguments.oneOf({"on", "off"}) == "on");
     }},
    {"state", [](Call& call) { call.answer = toJson(call.driver.state()); }},
    {"objects", [](Call& call) { call.answer = toJson(call.driver.objects()); }},
    {"node NAME", [](Call& call) { call.answer = toJson(call.driver.node(call.arguments.rest())); }},
    {"tree", [](Call& call) { call.answer = call.driver.tree(); }},
    {"shot FILE.png", [](Call& call) { call.driver.shot(call.arguments.rest()); }},
};

Json runLine(Driver& driver, std::string_view line) {
    // Everything from the first `#` is a comment, even in the middle of a word, so no argument can
    // contain one.
    Call call{driver, Arguments(line.substr(0, line.find('#')))};
    // A blank line gives null, as does a command that sets no answer, and `run` prints nothing for
    // it.
    if (call.arguments.isEmpty()) return {};
    const std::string_view name = call.arguments.word();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) throw DriveError(fmt::format("there is no command {}", name));
    try {
        command->run(call);
        // Only the command knows how many words it takes, so the rest is checked after it has run:
        // `lobby 3` goes to the lobby and then throws.
        if (!call.arguments.isEmpty()) throw BadArguments();
    } catch (const BadArguments&) {
        throw DriveError(fmt::format("\"{}\" does not fit \"{}\"", trim(line), command->usage));
    }
    return std::move(call.answer);
}

}  // namespace

std::string Driver::run(std::string_view script) {
    std::string output;
    for (const std::string_view line : split(script, '\n')) {
        if (const Json answer = runLine(*this, line); !answer.is_null()) {
            // The -1 keeps an answer on one line. Bytes that are not valid UTF-8 are replaced,
            // where the default would throw.
            output += answer.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
        }
    }
    return output;
}

std::string Driver::commandHelp() {
    std::string help;
    // Each usage begins with a line break, so the list can follow directly on a heading.
    for (const Command& command : commands) help += fmt::format("\n  {}", command.usage);
    return help;
}

}  // namespace vantor
