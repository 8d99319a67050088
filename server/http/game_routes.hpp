#pragma once
// The game's operations as form POSTs: "/CL_CheckIdentify" ... "/CL_PushNotification".
#include <string>

#include "http/http_routes.hpp"

namespace marblix_service {

class GameService;

struct OperationAnswer {
    int status;         // 200 for every operation, 404 for a path that is none
    std::string body;   // the JSON the game reads
    int respond;        // the body's `respond`
    std::string fault;  // for a refused request: which parameter and why, never a value
};

// One operation, whatever carried it: its path and its form parameters in the order they came.
OperationAnswer AnswerOperation(GameService& game, const std::string& path, const FormParams& params);

void AddGameRoutes(HttpRoutes& routes, GameService& game);

}  // namespace marblix_service
