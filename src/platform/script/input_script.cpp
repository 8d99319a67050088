#include "platform/script/input_script.hpp"

#include <SDL_keyboard.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/key_names.hpp"

namespace engine {

namespace {

// Taps may reach a little past the design frame (screens taller or wider than 720 x 1280 show more);
// anything further out is a typing mistake.
constexpr float kMinX = -720, kMaxX = 1440, kMinY = -1280, kMaxY = 2560;
constexpr double kMaxSeconds = 24 * 3600.0;

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool EndsWithPng(std::string_view path) { return path.size() > 4 && Lower(path.substr(path.size() - 4)) == ".png"; }

bool PadButtonFromName(std::string_view name, PadButton& out) {
    static constexpr std::pair<const char*, PadButton> kNames[] = {
        {"a", PadButton::A},
        {"b", PadButton::B},
        {"x", PadButton::X},
        {"y", PadButton::Y},
        {"back", PadButton::Back},
        {"start", PadButton::Start},
        {"leftshoulder", PadButton::LeftShoulder},
        {"rightshoulder", PadButton::RightShoulder},
        {"up", PadButton::DpadUp},
        {"down", PadButton::DpadDown},
        {"left", PadButton::DpadLeft},
        {"right", PadButton::DpadRight},
    };
    const std::string lower = Lower(name);
    for (const auto& [n, b] : kNames)
        if (lower == n) {
            out = b;
            return true;
        }
    return false;
}

struct LineReader {
    std::vector<std::string_view> words;
    std::string error;

    bool Count(std::size_t n, const char* usage) {
        if (words.size() == n + 1) return true;
        error = std::string(words.size() <= n ? "too few" : "too many") + " values for '" + std::string(words[0]) +
                "'; write: " + usage;
        return false;
    }
    bool Number(std::size_t i, const char* what, double lo, double hi, double& out) {
        std::string_view w = words[i];
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(out)) {
            error = std::string(what) + " must be a number, got '" + std::string(w) + "'";
            return false;
        }
        if (out < lo || out > hi) {
            std::ostringstream m;
            m << what << " must lie between " << lo << " and " << hi << ", got " << std::string(w);
            error = m.str();
            return false;
        }
        return true;
    }
    bool Point(std::size_t i, Vec2& out) {
        double x = 0, y = 0;
        if (!Number(i, "x", kMinX, kMaxX, x) || !Number(i + 1, "y", kMinY, kMaxY, y)) return false;
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }
    bool Seconds(std::size_t i, double& out) { return Number(i, "seconds", 0, kMaxSeconds, out); }
};

std::optional<ScriptAction> ParseLine(LineReader& r) {
    const std::string verb = Lower(r.words[0]);
    if (verb == "wait") {
        ScriptWait a;
        if (!r.Count(1, "wait SECONDS") || !r.Seconds(1, a.seconds)) return std::nullopt;
        return a;
    }
    if (verb == "tap") {
        ScriptTap a;
        if (!r.Count(2, "tap X Y") || !r.Point(1, a.at)) return std::nullopt;
        return a;
    }
    if (verb == "drag") {
        ScriptDrag a;
        if (!r.Count(5, "drag X1 Y1 X2 Y2 SECONDS") || !r.Point(1, a.from) || !r.Point(3, a.to) ||
            !r.Seconds(5, a.seconds))
            return std::nullopt;
        return a;
    }
    if (verb == "key") {
        // Key names may hold spaces ("Left Ctrl"): everything after the verb is the name.
        if (r.words.size() < 2) {
            r.error = "too few values for 'key'; write: key NAME (an SDL key name such as Escape or U)";
            return std::nullopt;
        }
        ScriptKey a;
        for (std::size_t i = 1; i < r.words.size(); ++i) a.name += (i > 1 ? " " : "") + std::string(r.words[i]);
        if (auto key = KeyFromName(a.name)) {
            a.keys = {*key};
        } else if (SDL_GetScancodeFromName(a.name.c_str()) == SDL_SCANCODE_UNKNOWN) {
            // A chord: the keys the game reads, joined by '+'.
            std::string_view rest = a.name;
            while (true) {
                auto plus = rest.find('+');
                std::string_view part = rest.substr(0, plus);
                auto partKey = KeyFromName(part);
                if (!partKey) {
                    r.error = "unknown key name '" + std::string(part.empty() ? a.name : part) +
                              "' (SDL key names: Escape, Return, Space, Left, U, Left Ctrl+Z, ...)";
                    return std::nullopt;
                }
                a.keys.push_back(*partKey);
                if (plus == std::string_view::npos) break;
                rest.remove_prefix(plus + 1);
            }
        }
        return a;
    }
    if (verb == "pad") {
        if (!r.Count(1, "pad NAME (A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right)"))
            return std::nullopt;
        ScriptPad a;
        a.name = std::string(r.words[1]);
        if (!PadButtonFromName(a.name, a.button)) {
            r.error = "unknown pad button '" + a.name +
                      "' (A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right)";
            return std::nullopt;
        }
        return a;
    }
    if (verb == "stick") {
        ScriptStick a;
        double x = 0, y = 0;
        if (!r.Count(3, "stick X Y SECONDS") || !r.Number(1, "x", -1, 1, x) || !r.Number(2, "y", -1, 1, y) ||
            !r.Seconds(3, a.seconds))
            return std::nullopt;
        a.direction = {static_cast<float>(x), static_cast<float>(y)};
        return a;
    }
    if (verb == "shot") {
        ScriptShot a;
        if (!r.Count(1, "shot FILE.png")) return std::nullopt;
        a.path = std::string(r.words[1]);
        if (!EndsWithPng(a.path)) {
            r.error = "a shot is written as PNG: the file name must end in .png, got '" + a.path + "'";
            return std::nullopt;
        }
        return a;
    }
    if (verb == "quit") {
        if (!r.Count(0, "quit")) return std::nullopt;
        return ScriptQuit{};
    }
    r.error =
        "unknown command '" + std::string(r.words[0]) + "' (commands: wait, tap, drag, key, pad, stick, shot, quit)";
    return std::nullopt;
}

}  // namespace

bool InputScript::HasShots() const {
    return std::any_of(commands.begin(), commands.end(),
                       [](const ScriptCommand& c) { return std::holds_alternative<ScriptShot>(c.action); });
}

bool InputScript::UsesPad() const {
    return std::any_of(commands.begin(), commands.end(), [](const ScriptCommand& c) {
        return std::holds_alternative<ScriptPad>(c.action) || std::holds_alternative<ScriptStick>(c.action);
    });
}

std::optional<InputScript> ParseInputScript(std::string_view text, ScriptError* error) {
    InputScript script;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        LineReader r{Words(line), {}};
        if (r.words.empty()) continue;
        auto action = ParseLine(r);
        if (!action) {
            if (error) *error = {lineNo, r.error};
            return std::nullopt;
        }
        script.commands.push_back({lineNo, std::move(*action)});
    }
    return script;
}

std::optional<InputScript> LoadInputScript(const std::string& path, ScriptError* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = {0, "cannot read the script file"};
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), error);
}

}  // namespace engine
