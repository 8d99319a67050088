#include "platform/render/renderer.hpp"

namespace engine {
namespace {
Renderer* current = nullptr;
}
Renderer* Renderer::Current() { return current; }
void Renderer::SetCurrent(Renderer* r) { current = r; }
}  // namespace engine
