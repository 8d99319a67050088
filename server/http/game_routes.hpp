#pragma once
// The game's operations as form POSTs: "/CL_CheckIdentify" ... "/CL_PushNotification".
namespace httplib {
class Server;
}

namespace marblix_service {

class GameService;

void AddGameRoutes(httplib::Server& server, GameService& game);

}  // namespace marblix_service
