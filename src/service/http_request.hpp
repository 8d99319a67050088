#pragma once
// The sender: runs one transfer as a frame routine. Each transfer gets its own scene object
// "[HTTPRequest]", destroyed when the transfer ends; the routine itself runs on the service client
// (NetworkApiManager), kept for the whole run, so a scene change never cuts a request short.
#include <memory>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace engine {
class GameObject;
}

namespace marblix {

class URLRequest;

class HTTPRequest : public engine::Component {
public:
    static void Send(std::shared_ptr<URLRequest> requestHandler, std::string method);

    // Starts the transfer's routine (on the service client; on this one when there is none).
    void Request(std::shared_ptr<URLRequest> requestHandler, std::string method);

private:
    // A new "[HTTPRequest]" object with this component for one transfer (a maker, not a lookup).
    static HTTPRequest* MakeCarrier();
    // Static: the routine outlives this component when the scene that held it goes.
    static engine::Routine Transfer(std::shared_ptr<URLRequest> requestHandler, std::string method,
                                    engine::Handle<engine::GameObject> carrier);
};

}  // namespace marblix
