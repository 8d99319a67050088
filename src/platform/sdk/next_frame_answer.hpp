#pragma once
// SDK stand-ins answer on a later frame, as the real SDKs answer asynchronously: a call made during a
// frame has its answer run in the next one, from a persistent object of the current world.
#include <functional>

namespace engine {

// Queues `answer` for the next frame under the persistent object `owner` ("[SocialSdk]"); false, with
// nothing queued, when there is no world to answer in.
bool AnswerNextFrame(const char* owner, std::function<void()> answer);
// True when AnswerNextFrame would have a world to answer in.
bool CanAnswer();

}  // namespace engine
