#pragma once
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace marblix {

// Registers the game's art, templates and scenes with the engine. Cheap: nothing is rasterised
// or synthesised here; that happens on first use.
void RegisterContent();

// What a run needs before its first scene: the player record exists from the first frame.
void OnWorldCreated(engine::World& world);

// The scene a run opens with, after a one-frame boot screen (scene "Boot").
void SetBootTarget(const std::string& scene_);

// What scene "Notice" says: a start that cannot go on as usual. With canPlay_ the player may go on
// to the boot target without saving; otherwise the only way on is out.
void SetStartupNotice(const std::string& title_, const std::string& text_, bool canPlay_);
bool StartupNoticeChosePlay();

// The scene the game opens with.
std::string DefaultSceneName();

// The text of an SVG of src/content/art by its name without ".svg"; empty for an unknown name.
std::string_view EmbeddedArt(std::string_view name_);

// Screen pixels per world unit under the fitted main camera (7.2 units across).
float WorldPixelsPerUnit();

}  // namespace marblix
